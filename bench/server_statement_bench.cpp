// Measures what one statement costs on a PostgreSQL server through the driver, against raw libpq doing the
// same statement one round trip at a time:
//  1. inserts inside one transaction: the driver runs each in a savepoint of its own (a failed statement
//     undoes only itself, as on Oracle); raw libpq runs them bare;
//  2. inserts each committed on its own (no savepoint): the driver's own cost per statement;
//  3. a 100k-row result of 22 columns (the size of an import's grid) read whole, with the peak memory growth
//     of reading it, against raw libpq reading the same into one result;
//  4. lookups of one row by key inside a transaction, the small reads an import runs for every line.
// Run against a server database where the user may create a table:
//   server_statement_bench --server 'postgresql://postgres@/postgres?host=/path/to/socket/folder'
// (or with the URI in NUBRA_BENCH_SERVER).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

#include "BenchSupport.h"
#include "RawServer.h"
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

double rawRowsPerSecond(bench::RawServer& server) {
    server.exec("TRUNCATE nubra_bench.item");
    server.prepare("insert", kRawInsert);
    server.exec("BEGIN");
    const double speed = rowsPerSecond([&server](int i) {
        const QByteArray id = QByteArray::number(i);
        server.run("insert", {id, "NOVO " + id, QByteArray::number(i * 2.5), "2026-12-16 10:00:00"});
    });
    server.exec("COMMIT");
    return speed;
}

constexpr int kWideRows = 100000;
constexpr int kLookups = 5000;
const QString kWideSelect = QStringLiteral("SELECT * FROM NUBRA_BENCH.WIDE ORDER BY ID");

// A grid's worth of rows: a key, and seven each of texts, numbers and dates.
void createWideTable(bench::RawServer& server) {
    QByteArray columns = "id integer PRIMARY KEY";
    QByteArray values = "i";
    for (int column = 1; column <= 7; ++column) {
        const QByteArray n = QByteArray::number(column);
        columns += ", nome" + n + " varchar(40), valor" + n + " numeric, data" + n + " timestamp";
        values += ", 'TEXTO ' || i || ' " + n + "', i * " + n +
                  ".25, timestamp '2026-12-16 10:00' + i * interval '" + n + " minute'";
    }
    server.exec("CREATE TABLE nubra_bench.wide (" + columns + "); INSERT INTO nubra_bench.wide SELECT " +
                values + " FROM generate_series(1, " + QByteArray::number(kWideRows) +
                ") i; ANALYZE nubra_bench.wide");
}

struct ReadFigures {
    double milliseconds = 0;
    double memoryGrowth = 0;
};

ReadFigures timedRead(const std::function<int()>& read) {
    bench::PeakMemory memory;
    QElapsedTimer timer;
    timer.start();
    if (read() != kWideRows) std::fprintf(stderr, "the read did not give every row\n");
    return {timer.nsecsElapsed() / 1e6, memory.growthMegabytes()};
}

double driverLookupsPerSecond(DriverConnection& connection) {
    connection.beginTransaction();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kLookups; ++i)
        connection.execute(QStringLiteral("SELECT NOME1, VALOR1 FROM NUBRA_BENCH.WIDE WHERE ID = :ID"),
                           {{QStringLiteral("ID"), i * 13 % kWideRows + 1, ParamType::Number}});
    const double speed = kLookups * 1e9 / static_cast<double>(timer.nsecsElapsed());
    connection.commit();
    return speed;
}

double rawLookupsPerSecond(bench::RawServer& server) {
    server.prepare("lookup", "SELECT nome1, valor1 FROM nubra_bench.wide WHERE id = $1");
    server.exec("BEGIN");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kLookups; ++i) server.run("lookup", {QByteArray::number(i * 13 % kWideRows + 1)});
    const double speed = kLookups * 1e9 / static_cast<double>(timer.nsecsElapsed());
    server.exec("COMMIT");
    return speed;
}

void printReads(bench::RawServer& raw, DriverConnection& driver) {
    createWideTable(raw);
    // Each read twice, the second measured: the server's cache is warm for both alike.
    for (int run = 0; run < 2; ++run) {
        const ReadFigures rawRead = timedRead([&raw] { return raw.exec(kWideSelect.toUtf8()).count(); });
        const ReadFigures layerRead =
            timedRead([&driver] { return static_cast<int>(driver.execute(kWideSelect, {}).rows.size()); });
        if (run == 0) continue;
        std::printf("%d rows x 22 columns read whole:\n", kWideRows);
        std::printf("  raw libpq, one result:  %5.0f ms, peak memory growth %5.1f MB\n", rawRead.milliseconds,
                    rawRead.memoryGrowth);
        std::printf("  driver, rows as layer:  %5.0f ms, peak memory growth %5.1f MB\n",
                    layerRead.milliseconds, layerRead.memoryGrowth);
    }
    const double rawLookups = rawLookupsPerSecond(raw);
    const double driverLookups = driverLookupsPerSecond(driver);
    std::printf(
        "%d lookups of one row by key in a transaction: raw libpq %.0f/s, driver %.0f/s (%.2f of raw)\n",
        kLookups, rawLookups, driverLookups, driverLookups / rawLookups);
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
    const QString uri = bench::readArguments(argc, argv).server;
    if (uri.isEmpty()) {
        std::fprintf(stderr, "usage: %s --server <postgresql:// connection URI>\n", argv[0]);
        return 2;
    }
    bench::RawServer raw(uri);
    raw.exec(
        "SET client_min_messages = warning; DROP SCHEMA IF EXISTS nubra_bench CASCADE; "
        "CREATE SCHEMA nubra_bench; "
        "CREATE TABLE nubra_bench.item (id integer PRIMARY KEY, nome varchar(40), valor numeric, "
        "data timestamp)");
    try {
        const auto driver =
            postgres::PostgresDriver().connect(ParameterList({QStringLiteral("SERVER NAME=") + uri}));
        const double rawSpeed = rawRowsPerSecond(raw);
        const double inTransaction = driverRowsPerSecond(*driver, true);
        const double committedEach = driverRowsPerSecond(*driver, false);
        std::printf("%d inserts on the server, one round trip each:\n", kRows);
        std::printf("  raw libpq in one transaction:                 %.0f rows/s\n", rawSpeed);
        std::printf("  driver in one transaction (statement savepoint): %.0f rows/s (%.2f of raw)\n",
                    inTransaction, inTransaction / rawSpeed);
        std::printf("  driver, each statement committed on its own:  %.0f rows/s\n", committedEach);
        printReads(raw, *driver);
    } catch (const DatabaseError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    raw.exec("DROP SCHEMA nubra_bench CASCADE");
    return 0;
}
