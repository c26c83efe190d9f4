#pragma once

#include <QList>

#include "../SqlTokenizer.h"

namespace db::sqlite {

// SQLite reads no keywords inside TRIM; the ERP's forms become SQLite's calls:
//   TRIM(LEADING 'x' FROM s) -> LTRIM(s, 'x')    TRIM(TRAILING FROM s) -> RTRIM(s, ' ')
//   TRIM(BOTH 'x' FROM s)    -> TRIM(s, 'x')     TRIM('x' FROM s)      -> TRIM(s, 'x')
// TRIM(s) and everything else come back as they are; the tokens are those of the rewritten text.
QList<SqlToken> rewriteTrim(const QList<SqlToken>& tokens);

}  // namespace db::sqlite
