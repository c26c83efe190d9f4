#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

#include "DbExport.h"

namespace db {

// A failure the user is told about, carrying the text they read. The database's failures (DatabaseError)
// and the library's own (LibraryError) share it, so code that only shows a failure catches one type and
// code that must react to the database catches DatabaseError and reads its kind.
class NUBRA_DB_EXPORT Error : public std::exception {
public:
    explicit Error(QString message);
    ~Error() override;

    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};

}  // namespace db
