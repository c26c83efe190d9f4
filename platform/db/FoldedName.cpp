#include "FoldedName.h"

namespace db {

namespace {

// FNV-1a over the UTF-16 units of the folded name: names are short, and a general-purpose string hash costs
// more than the few units it reads.
constexpr size_t kFnvOffset = 14695981039346656037ULL;
constexpr size_t kFnvPrime = 1099511628211ULL;

size_t hashOfFolded(QStringView folded, size_t seed) {
    size_t hash = kFnvOffset ^ seed;
    for (const QChar c : folded) hash = (hash ^ c.unicode()) * kFnvPrime;
    return hash;
}

}  // namespace

size_t qHash(const FoldedName& key, size_t seed) noexcept {
    // Names are nearly always ASCII, folded here unit by unit; QString's folding does the rest.
    size_t hash = kFnvOffset ^ seed;
    for (const QChar c : key.name) {
        char16_t unit = c.unicode();
        if (unit >= 0x80) return hashOfFolded(key.name.toCaseFolded(), seed);
        if (unit >= u'A' && unit <= u'Z') unit += u'a' - u'A';
        hash = (hash ^ unit) * kFnvPrime;
    }
    return hash;
}

}  // namespace db
