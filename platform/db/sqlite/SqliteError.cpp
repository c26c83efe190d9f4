#include "SqliteError.h"

namespace db::sqlite {

ErrorKind errorKind(int resultCode, ErrorKind during) {
    switch (resultCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ErrorKind::Busy;
        case SQLITE_CONSTRAINT:
            return ErrorKind::Constraint;
        default:
            return during;
    }
}

DatabaseError lastError(sqlite3* connection, ErrorKind during, const QString& message) {
    const int code = sqlite3_extended_errcode(connection);
    const QString text = QString::fromUtf8(sqlite3_errmsg(connection));
    return DatabaseError(message.isEmpty() ? text : message, errorKind(code, during), code, text);
}

}  // namespace db::sqlite
