#pragma once

#include <sqlite3.h>
#include <QString>

namespace db::sqlite {

// The ERP's database refuses a value too large for its column, SQLite stores anything. On every connection,
// temporary triggers on each table of the file check, before insert and update, the declared length of its
// VARCHAR2 and CHAR columns (in characters) and the precision of its NUMBER(p,s) columns, failing the
// statement with the ERP's own error text:
//   ORA-12899: value too large for column "NUBRA_FRO"."LOG"."TEXTO" (actual: 21, maximum: 20)
//   ORA-01438: value larger than specified precision allowed for this column
void enforceColumnLimits(sqlite3* connection);

// The checks again after the connection itself created or altered a table: the new table, or the table's
// new column, is checked at once. A table another connection creates is checked from the next connection on.
void refreshColumnLimits(sqlite3* connection);

// Whether a statement, as SQLite runs it, creates or alters a table of the file.
bool changesTables(const QString& sqliteSql);

}  // namespace db::sqlite
