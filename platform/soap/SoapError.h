#pragma once

#include <QString>
#include <stdexcept>

namespace soap {

// A failure of the SOAP run-time: a value that has no XML Schema form, a message that does not match the
// registered contract, a registration that contradicts an earlier one. The text says which element or type.
class SoapError : public std::runtime_error {
public:
    explicit SoapError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A fault the service answered with instead of a result: its code and its text as the service sent them.
class SoapFault : public SoapError {
public:
    SoapFault(QString faultCode, QString faultString)
        : SoapError(QStringLiteral("SOAP fault %1: %2").arg(faultCode, faultString)),
          m_code(std::move(faultCode)),
          m_string(std::move(faultString)) {}
    const QString& faultCode() const { return m_code; }
    const QString& faultString() const { return m_string; }

private:
    QString m_code;
    QString m_string;
};

}  // namespace soap
