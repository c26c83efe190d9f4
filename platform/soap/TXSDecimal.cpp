/*
 * Checks and stores xs:decimal text, which allows an optional sign, digits and at most one point.
 */
#include "platform/soap/TXSDecimal.h"

#include "platform/soap/SoapError.h"

namespace soap {

bool TXSDecimal::isValid(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit must appear somewhere: "+.5" and "1." pass, while "." and "" fail.
    return digits > 0;
}

void TXSDecimal::XSToNative(const QString& text) {
    const QString trimmed = text.trimmed();
    // On a refusal the previous text stays.
    if (!isValid(trimmed)) throw SoapError(QStringLiteral("\"%1\" is not a valid decimal").arg(text));
    FDecimalString = trimmed;
}

}  // namespace soap
