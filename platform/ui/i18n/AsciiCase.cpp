/*
 * Case conversion limited to ASCII letters, shifting each code unit by the distance between the
 * two alphabets; every other character passes through unchanged.
 */
#include "AsciiCase.h"

namespace ui {

QString upperAscii(QString text) {
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return text;
}

QString lowerAscii(QString text) {
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() - u'A' + u'a');
    return text;
}

}  // namespace ui
