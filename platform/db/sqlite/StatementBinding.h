#pragma once

#include <sqlite3.h>

#include "../Driver.h"
#include "SqliteValues_p.h"

namespace db::sqlite {

// The names of a statement's parameters without their colon, in SQLite's numbering (the first is index 0).
QStringList statementParameterNames(sqlite3_stmt* statement);

// Binds every parameter the statement names (names as statementParameterNames gives them) from the given
// values, found by name without regard to case, each as SqliteValues_p.h binds a value, texts kept in the
// holder. Throws DatabaseError for a parameter without a value.
void bindParameters(sqlite3_stmt* statement, const QStringList& names, const QList<BoundValue>& params,
                    BoundTexts& texts);

}  // namespace db::sqlite
