#pragma once

#include <sqlite3.h>

namespace db::sqlite {

// Registers on a connection the ERP's database's choice and conversion functions, with its semantics:
// DECODE, NVL2, TO_CHAR (dates and numbers, with or without a mask, with an NLS_DATE_LANGUAGE parameter),
// TO_DATE, TO_NUMBER (with or without a mask), REPLACE with two or three arguments, ORA_SET_DATE_LANGUAGE
// (the connection's language of month and day names, American until set), and ORA_CONCAT, which the
// translator writes for the || operator (a null part counts as an empty text; all parts empty give null).
void registerOracleConversions(sqlite3* connection);

}  // namespace db::sqlite
