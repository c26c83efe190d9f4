#pragma once

#include <sqlite3.h>

#include "../DatabaseError.h"

namespace db::sqlite {

// The kind of failure an SQLite result code stands for: a lock not granted in time is Busy and a broken rule
// of the schema Constraint, whatever the work was; anything else is a failure of the work itself (`during`).
NUBRA_DB_EXPORT ErrorKind errorKind(int resultCode, ErrorKind during);

// The failure SQLite reported last on the connection: its extended result code and its text, which is also
// the message unless one is given. Read it before the statement is reset, which may change both.
[[nodiscard]] NUBRA_DB_EXPORT DatabaseError lastError(sqlite3* connection, ErrorKind during,
                                                      const QString& message = {});

}  // namespace db::sqlite
