#pragma once

#include <QList>

#include "../SqlTokenizer.h"

namespace db::sqlite {

// Oracle's date literals, which SQLite does not read, as the driver's TO_DATE of their text:
//   DATE '2026-12-17'                 -> TO_DATE('2026-12-17', 'YYYY-MM-DD')
//   TIMESTAMP '2026-12-17 13:05:09'   -> TO_DATE('2026-12-17 13:05:09', 'YYYY-MM-DD HH24:MI:SS')
// (a DATE holds no fraction of a second, so one in a TIMESTAMP literal is refused as TO_DATE refuses it).
// Comes back unchanged when there is none.
QList<SqlToken> withDateLiteralsRead(const QList<SqlToken>& tokens);

}  // namespace db::sqlite
