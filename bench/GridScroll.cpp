/*
 * Builds a 100 000-row table on a SQLite file and times two full scans of it: one through the
 * data-access layer's Query, one stepping raw sqlite3 statements. Each scan reports elapsed
 * milliseconds and peak memory growth. createGrid must run first. Both scans check what they read
 * against the table's known contents and print to stderr on a mismatch, but still return their
 * figures.
 */
#include "GridScroll.h"

#include <QStringList>
#include <cstdio>

#include "BenchSupport.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace bench::grid {

void createGrid(const QString& path) {
    RawDatabase db(path);
    QStringList gridColumns, gridValues;
    // Columns C1 to C24 cycle through the types by c % 3: C1 is NUMBER, C2 DATE, C3 text, and so
    // on. Each value expression takes its column number through %1.
    for (int c = 1; c < 25; ++c) {
        const char* types[] = {"VARCHAR2(40)", "NUMBER", "DATE"};
        const char* values[] = {"'TEXTO ' || I || ' COLUNA %1'", "I * %1 / 7.0",
                                "46000 + (I % 900) + %1 / 24.0"};
        gridColumns << QStringLiteral("C%1 %2").arg(c).arg(QLatin1String(types[c % 3]));
        gridValues << QString::fromLatin1(values[c % 3]).arg(c);
    }
    db.exec(QStringLiteral(R"sql(
        CREATE TABLE "NUBRA_FRO.GRADE" (ID INTEGER PRIMARY KEY, %1);
        BEGIN;
        WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %2)
            INSERT INTO "NUBRA_FRO.GRADE" SELECT I, %3 FROM N;
        COMMIT;)sql")
                .arg(gridColumns.join(u", "), QString::number(kGridRows), gridValues.join(u", "))
                .toUtf8()
                .constData());
}

ScrollFigures layerScroll(const QString& path) {
    db::Database database;
    database.setDatabaseName(QStringLiteral("Grid_Base"));
    database.params().setValue(QStringLiteral("SERVER NAME"), path);
    // The query below finds this connection only through the name Grid_Base.
    database.open();
    // Memory and time start after the connection opens, so only the query's open and its scroll
    // are measured.
    PeakMemory memory;
    QElapsedTimer timer;
    timer.start();
    db::Query grid;
    grid.setDatabaseName(QStringLiteral("Grid_Base"));
    // The name is left unquoted for the layer to translate; the raw scan below quotes it itself.
    grid.setSql(QStringLiteral("SELECT * FROM NUBRA_FRO.GRADE ORDER BY ID"));
    grid.open();
    qint64 keys = 0;
    for (grid.first(); !grid.eof(); grid.next()) keys += grid.field(0).asInteger();
    const ScrollFigures result{timer.nsecsElapsed() / 1e6, memory.growthMegabytes()};
    // IDs run 1 to kGridRows, so they sum to n(n+1)/2, 5 000 050 000 for 100 000 rows, which needs
    // 64 bits.
    if (keys != qint64(kGridRows) * (kGridRows + 1) / 2)
        std::fprintf(stderr, "layer scroll read wrong keys\n");
    return result;
}

ScrollFigures rawScroll(const QString& path) {
    RawDatabase db(path);
    PeakMemory memory;
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* statement = db.prepare("SELECT * FROM \"NUBRA_FRO.GRADE\" ORDER BY ID");
    qint64 cells = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // A cell counts when it is a non-zero number or present text. No grid column is zero or
        // NULL, so a full scan gives 25 per row.
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER:
                    cells += sqlite3_column_int64(statement, column) != 0;
                    break;
                case SQLITE_FLOAT:
                    cells += sqlite3_column_double(statement, column) != 0;
                    break;
                case SQLITE_TEXT:
                    cells += sqlite3_column_text(statement, column) != nullptr;
                    break;
                default:
                    break;
            }
        }
    }
    // The reset ends the read; the statement itself is finalized when db is destroyed.
    sqlite3_reset(statement);
    const ScrollFigures result{timer.nsecsElapsed() / 1e6, memory.growthMegabytes()};
    if (cells != qint64(kGridRows) * 25) std::fprintf(stderr, "raw scroll read %lld cells\n", cells);
    return result;
}

}  // namespace bench::grid
