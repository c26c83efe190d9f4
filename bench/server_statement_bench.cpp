// Measures what one statement costs on a PostgreSQL server through the driver, against raw libpq doing the
// same statement one round trip at a time:
//  1. inserts inside one transaction: the driver runs each in a savepoint of its own (a failed statement
//     undoes only itself, as on Oracle); raw libpq runs them bare;
//  2. inserts each committed on its own (no savepoint): the driver's own cost per statement.
// Run against a server database where the user may create a table:
//   server_statement_bench 'postgresql://postgres@/postgres?host=/path/to/socket/folder'
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/postgres/PostgresDriver.h"

using namespace db;

namespace {

constexpr int kRows = 5000;
const QString kInsert =
    QStringLiteral("INSERT INTO NUBRA_BENCH.ITEM (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)");
const char* const kRawInsert = "INSERT INTO nubra_bench.item (id, nome, valor, data) VALUES ($1, $2, $3, $4)";

double rowsPerSecond(const std::function<void(int)>& insertRow) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRows; ++i) insertRow(i);
    return kRows * 1e9 / static_cast<double>(timer.nsecsElapsed());
}

void rawExec(PGconn* connection, const char* sql) {
    PGresult* result = PQexec(connection, sql);
    if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(connection));
    PQclear(result);
}

double rawRowsPerSecond(PGconn* connection) {
    rawExec(connection, "TRUNCATE nubra_bench.item");
    PQclear(PQprepare(connection, "insert", kRawInsert, 0, nullptr));
    rawExec(connection, "BEGIN");
    const double speed = rowsPerSecond([connection](int i) {
        const QByteArray id = QByteArray::number(i), nome = "NOVO " + id, valor = QByteArray::number(i * 2.5);
        const char* values[] = {id.constData(), nome.constData(), valor.constData(), "2026-12-16 10:00:00"};
        PQclear(PQexecPrepared(connection, "insert", 4, values, nullptr, nullptr, 0));
    });
    rawExec(connection, "COMMIT");
    return speed;
}

double driverRowsPerSecond(DriverConnection& connection, bool inOneTransaction) {
    connection.execute(QStringLiteral("TRUNCATE TABLE NUBRA_BENCH.ITEM"), {});
    if (inOneTransaction) connection.beginTransaction();
    const double speed = rowsPerSecond([&connection](int i) {
        connection.execute(
            kInsert,
            {{QStringLiteral("ID"), i, ParamType::Number},
             {QStringLiteral("NOME"), QStringLiteral("NOVO %1").arg(i), ParamType::Text},
             {QStringLiteral("VALOR"), i * 2.5, ParamType::Number},
             {QStringLiteral("DATA"), QDateTime(QDate(2026, 12, 16), QTime(10, 0)), ParamType::DateTime}});
    });
    if (inOneTransaction) connection.commit();
    return speed;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <postgresql:// connection URI>\n", argv[0]);
        return 2;
    }
    PGconn* raw = PQconnectdb(argv[1]);
    if (PQstatus(raw) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(raw));
        return 1;
    }
    rawExec(raw,
            "SET client_min_messages = warning; DROP SCHEMA IF EXISTS nubra_bench CASCADE; "
            "CREATE SCHEMA nubra_bench; "
            "CREATE TABLE nubra_bench.item (id integer PRIMARY KEY, nome varchar(40), valor numeric, "
            "data timestamp)");
    try {
        const auto driver = postgres::PostgresDriver().connect(
            ParameterList({QStringLiteral("SERVER NAME=") + QString::fromUtf8(argv[1])}));
        const double rawSpeed = rawRowsPerSecond(raw);
        const double inTransaction = driverRowsPerSecond(*driver, true);
        const double committedEach = driverRowsPerSecond(*driver, false);
        std::printf("%d inserts on the server, one round trip each:\n", kRows);
        std::printf("  raw libpq in one transaction:                 %.0f rows/s\n", rawSpeed);
        std::printf("  driver in one transaction (statement savepoint): %.0f rows/s (%.2f of raw)\n",
                    inTransaction, inTransaction / rawSpeed);
        std::printf("  driver, each statement committed on its own:  %.0f rows/s\n", committedEach);
    } catch (const DatabaseError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    rawExec(raw, "DROP SCHEMA nubra_bench CASCADE");
    PQfinish(raw);
    return 0;
}
