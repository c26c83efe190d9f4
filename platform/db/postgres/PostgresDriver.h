#pragma once

#include "../Driver.h"
#include "PostgresExport.h"

namespace db::postgres {

// The driver of a PostgreSQL 15 server with the orafce extension, for the ERP database many workstations
// share. "SERVER NAME" is a libpq connection URI (postgresql://user@host/erp, or
// postgresql://user@/erp?host=/run/postgresql for a Unix socket); the user and any password come from it,
// from libpq's password file or its environment, never from the parameter list. Every connection: UTF-8,
// DateStyle ISO, the workstation's time zone, and a bounded wait for another workstation's row lock
// (the same order as the embedded database's busy timeout, unless the server's settings for the database or
// the role name another), after which the statement fails as Busy. A connection that cannot be made fails as
// Connection, with SQLSTATE 08004 when the server answered and refused it (the user, its password or the
// database) and 08001 when no server could be reached; a session that ends under its user (the server
// restarted or ended it) fails every statement after as ConnectionLost.
class NUBRA_DB_POSTGRES_EXPORT PostgresDriver : public Driver {
public:
    std::unique_ptr<DriverConnection> connect(const ParameterList& params) override;
};

// The name the engine knows the driver by.
inline constexpr char kDriverName[] = "POSTGRESQL";

// Registers the driver with the process's engine; the host and the plug-in's load sequence call it.
NUBRA_DB_POSTGRES_EXPORT void registerDriver();

// Whether a database's name is a server's connection URI rather than a file's path.
NUBRA_DB_POSTGRES_EXPORT bool isConnectionUri(const QString& databaseName);
// A connection URI as it may be shown, logged or stored: without the password it may carry.
NUBRA_DB_POSTGRES_EXPORT QString withoutPassword(const QString& uri);

}  // namespace db::postgres
