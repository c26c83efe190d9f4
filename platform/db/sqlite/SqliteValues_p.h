#pragma once

#include <sqlite3.h>

#include <QVariant>
#include <vector>

#include "../Driver.h"
#include "SqliteExport.h"

namespace db::sqlite {

// The one conversion between SQLite's values and QVariant, for the driver's statements, the built-in
// functions and the ERP database's stored routines alike. As in the ERP's database, an empty text is null:
// it is bound, returned and read as null whichever way it comes.
//
// What is read comes as stored: null, qlonglong, double, QString or QByteArray (a date-time column's day
// number as a date-time cell of the record, when the column's kind says so). What is written goes by the
// parameter's type, or when that is unknown by the value's own: numbers and booleans as numbers, dates and
// date-times as the platform's day number (DayNumber.h), bytes as a blob (as a text when the parameter is one
// and they are UTF-8), anything else as its text.

// The UTF-8 of texts bound to a statement, which SQLite then reads where they are rather than copy: the
// holder must outlive the statement's run, and the statement's bindings be cleared before it goes.
using BoundTexts = std::vector<QByteArray>;

// Binds one value to a statement's parameter (SQLite's numbering, the first is 1), a text kept in the holder
// when one is given, copied by SQLite otherwise. Throws DatabaseError for a value that is not of the
// parameter's type or that SQLite refuses.
NUBRA_DB_SQLITE_EXPORT void bindValue(sqlite3_stmt* statement, int index, const QVariant& value,
                                      ParamType type = ParamType::Unknown, BoundTexts* texts = nullptr);

// A function's argument, or any value SQLite hands over.
NUBRA_DB_SQLITE_EXPORT QVariant storedValue(sqlite3_value* value);

// One column of a statement's current row, typed after the column's kind, written into a record as SQLite
// holds it, without a QVariant on the way: a number in a date-time column as a date-time cell.
void addColumnValue(RowValues::Builder& record, sqlite3_stmt* statement, int column, FieldKind kind);

// Whether a value is null as the ERP's database sees it: null, or an empty text.
NUBRA_DB_SQLITE_EXPORT bool isNull(sqlite3_value* value);

// A function's result.
NUBRA_DB_SQLITE_EXPORT void setResult(sqlite3_context* context, const QVariant& result);
NUBRA_DB_SQLITE_EXPORT void resultText(sqlite3_context* context, const QString& text);
void resultUtf8Text(sqlite3_context* context, QByteArrayView utf8);
// A result passed on as SQLite gave it (NVL's chosen argument), an empty text as null.
NUBRA_DB_SQLITE_EXPORT void resultValue(sqlite3_context* context, sqlite3_value* value);

}  // namespace db::sqlite
