#pragma once

#include <sqlite3.h>

#include <QString>
#include <optional>
#include <span>

#include "../OracleErrors.h"
#include "SqliteValues_p.h"

namespace db::sqlite {

// How the built-in functions read their arguments and give their results, the way the ERP's database does
// (values themselves convert as SqliteValues_p.h says: an empty text is null).

// An argument as text: numbers as the ERP's database writes them (numberText).
QString textOf(sqlite3_value* value);
// A number as the ERP's database writes it: plain decimals to the 15 significant digits a double holds,
// without a zero before the point or trailing zeros:
//   numberText(0.5) == ".5"   numberText(-2.50) == "-2.5"   numberText(1e20) == "100000000000000000000"
QString numberText(double number);
// The same text in UTF-8, read in place where SQLite holds it as text (valid while the argument is).
QByteArray utf8TextOf(sqlite3_value* value);

// An SQL function of the driver's, as registered on every connection.
struct ScalarFunction {
    const char* name;
    int arguments;  // -1: any number
    void (*function)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic = true;
};
// Registers each function on the connection, with `userData` for sqlite3_user_data (owned elsewhere); a
// refusal throws the connection's error.
void registerScalarFunctions(sqlite3* connection, std::span<const ScalarFunction> functions,
                             void* userData = nullptr);

// Fails the statement with the database's message.
void resultError(sqlite3_context* context, const QString& message);

bool anyNull(int argc, sqlite3_value** argv);

bool isNumeric(sqlite3_value* value);

// An argument as arithmetic reads it: a number, or a text that spells one; nothing for any other text.
std::optional<double> numberOf(sqlite3_value* value);

// A number result: an integral value within a double's exact range as an integer, as the ERP's database
// gives it (10/5 is 2, not 2.0).
void resultNumber(sqlite3_context* context, double number);

}  // namespace db::sqlite
