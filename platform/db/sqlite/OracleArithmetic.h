#pragma once

#include <sqlite3.h>

namespace db::sqlite {

// Registers the ERP database's arithmetic where SQLite's differs:
// - ORA_DIV(a, b), the translation of a / b (OracleOperators.h): a decimal quotient (10/4 is 2.5, where
//   SQLite divides integers as integers), ORA-01476 for a zero divisor (SQLite gives null), ORA-01722 for a
//   text that is no number;
// - MOD(m, n): the sign of m, and m itself when n is 0;
// - ROUND(n [, d]) and TRUNC(n [, d]) to d places, d negative for tens, hundreds...; ROUND takes a half
//   away from zero. Both work on the decimal the double stands for (ROUND(1.005, 2) is 1.01), and TRUNC of
//   a date (a day number) is its midnight.
// Null in, null out; integral results come back as integers.
void registerOracleArithmetic(sqlite3* connection);

}  // namespace db::sqlite
