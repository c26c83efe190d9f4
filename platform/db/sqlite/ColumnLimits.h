#pragma once

#include <sqlite3.h>

namespace db::sqlite {

// The ERP's database refuses a value too large for its column, SQLite stores anything. On every connection,
// temporary triggers on each table of the file check, before insert and update, the declared length of its
// VARCHAR2 and CHAR columns (in characters) and the precision of its NUMBER(p,s) columns, failing the
// statement with the ERP's own error text:
//   ORA-12899: value too large for column "NUBRA_FRO"."LOG"."TEXTO" (actual: 21, maximum: 20)
//   ORA-01438: value larger than specified precision allowed for this column
// Tables created after the connection opened are checked from the next connection on.
void enforceColumnLimits(sqlite3* connection);

}  // namespace db::sqlite
