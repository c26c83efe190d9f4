#include "FoldedName.h"

#include <cstring>
#include <optional>

namespace db {

namespace {

// Names are hashed four UTF-16 units at a time, each unit with bit 5 set: that folds ASCII letters to one
// case (and a few punctuation marks onto others, which costs a comparison now and then, never a wrong
// match, since equality is decided by FoldedName::same).
constexpr quint64 kFoldBits = 0x0020002000200020ULL;
constexpr quint64 kNonAsciiBits = 0xFF80FF80FF80FF80ULL;
constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ULL;

size_t mix(size_t hash, quint64 units) {
    hash = (hash ^ units) * kMultiplier;
    return hash ^ (hash >> 29);
}

// The hash of the units, or nothing when one of them is not ASCII.
std::optional<size_t> asciiHash(QStringView name, size_t seed) {
    size_t hash = seed ^ size_t(name.size());
    const char16_t* units = name.utf16();
    qsizetype i = 0;
    for (; i + 4 <= name.size(); i += 4) {
        quint64 four;
        std::memcpy(&four, units + i, sizeof four);
        if (four & kNonAsciiBits) return std::nullopt;
        hash = mix(hash, four | kFoldBits);
    }
    quint64 rest = 0;
    for (int shift = 0; i < name.size(); ++i, shift += 16) {
        if (units[i] >= 0x80) return std::nullopt;
        rest |= quint64(units[i] | 0x20) << shift;
    }
    return mix(hash, rest);
}

}  // namespace

size_t qHash(const FoldedName& key, size_t seed) noexcept {
    if (const auto hash = asciiHash(key.name, seed)) return *hash;
    // Folded first, the way QString folds for comparing: a name alike in any case hashes alike, also one
    // whose folding is ASCII (the Kelvin sign is a k).
    const QString folded = key.name.toCaseFolded();
    if (const auto hash = asciiHash(folded, seed)) return *hash;
    return qHash(folded, seed);
}

}  // namespace db
