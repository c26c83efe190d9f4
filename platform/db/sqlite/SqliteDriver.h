#pragma once

#include <functional>

#include "../Driver.h"
#include "SqliteExport.h"

struct sqlite3;

namespace db::sqlite {

// What a new connection was opened with; handed to every connection setup.
struct ConnectionInfo {
    QString path;      // the database file ("SERVER NAME" of the parameter list)
    QString userName;  // the database user ("USER NAME"), what USER returns
};

// Runs on every new SQLite connection after the driver's own set-up, before first use: the place where the
// embedded ERP database registers its stored routines. A setup that throws makes the connect fail.
using ConnectionSetup = std::function<void(sqlite3* connection, const ConnectionInfo& info)>;
NUBRA_DB_SQLITE_EXPORT void addConnectionSetup(ConnectionSetup setup);

// The SQLite driver, standing in for the ERP's Oracle database. Parameters read from the list:
// "SERVER NAME" (the file path; ":memory:" for a private in-memory database) and "USER NAME".
// Every connection: the write-ahead log with synchronous FULL, double-quoted strings off, LIKE
// case-sensitive, foreign keys on, a busy timeout,
// the Oracle built-ins (SYSDATE in local time, USER, sequences, NVL, LPAD, SUBSTR, TO_DATE, UPPER, LOWER)
// and the one-row view DUAL.
class NUBRA_DB_SQLITE_EXPORT SqliteDriver : public Driver {
public:
    std::unique_ptr<DriverConnection> connect(const ParameterList& params) override;
};

// The names the engine knows the driver by: its own, and the ERP's database it stands in for (the embedded
// default, which the library's database component names).
inline constexpr char kDriverName[] = "SQLITE";
inline constexpr char kEmbeddedOracleName[] = "ORACLE";

// Registers the driver with the process's engine under both names; the host and the plug-in's load sequence
// call it.
NUBRA_DB_SQLITE_EXPORT void registerDriver();

// Sets up a connection opened on SQLite's C API as the driver sets up each of its own: file settings,
// built-ins, the registered setups and the column checks. Measuring the layer against SQLite alone then
// compares the same database work.
NUBRA_DB_SQLITE_EXPORT void setUpConnection(sqlite3* connection, const ConnectionInfo& info);

// The table that holds the sequences' last values; the ERP schema creates one row per sequence.
inline constexpr const char* kSequenceTable = "SYS.SEQUENCES";

}  // namespace db::sqlite
