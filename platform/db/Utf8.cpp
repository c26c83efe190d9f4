#include "Utf8.h"

#include <QStringEncoder>

namespace db {

qsizetype utf8Size(QStringView text) {
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            size += 1;
        } else if (c < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            size += 4;
            ++i;
        } else {
            size += 3;  // a lone surrogate becomes the replacement character, also three bytes
        }
    }
    return size;
}

char* writeUtf8(char* out, QStringView text) {
    // Stateless: a lone surrogate at the end is converted too, not kept back for a next call.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    return encoder.appendToBuffer(out, text);
}

QByteArray utf8Of(QStringView text) {
    QByteArray utf8(utf8Size(text), Qt::Uninitialized);
    [[maybe_unused]] const char* end = writeUtf8(utf8.data(), text);
    Q_ASSERT(end == utf8.constData() + utf8.size());
    return utf8;
}

}  // namespace db
