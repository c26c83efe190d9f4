/*
 * Creates, configures and drops a private PostgreSQL database through libpq. Each statement runs
 * on a connection of its own. The constructor copies the template and sets the new database's
 * search path and orafce time zone, working on the server URI's own database. uriAs derives
 * connection URIs for other users, and exec and count run on the new database as postgres.
 */
#include "ServerDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrl>
#include <stdexcept>

namespace {

// Runs SQL on a new connection to the database of that URI; an error fails the test and stops it.
QByteArray run(const QString& uri, const QByteArray& sql) {
    PGconn* connection = PQconnectdb(uri.toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string error = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("The test server does not answer at " + uri.toStdString() + ": " + error);
    }
    PGresult* result = PQexec(connection, sql.constData());
    const ExecStatusType status = PQresultStatus(result);
    // The first row's first column is kept before the result is cleared. Commands and empty
    // results give an empty array.
    const QByteArray firstValue = status == PGRES_TUPLES_OK && PQntuples(result) > 0
                                      ? QByteArray(PQgetvalue(result, 0, 0))
                                      : QByteArray();
    // The error text is copied out before PQclear frees the result. It is thrown only after the
    // connection is closed.
    const std::string error = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(connection);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("Server SQL failed: " + error + sql.toStdString());
    return firstValue;
}

}  // namespace

QString ServerDatabase::serverUri(const QString& folder) {
    return QStringLiteral("postgresql://postgres@/postgres?host=%1").arg(folder);
}

// The name joins the process id and a random number below 1000000, e.g. nubra_test_4242_17, so
// parallel runs on one server get different databases.
ServerDatabase::ServerDatabase(const QString& serverUri)
    : m_serverUri(serverUri),
      m_name(QStringLiteral("nubra_test_%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->bounded(1'000'000))) {
    run(m_serverUri, "CREATE DATABASE " + m_name.toUtf8() + " TEMPLATE nubra_template");
    // What the ERP's database sets: orafce's names before the server's own, and SYSDATE in the server's zone.
    run(m_serverUri,
        "ALTER DATABASE " + m_name.toUtf8() + " SET search_path = \"$user\", public, oracle, pg_catalog");
    // The inner run reads the server's own TimeZone setting, and the outer one writes it into the
    // database setting, quoted.
    run(m_serverUri, "ALTER DATABASE " + m_name.toUtf8() + " SET orafce.timezone = '" +
                         run(m_serverUri, "SHOW TimeZone") + "'");
}

QString ServerDatabase::uriAs(const QString& user) const {
    QUrl url(m_serverUri);
    url.setUserName(user);
    url.setPath(QLatin1Char('/') + m_name);
    return url.toString();
}

ServerDatabase::~ServerDatabase() {
    try {
        // FORCE ends any connection still open to the database. A failure is reported as a test
        // failure rather than thrown out of the destructor.
        run(m_serverUri, "DROP DATABASE " + m_name.toUtf8() + " WITH (FORCE)");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void ServerDatabase::exec(const char* sql) const {
    run(uri(), sql);
}

int ServerDatabase::count(const char* table) const {
    return run(uri(), QByteArray("SELECT COUNT(*) FROM ") + table).toInt();
}
