#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

#include "DbExport.h"

namespace db {

// A failure reported by the database or by the data-access layer; carries the database's own message text.
class NUBRA_DB_EXPORT DatabaseError : public std::exception {
public:
    explicit DatabaseError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};

}  // namespace db
