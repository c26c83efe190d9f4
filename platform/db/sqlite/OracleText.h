#pragma once

#include <sqlite3.h>

namespace db::sqlite {

// Registers the ERP database's text functions with its own answers, where an empty text is null:
// LENGTH (in characters), INSTR(text, search [, position [, occurrence]]) (a negative position searches
// backwards from the end), SUBSTR, LPAD and RPAD (at most the ERP's text limit, ORA-01489 beyond),
// UPPER and LOWER (a letter whose other case is more than one letter stays: UPPER('ß') is
// 'ß').
void registerOracleText(sqlite3* connection);

}  // namespace db::sqlite
