#pragma once

#include <sqlite3.h>

#include <QString>

#include "SqliteValues.h"

namespace db::sqlite {

// How the built-in functions read their arguments and give their results, the way the ERP's database does
// (values themselves convert as SqliteValues.h says: an empty text is null).

// An argument as text: numbers as the ERP's database writes them (integral values without a fraction).
QString textOf(sqlite3_value* value);
// The same text in UTF-8, read in place where SQLite holds it as text (valid while the argument is).
QByteArray utf8TextOf(sqlite3_value* value);

// Fails the statement with the database's message.
void resultError(sqlite3_context* context, const QString& message);

bool anyNull(int argc, sqlite3_value** argv);

bool isNumeric(sqlite3_value* value);

}  // namespace db::sqlite
