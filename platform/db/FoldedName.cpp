#include "FoldedName.h"

namespace db {

size_t qHash(const FoldedName& key, size_t seed) noexcept {
    // Names are short and nearly always ASCII: fold those on the stack; QString's folding does the rest.
    constexpr qsizetype kShort = 64;
    const QString& name = key.name;
    if (name.size() <= kShort) {
        char16_t folded[kShort];
        bool ascii = true;
        for (qsizetype i = 0; i < name.size() && ascii; ++i) {
            const char16_t c = name.at(i).unicode();
            ascii = c < 0x80;
            folded[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        if (ascii) return qHash(QStringView(folded, name.size()), seed);
    }
    return qHash(name.toCaseFolded(), seed);
}

}  // namespace db
