#include "SqliteDriver.h"

#include <sqlite3.h>

#include "../Engine.h"
#include "../TypedText.h"
#include "ColumnLimits.h"
#include "OracleBuiltins.h"
#include "SqliteConnection.h"
#include "SqliteError_p.h"

namespace db::sqlite {

namespace {

constexpr int kBusyTimeoutMs = 10000;

QList<ConnectionSetup>& setups() {
    static QList<ConnectionSetup> list;
    return list;
}

void run(sqlite3* connection, const char* sql) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastError(connection, ErrorKind::Connection);
}

// The traps of SQLite against the ERP's database: a double-quoted name that matches no column must be an
// error, not a string; LIKE must respect case; lines must not outlive their header. The LIKE pattern limit
// is the one the search dialogs check before they search.
// Durability is chosen here, not left to SQLite's default (a rollback journal created and deleted with four
// flushes per commit): the write-ahead log with synchronous FULL flushes once per commit, a committed
// transaction survives a power cut, and readers never block the writer, so two workstations share one file.
// The busy timeout comes first: switching an existing file to the log waits for other connections' locks.
void configure(sqlite3* connection) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    sqlite3_limit(connection, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kLikePatternLimit);
    run(connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
    run(connection, "PRAGMA case_sensitive_like = ON; PRAGMA foreign_keys = ON;");
}

}  // namespace

void addConnectionSetup(ConnectionSetup setup) {
    setups().append(std::move(setup));
}

std::unique_ptr<DriverConnection> SqliteDriver::connect(const ParameterList& params) {
    const ConnectionInfo info{params.value(QStringLiteral("SERVER NAME")),
                              params.value(QStringLiteral("USER NAME"))};
    if (info.path.isEmpty())
        throw DatabaseError(QStringLiteral("Connection parameter SERVER NAME is missing"),
                            ErrorKind::Connection);

    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(info.path.toUtf8().constData(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The connection object takes the handle at once, so every failure below closes it.
    auto result = std::make_unique<SqliteConnection>(connection, info);
    if (status != SQLITE_OK)
        throw lastError(connection, ErrorKind::Connection,
                        QStringLiteral("Cannot open database %1: %2")
                            .arg(info.path, QString::fromUtf8(sqlite3_errmsg(connection))));
    setUpConnection(connection, info);
    return result;
}

void setUpConnection(sqlite3* connection, const ConnectionInfo& info) {
    configure(connection);
    registerOracleBuiltins(connection, info);
    for (const ConnectionSetup& setup : std::as_const(setups())) setup(connection, info);
    enforceColumnLimits(connection);
}

void registerDriver() {
    for (const char* name : {kDriverName, kEmbeddedOracleName})
        Engine::instance().registerDriver(QString::fromLatin1(name), std::make_unique<SqliteDriver>());
}

}  // namespace db::sqlite
