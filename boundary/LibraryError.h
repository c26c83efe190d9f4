#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A failure raised by the library's own code rather than by the database, carrying the text the user reads.
class LibraryError : public std::exception {
public:
    explicit LibraryError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};
