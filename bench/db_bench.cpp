// Measures the data-access layer against the driver underneath it:
//  1. open a 100 000-row query (every date of it a date-time cell), then scroll it reading every field;
//  2. insert rows one by one through a cached query and its update-statement set, committing each row,
//     against the same insert statement run on the driver with the same commit per row.
// Prints rows per second for each and the ratio of the layer to the driver.
#include <sqlite3.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/db/Database.h"
#include "platform/db/Engine.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

using namespace db;

namespace {

// Matches the 100000 rows createTable generates; scrollRowsPerSecond checks that the query returns
// exactly this many.
constexpr int kScrollRows = 100000;
constexpr int kInsertRows = 2000;
// Both insert runs write into an empty table of their own, so neither pays for the other's rows.
const QString kInsert = QStringLiteral(
    "INSERT INTO NUBRA_FRO.ITEM_NOVO (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)");

void createTable(const QString& path) {
    sqlite3* connection = nullptr;
    sqlite3_open(path.toUtf8().constData(), &connection);
    sqlite3_exec(
        connection,
        "CREATE TABLE \"NUBRA_FRO.ITEM\" (ID INTEGER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER, DATA "
        "DATE);"
        "CREATE TABLE \"NUBRA_FRO.ITEM_NOVO\" (ID INTEGER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER,"
        " DATA DATE);"
        "CREATE TABLE \"NUBRA_FRO.ITEM_DIRETO\" (ID INTEGER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER,"
        " DATA DATE);"
        "BEGIN;"
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000)"
        " INSERT INTO \"NUBRA_FRO.ITEM\" SELECT I, 'ITEM ' || I, I * 1.5, 46000 + I / 100.0 FROM N;"
        "COMMIT;",
        nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}

// Rows over nanoseconds, scaled to seconds: 2000 rows in 0.5e9 ns gives 4000 rows per second.
double perSecond(int rows, qint64 nanoseconds) {
    return rows * 1e9 / static_cast<double>(nanoseconds);
}

struct ScrollRates {
    double open = 0;
    double openAndScroll = 0;
};

// Both rates share one timer started before open, so the scroll rate includes the opening time.
ScrollRates scrollRowsPerSecond() {
    Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.setSql(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM NUBRA_FRO.ITEM ORDER BY ID"));
    QElapsedTimer timer;
    timer.start();
    query.open();
    const qint64 opened = timer.nsecsElapsed();
    double checksum = 0;
    // Every field of every row feeds a checksum so the reads are used; a positive sum and the row
    // count confirm the whole table was read.
    for (query.first(); !query.eof(); query.next())
        checksum += query.field(0).asFloat() + query.field(2).asFloat() + query.field(1).asString().size() +
                    query.field(3).asDateTime().date().day();
    const qint64 elapsed = timer.nsecsElapsed();
    if (query.recordCount() != kScrollRows || checksum <= 0) std::fprintf(stderr, "scroll read wrong rows\n");
    return {perSecond(kScrollRows, opened), perSecond(kScrollRows, elapsed)};
}

double layerInsertRowsPerSecond(Database& database) {
    UpdateSql update;
    update.setInsertSql({kInsert});
    Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    // Opens on the empty ITEM_NOVO, so the query starts with no rows.
    query.setSql(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM NUBRA_FRO.ITEM_NOVO"));
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
    query.open();
    QElapsedTimer timer;
    timer.start();
    // For each row: append and post into the cached updates, then apply them through the insert
    // statement in a transaction of their own, committed before commitUpdates.
    for (int i = 0; i < kInsertRows; ++i) {
        query.append();
        query.field(0).setAsInteger(i);
        query.field(1).setAsString(QStringLiteral("NOVO %1").arg(i));
        query.field(2).setAsFloat(i * 2.5);
        query.field(3).setAsDateTime(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        query.post();
        database.startTransaction();
        query.applyUpdates();
        database.commit();
        query.commitUpdates();
    }
    return perSecond(kInsertRows, timer.nsecsElapsed());
}

double driverInsertRowsPerSecond(DriverConnection& connection) {
    // The same statement, aimed at ITEM_DIRETO; the trailing space in the match confines the
    // replacement to the table name.
    const QString insert =
        QString(kInsert).replace(QStringLiteral("ITEM_NOVO "), QStringLiteral("ITEM_DIRETO "));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kInsertRows; ++i) {
        // One transaction per row, as in the layer's run, so the two rates compare like for like.
        connection.beginTransaction();
        connection.execute(
            insert,
            {{QStringLiteral("ID"), i, ParamType::Number},
             {QStringLiteral("NOME"), QStringLiteral("NOVO %1").arg(i), ParamType::Text},
             {QStringLiteral("VALOR"), i * 2.5, ParamType::Number},
             {QStringLiteral("DATA"), QDateTime(QDate(2026, 12, 16), QTime(10, 0)), ParamType::DateTime}});
        connection.commit();
    }
    return perSecond(kInsertRows, timer.nsecsElapsed());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    sqlite::registerDriver();
    // The file lives in a temporary folder, removed when dir goes out of scope at the end of main.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sqlite"));
    createTable(path);

    Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    // The layer finds the file through its server-name parameter, and the queries reach this
    // database by the name Data_Base.
    database.params().setValue(QStringLiteral("SERVER NAME"), path);
    database.params().setValue(QStringLiteral("USER NAME"), QStringLiteral("BENCH"));

    const ScrollRates scroll = scrollRowsPerSecond();
    std::printf("open %d rows: %.0f rows/s\n", kScrollRows, scroll.open);
    std::printf("open and scroll %d rows: %.0f rows/s\n", kScrollRows, scroll.openAndScroll);
    const double layer = layerInsertRowsPerSecond(database);
    const double driver = driverInsertRowsPerSecond(database.connection());
    std::printf("insert with a commit per row, %d rows:\n", kInsertRows);
    std::printf("  through the update-statement set: %.0f rows/s\n", layer);
    std::printf("  directly on the driver:           %.0f rows/s\n", driver);
    // Above 1 the layer is faster; 0.5 means it inserts half as many rows per second as the
    // driver.
    std::printf("  layer / driver:                   %.2f\n", layer / driver);
    return 0;
}
