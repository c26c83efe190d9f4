/*
 * Prepares statements and hands them back already owned, so the finalizing deleter runs on every
 * way out of the caller.
 */
#include "StatementHandle_p.h"

#include <sqlite3.h>

#include "SqliteError_p.h"

namespace db::sqlite {

void FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

StatementHandle prepareStatement(sqlite3* connection, const QByteArray& sql, unsigned flags,
                                 const char** tail) {
    sqlite3_stmt* statement = nullptr;
    const int status = sqlite3_prepare_v3(connection, sql.constData(), static_cast<int>(sql.size()), flags,
                                          &statement, tail);
    StatementHandle owned(statement);  // SQLite may hand a statement back even on failure
    // The error is read before unwinding destroys `owned`. Finalizing the partial statement first
    // could change the connection's error code and text.
    if (status != SQLITE_OK) throw lastError(connection, ErrorKind::Statement);
    return owned;
}

}  // namespace db::sqlite
