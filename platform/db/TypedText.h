#pragma once

#include <QStringView>

#include "DbExport.h"

namespace db {

// Typed text and text read from files never carry NUL or another control character below 32 but tab and
// line breaks: SQLite stops reading a statement at a NUL, and a stored NUL hides the rest of its text from
// every comparison. Throws DatabaseError naming the first such character. (Where a line break may stand is
// the control's to say: a one-line box takes none, a memo does.)
//   checkTypedText(u"Óleo\tdiesel");   // fine
//   checkTypedText(u"a\0b");           // "O texto contém o caractere de controle #0 na posição 2, ..."
NUBRA_DB_EXPORT void checkTypedText(QStringView text);

// The longest LIKE pattern the database compares, in bytes of UTF-8 (the embedded database is set to it).
inline constexpr int kLikePatternLimit = 50000;

// Throws DatabaseError, in words a user understands, when `pattern` is longer than kLikePatternLimit.
NUBRA_DB_EXPORT void checkLikePattern(QStringView pattern);

}  // namespace db
