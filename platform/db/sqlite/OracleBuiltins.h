#pragma once

#include <sqlite3.h>

#include "SqliteDriver.h"

namespace db::sqlite {

// Registers on a connection what the ERP's database offers by itself: SYSDATE (local server clock),
// USER, sequences, NVL, the text functions of OracleText.h, the arithmetic of OracleArithmetic.h,
// the conversions of OracleConversions.h, and the one-row table DUAL.
void registerOracleBuiltins(sqlite3* connection, const ConnectionInfo& info);

}  // namespace db::sqlite
