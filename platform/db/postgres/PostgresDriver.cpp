/*
 * Opens and prepares one server session for the layer: connect reads the SERVER NAME parameter,
 * starts libpq with it, and on a refused start throws an error whose SQLSTATE comes from a ping.
 * On success it sets the session's date and time settings and lock wait, looks up orafce's type
 * ids and the session user, and hands all three to a PostgresConnection, which then owns the
 * connection.
 */
#include "PostgresDriver.h"

#include <libpq-fe.h>

#include <QTimeZone>
#include <QUrl>

#include "../Engine.h"
#include "PgResult.h"
#include "PostgresConnection.h"
#include "PostgresError.h"

namespace db::postgres {

namespace {

constexpr int kLockTimeoutMs = 10000;

// PQexec runs every statement of a text sent at once and returns only the last one's result, or
// the first failure's, so one check covers a batch.
PgResult query(PGconn* connection, const QByteArray& sql) {
    PgResult result(PQexec(connection, sql.constData()));
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw resultError(result.get(), connection, ErrorKind::Connection);
    return result;
}

// The bounded lock wait is the layer's only where the server sets none: an administrator may choose another
// for the database or a role (ALTER DATABASE erp SET lock_timeout = '5s').
void configure(PGconn* connection) {
    // An empty system zone id falls back to 'UTC', so the SET TimeZone command always names a
    // zone.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    // set_config with false sets the value for the whole session. The WHERE clause applies the
    // 10000 ms default only when the server's setting is '0', meaning no timeout.
    query(connection, "SET DateStyle = ISO, YMD; SET IntervalStyle = postgres; SET TimeZone = '" +
                          (zone.isEmpty() ? QByteArray("UTC") : zone) +
                          "'; SELECT set_config('lock_timeout', '" + QByteArray::number(kLockTimeoutMs) +
                          "', false) WHERE current_setting('lock_timeout') = '0'");
}

// orafce's types, found by name: their ids differ from one database to another.
OrafceTypes orafceTypes(PGconn* connection) {
    const PgResult result = query(connection,
                                  "SELECT t.typname, t.oid FROM pg_type t JOIN pg_namespace n ON n.oid = "
                                  "t.typnamespace WHERE n.nspname = 'oracle' AND t.typname IN "
                                  "('date', 'varchar2', 'nvarchar2')");
    OrafceTypes types;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        const QByteArray name = PQgetvalue(result.get(), row, 0);
        // A type the database lacks matches no row, and its field is left as it was.
        const Oid oid = QByteArray(PQgetvalue(result.get(), row, 1)).toUInt();
        if (name == "date") types.date = oid;
        if (name == "varchar2") types.varchar2 = oid;
        if (name == "nvarchar2") types.nvarchar2 = oid;
    }
    return types;
}

QString sessionUser(PGconn* connection) {
    // SESSION_USER always yields one row, so row 0 is read without a check.
    const PgResult result = query(connection, "SELECT UPPER(SESSION_USER)");
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
}

}  // namespace

std::unique_ptr<DriverConnection> PostgresDriver::connect(const ParameterList& params) {
    const QByteArray uri = params.value(QStringLiteral("SERVER NAME")).toUtf8();
    if (uri.isEmpty())
        throw DatabaseError(QStringLiteral("Connection parameter SERVER NAME is missing"),
                            ErrorKind::Connection);
    // With expand_dbname set to 1, a dbname holding a URI or connection string is parsed as the
    // full set of connection settings.
    const char* keywords[] = {"dbname", "client_encoding", "application_name", nullptr};
    const char* values[] = {uri.constData(), "UTF8", "nubra", nullptr};
    // libpq returns null only when it cannot allocate the connection object; any other failure
    // shows in PQstatus.
    PGconn* connection = PQconnectdbParams(keywords, values, 1);
    if (!connection)
        throw DatabaseError(QStringLiteral("Out of memory connecting to the server"), ErrorKind::Connection);
    if (PQstatus(connection) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
        PQfinish(connection);
        // libpq keeps no SQLSTATE of a refused start: a server that answers a ping is there and refused this
        // user or database (08004), any other could not be reached (08001).
        const bool refused = PQpingParams(keywords, values, 1) == PQPING_OK;
        throw DatabaseError(
            QStringLiteral("Cannot connect to %1: %2").arg(withoutPassword(QString::fromUtf8(uri)), text),
            ErrorKind::Connection, refused ? QStringLiteral("08004") : QStringLiteral("08001"), text, {});
    }
    // The connection belongs to PostgresConnection only once that object is built; until then, any
    // exception must close it here.
    try {
        configure(connection);
        return std::make_unique<PostgresConnection>(connection, orafceTypes(connection),
                                                    sessionUser(connection));
    } catch (...) {
        PQfinish(connection);
        throw;
    }
}

void registerDriver() {
    Engine::instance().registerDriver(QString::fromLatin1(kDriverName), std::make_unique<PostgresDriver>());
}

QString withoutPassword(const QString& uri) {
    return QUrl(uri).toString(QUrl::RemovePassword);
}

bool isConnectionUri(const QString& databaseName) {
    // Both URI schemes that libpq accepts are recognised.
    return databaseName.startsWith(u"postgresql://") || databaseName.startsWith(u"postgres://");
}

}  // namespace db::postgres
