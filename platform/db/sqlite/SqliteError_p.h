#pragma once

#include <sqlite3.h>

#include "../DatabaseError.h"
#include "SqliteExport.h"

namespace db::sqlite {

// The kind of failure an SQLite result code stands for: a lock not granted in time is Busy, a broken rule of
// the schema Constraint, a database that cannot be written ReadOnly, one without room Full and a file that
// cannot be opened CannotOpen, whatever the work was; anything else is a failure of the work itself
// (`during`).
NUBRA_DB_SQLITE_EXPORT ErrorKind errorKind(int resultCode, ErrorKind during);

// The failure SQLite reported last on the connection: its extended result code and its text, which is also
// the message unless one is given. Read it before the statement is reset, which may change both.
[[nodiscard]] NUBRA_DB_SQLITE_EXPORT DatabaseError lastError(sqlite3* connection, ErrorKind during,
                                                             const QString& message = {});

// Fails the statement that called a function (a built-in or a stored routine) with `error`: its message, and
// SQLite's code when it has one, so the caller's error is of the same kind (a routine that meets a read-only
// database fails its caller as read-only, not as a broken statement).
NUBRA_DB_SQLITE_EXPORT void resultError(sqlite3_context* context, const DatabaseError& error);

}  // namespace db::sqlite
