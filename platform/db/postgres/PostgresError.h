#pragma once

#include <libpq-fe.h>

#include "../DatabaseError.h"

namespace db::postgres {

// The kind of failure a SQLSTATE stands for: a broken rule of the schema (class 23) Constraint; a lock not
// granted in time, a deadlock or a serialization failure Busy; a lost or refused connection (class 08, the
// server shutting down, a login refused) Connection; a read-only transaction ReadOnly; a full disk Full; a
// database that does not exist CannotOpen; anything else a failure of the work itself (`during`).
ErrorKind errorKind(const QString& sqlState, ErrorKind during);

// The failure a result reports: the server's SQLSTATE, message and detail, the message users see being
// Oracle's where Oracle raises an error of its own (division by zero ORA-01476, a text that is no number
// ORA-01722); a result that never came (the
// connection broke) reports the connection's own message as a lost connection.
[[nodiscard]] DatabaseError resultError(const PGresult* result, PGconn* connection, ErrorKind during);

}  // namespace db::postgres
