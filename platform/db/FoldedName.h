#pragma once

#include <QHashFunctions>
#include <QString>

#include "DbExport.h"

namespace db {

// A name that matches its spellings in any case, as the ERP's database matches unquoted names: the key of
// the hashes that find fields and parameters by name in constant time.
struct FoldedName {
    QString name;
    // The same spelling, by far the most frequent case, is settled without folding, and so is a different
    // length (folding keeps every character one character).
    static bool same(const QString& a, const QString& b) {
        return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
    }
    bool operator==(const FoldedName& other) const { return same(name, other.name); }
};

// The hash of the case-folded name, so names equal without regard to case hash alike.
NUBRA_DB_EXPORT size_t qHash(const FoldedName& key, size_t seed = 0) noexcept;

}  // namespace db
