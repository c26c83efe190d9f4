// The per-line work of a supply-file import through the data-access layer as a screen uses it, against the
// same work on the database's own client library, in one process, alternating:
//  - each line: the plate-view query, the employee lookup, the insert of the 22-column line (a cached query
//    that keeps every line, applied through its update-statement set), the update of the line's message,
//    through the layer all in one unit of a group commit (a savepoint per line, a commit every 250 ms and at
//    the end);
//  - on SQLite files with the same settings, against SQLite's C API with prepared statements committing on
//    the same schedule (with the file settings alone, and set up as the driver sets up its connections);
//  - on a PostgreSQL server when one is named (--server URI or NUBRA_BENCH_SERVER), against raw libpq
//    running the four statements one round trip at a time, each waited for, committing every 100 lines;
//  - open 100 000 rows of 25 columns of a file and move the cursor through every row, against stepping them
//    raw and reading every column as SQLite holds it.
// Prints lines per second, the ratio layer/raw, the cost per line in each tenth of the run and the growth of
// peak memory (of this process: the server's own memory is not in it).
//   import_bench [lines | scroll] [--server URI]
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchSupport.h"
#include "GridScroll.h"
#include "ImportTables.h"
#include "LayerImport.h"
#include "RawServer.h"
#include "RawServerImport.h"
#include "RawSqliteImport.h"
#include "ServerDatabase.h"
#include "platform/db/postgres/PostgresDriver.h"
#include "platform/db/sqlite/SqliteDriver.h"

using namespace bench;
using namespace bench::import;

namespace {

// Every run on SQLite starts from its own copy of the same file.
class SqliteFiles {
public:
    SqliteFiles() : m_model(m_dir.filePath(QStringLiteral("model.sqlite"))) { createSqliteTables(m_model); }
    QString fresh() {
        const QString path = m_dir.filePath(QStringLiteral("run%1.sqlite").arg(++m_runs));
        QFile::copy(m_model, path);
        return path;
    }

private:
    QTemporaryDir m_dir;
    QString m_model;
    int m_runs = 0;
};

void printTenths(const char* what, const ImportFigures& figures) {
    std::printf("  us/line by tenth, %-8s %s\n", what,
                qPrintable(tenthsText(figures.lines.microsecondsByTenth, 1)));
}

// Alternating: the raw runs go first at 10k lines and after the layer at the other sizes.
bool rawFirst(int lines) {
    return lines == 10000;
}

void onSqlite(const QList<int>& sizes) {
    std::printf(
        "import on SQLite, per line: plate view, employee lookup, 22-column insert through the cached "
        "query,\n"
        "message update; a savepoint per line, a commit every 250 ms (WAL, synchronous FULL)\n");
    SqliteFiles files;
    for (const int lines : sizes) {
        using Setup = RawDatabase::Setup;
        ImportFigures layer, raw, checked;
        if (rawFirst(lines)) {
            raw = rawSqliteImport(files.fresh(), lines, Setup::FileSettings);
            checked = rawSqliteImport(files.fresh(), lines, Setup::AsTheDriver);
            layer = layerImport(files.fresh(), lines);
        } else {
            layer = layerImport(files.fresh(), lines);
            raw = rawSqliteImport(files.fresh(), lines, Setup::FileSettings);
            checked = rawSqliteImport(files.fresh(), lines, Setup::AsTheDriver);
        }
        std::printf(
            "%6d lines: layer %7.0f lines/s, raw %7.0f lines/s (layer/raw %.2f), raw with the database's "
            "checks %7.0f lines/s (layer/checked %.2f)\n",
            lines, layer.lines.perSecond, raw.lines.perSecond, layer.lines.perSecond / raw.lines.perSecond,
            checked.lines.perSecond, layer.lines.perSecond / checked.lines.perSecond);
        printTenths("layer:", layer);
        printTenths("raw:", raw);
        printTenths("checked:", checked);
        std::printf("  peak memory growth: layer %.1f MB, raw %.1f MB, checked %.1f MB\n", layer.memoryGrowth,
                    raw.memoryGrowth, checked.memoryGrowth);
        std::fflush(stdout);
    }
}

void onServer(const QString& serverUri, const QList<int>& sizes) {
    std::printf(
        "import on the PostgreSQL server, the same four statements per line: the layer as above, raw libpq\n"
        "one round trip per statement, each waited for, no savepoints, a commit every 100 lines\n");
    const ServerDatabase database(serverUri);
    RawServer tables(database.uri());
    createServerTables(tables);
    const auto checked = [&](const char* what, int lines, const ImportFigures& figures) {
        if (checkedServerLines(tables) != lines) std::fprintf(stderr, "%s did not store every line\n", what);
        return figures;
    };
    const auto layerRun = [&](int lines, Lookups lookups = Lookups::PerLine) {
        emptyServerLines(tables);
        return checked("the layer", lines, layerImport(database.uri(), lines, lookups));
    };
    const auto rawRun = [&](int lines) {
        emptyServerLines(tables);
        return checked("raw libpq", lines, rawServerImport(database.uri(), lines));
    };
    for (const int lines : sizes) {
        ImportFigures layer, raw;
        if (rawFirst(lines)) {
            raw = rawRun(lines);
            layer = layerRun(lines);
        } else {
            layer = layerRun(lines);
            raw = rawRun(lines);
        }
        std::printf("%6d lines: layer %7.0f lines/s, raw libpq %7.0f lines/s (layer/raw %.2f)\n", lines,
                    layer.lines.perSecond, raw.lines.perSecond, layer.lines.perSecond / raw.lines.perSecond);
        printTenths("layer:", layer);
        printTenths("raw:", raw);
        std::printf("  peak memory growth: layer %.1f MB, raw %.1f MB\n", layer.memoryGrowth,
                    raw.memoryGrowth);
        // As the integration's screens import: registers read once, inserts sent on with the next statement.
        const ImportFigures once = layerRun(lines, Lookups::OncePerImport);
        std::printf("  the layer with the registers read once per import: %7.0f lines/s (against raw %.2f)\n",
                    once.lines.perSecond, once.lines.perSecond / raw.lines.perSecond);
        printTenths("layer, registers once:", once);
        std::fflush(stdout);
    }
}

void scroll() {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.sqlite"));
    grid::createGrid(path);
    const grid::ScrollFigures raw = grid::rawScroll(path);
    const grid::ScrollFigures layer = grid::layerScroll(path);
    std::printf(
        "open and scroll %d x 25: layer %.0f ms, raw %.0f ms, layer/raw time %.2fx; "
        "peak memory growth: layer %.1f MB, raw %.1f MB\n",
        grid::kGridRows, layer.milliseconds, raw.milliseconds, layer.milliseconds / raw.milliseconds,
        layer.memoryGrowth, raw.memoryGrowth);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    db::sqlite::registerDriver();
    db::postgres::registerDriver();
    const Arguments arguments = readArguments(argc, argv);
    // An argument runs one part alone, for a profiler: the import at that number of lines, or "scroll".
    const QString only = arguments.values.value(0);
    const QList<int> sizes = only.isEmpty()                    ? QList<int>{1000, 10000, 100000}
                             : only == QLatin1String("scroll") ? QList<int>{}
                                                               : QList<int>{only.toInt()};
    if (!sizes.isEmpty()) onSqlite(sizes);
    if (!sizes.isEmpty() && !arguments.server.isEmpty()) onServer(arguments.server, sizes);
    if (only.isEmpty() || only == QLatin1String("scroll")) scroll();
    return 0;
}
