/*
 * Maps SQLite result codes to the layer's error kinds and turns a connection's last failure into a
 * DatabaseError. It also turns a DatabaseError back into a failed function result, so an error
 * keeps its kind as it crosses between SQLite and the layer in either direction.
 */
#include "SqliteError_p.h"

namespace db::sqlite {

ErrorKind errorKind(int resultCode, ErrorKind during) {
    // The primary code decides; the extended codes only say more (SQLITE_READONLY_DIRECTORY is still
    // read-only).
    switch (resultCode & 0xff) {
        // BUSY and LOCKED are both lock conflicts, so both end as Busy whatever `during` says.
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ErrorKind::Busy;
        case SQLITE_CONSTRAINT:
            return ErrorKind::Constraint;
        case SQLITE_READONLY:
            return ErrorKind::ReadOnly;
        case SQLITE_FULL:
            return ErrorKind::Full;
        case SQLITE_CANTOPEN:
            return ErrorKind::CannotOpen;
        default:
            return during;
    }
}

// The extended code is kept as the native code while errorKind sees only its low byte. SQLite's
// own text stays as the detail even when a given message replaces it.
DatabaseError lastError(sqlite3* connection, ErrorKind during, const QString& message) {
    const int code = sqlite3_extended_errcode(connection);
    const QString text = QString::fromUtf8(sqlite3_errmsg(connection));
    return DatabaseError(message.isEmpty() ? text : message, errorKind(code, during), code, text);
}

void resultError(sqlite3_context* context, const DatabaseError& error) {
    sqlite3_result_error(context, error.what(), -1);
    // sqlite3_result_error sets SQLITE_ERROR; setting the native code afterwards overrides it. An
    // error without a native code stays SQLITE_ERROR.
    if (error.nativeCode() != SQLITE_OK) sqlite3_result_error_code(context, error.nativeCode());
}

}  // namespace db::sqlite
