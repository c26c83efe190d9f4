#pragma once

#include <QByteArray>
#include <memory>

#include "SqliteExport.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

// Owners of prepared statements. A statement left unfinalized keeps its connection from closing
// (sqlite3_close fails with SQLITE_BUSY), so every statement is owned from the moment it is prepared and
// finalized on every way out, a thrown bind or step included.
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept;
};

// One statement with one owner.
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A statement kept in a connection's cache and lent to each run: finalized when the cache drops it and no
// run holds it any more.
using SharedStatement = std::shared_ptr<sqlite3_stmt>;

// Prepares the first statement of sql (see sqlite3_prepare_v3 for flags); tail, when given, receives where
// the rest of the text begins. Throws DatabaseError with SQLite's message. Holds no statement (null) when
// the text holds only blanks and comments.
[[nodiscard]] NUBRA_DB_SQLITE_EXPORT StatementHandle prepareStatement(sqlite3* connection,
                                                                      const QByteArray& sql,
                                                                      unsigned flags = 0,
                                                                      const char** tail = nullptr);

}  // namespace db::sqlite
