#include "ServerDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QRandomGenerator>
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
    const QByteArray firstValue = status == PGRES_TUPLES_OK && PQntuples(result) > 0
                                      ? QByteArray(PQgetvalue(result, 0, 0))
                                      : QByteArray();
    const std::string error = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(connection);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("Server SQL failed: " + error + sql.toStdString());
    return firstValue;
}

}  // namespace

QString ServerDatabase::uriOf(const QString& database, const QString& user) const {
    return QStringLiteral("postgresql://%1@/%2?host=%3").arg(user, database, m_serverFolder);
}

ServerDatabase::ServerDatabase(const QString& serverFolder)
    : m_serverFolder(serverFolder),
      m_name(QStringLiteral("nubra_test_%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->bounded(1'000'000))) {
    const QString server = uriOf(QStringLiteral("postgres"));
    run(server, "CREATE DATABASE " + m_name.toUtf8() + " TEMPLATE nubra_template");
    // What the ERP's database sets: orafce's names before the server's own, and SYSDATE in the server's zone.
    run(server,
        "ALTER DATABASE " + m_name.toUtf8() + " SET search_path = \"$user\", public, oracle, pg_catalog");
    run(server, "ALTER DATABASE " + m_name.toUtf8() + " SET orafce.timezone = '" +
                    run(server, "SHOW TimeZone") + "'");
}

ServerDatabase::~ServerDatabase() {
    try {
        run(uriOf(QStringLiteral("postgres")), "DROP DATABASE " + m_name.toUtf8() + " WITH (FORCE)");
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
