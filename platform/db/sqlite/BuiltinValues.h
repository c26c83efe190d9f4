#pragma once

#include <sqlite3.h>

#include <QString>

namespace db::sqlite {

// How the built-in functions read their arguments and give their results, the way the ERP's database does.

// An argument as text: numbers as the ERP's database writes them (integral values without a fraction).
QString textOf(sqlite3_value* value);

// A text result; an empty text is null in the ERP's database.
void resultText(sqlite3_context* context, const QString& text);

// Fails the statement with the database's message.
void resultError(sqlite3_context* context, const QString& message);

bool anyNull(int argc, sqlite3_value** argv);

bool isNumeric(sqlite3_value* value);

}  // namespace db::sqlite
