#pragma once

#include <QString>

#include "platform/soap/TRemotable.h"

namespace soap {

// An XML Schema decimal held as its exact text, never as a floating value: "0.10" stays "0.10" and
// "12345678901234567890.123" keeps every digit. Only a valid xs:decimal text is ever stored.
//
//     auto* peso = new TXSDecimal(QStringLiteral("1500.250"));
//     peso->DecimalString();   // "1500.250"
class TXSDecimal : public TRemotable {
public:
    TXSDecimal() = default;
    // Throws SoapError when the text is not an xs:decimal.
    explicit TXSDecimal(const QString& text) { XSToNative(text); }

    // Reads an xs:decimal lexical form (surrounding white space allowed, as the schema collapses it).
    void XSToNative(const QString& text);
    QString NativeToXS() const { return FDecimalString; }
    const QString& DecimalString() const { return FDecimalString; }

    static bool isValid(QStringView text);

private:
    QString FDecimalString = QStringLiteral("0");
};

}  // namespace soap
