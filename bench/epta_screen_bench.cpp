// Supply files of 1k, 10k and 100k lines imported and then validated through the real detail screen,
// headless (log, grid and bar included), on the demo database with a fleet of 2,000 more plates:
//  - on SQLite, against the same per-line database work run raw on SQLite's C API with the same commit
//    grouping, in the same process (on SQLite alone, and on a connection set up as the driver sets up its
//    own, with the ERP database's built-ins, routines and column checks);
//  - on a PostgreSQL server when one is named (--server URI or NUBRA_BENCH_SERVER), on a server database the
//    ERP's own creation makes with the demo data, against the screen on SQLite.
// Prints lines per second, the ratios, the cost per line in each tenth of the run, the peak memory growth of
// the screen's import and validation (of this process) against the file's size, and the time the screen then
// takes to process the import and to undo it.
//   epta_screen_bench [lines...] [--server URI]
#include <QFile>
#include <cstdio>

#include "BenchSupport.h"
#include "LibrarySession.h"
#include "RawScreenWork.h"
#include "ScreenRun.h"
#include "platform/ui/app/LibraryApplication.h"

using namespace bench;
using namespace bench::screen;

namespace {

QString firstRecord(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readLine()).trimmed();
}

// raw: SQLite alone; checked: SQLite with the ERP database's built-ins, routines and column checks.
void print(const char* what, const Throughput& screen, const Throughput& raw, const Throughput& checked) {
    std::printf("  %-10s screen %8.0f lines/s   raw %8.0f lines/s   screen/raw %.2f\n", what,
                screen.perSecond, raw.perSecond, screen.perSecond / raw.perSecond);
    std::printf("  %-10s %24s raw with the database's checks %8.0f lines/s   screen/that %.2f\n", "", "",
                checked.perSecond, screen.perSecond / checked.perSecond);
    std::printf("  %-10s µs per line by tenth, screen:  %s\n", "",
                qPrintable(tenthsText(screen.microsecondsByTenth, 0)));
    std::printf("  %-10s µs per line by tenth, raw:     %s\n", "",
                qPrintable(tenthsText(raw.microsecondsByTenth, 0)));
    std::printf("  %-10s µs per line by tenth, checked: %s\n", "",
                qPrintable(tenthsText(checked.microsecondsByTenth, 0)));
}

ScreenFigures onSqlite(int lines) {
    LibrarySession session(LibrarySession::Contents::Demo);
    const ScreenFigures screen = measureScreen(session, lines);
    session.database().close();
    using Setup = RawDatabase::Setup;
    const QString sample = firstRecord(screen.file);
    RawScreenWork raw(session.path(), Setup::FileSettings, sample);
    RawScreenWork checked(session.path(), Setup::AsTheDriver, sample);
    session.exec(QStringLiteral(
        "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, CODIGO_EMPRESA, "
        "SITUACAO) VALUES (999999, 1, 'P'), (999998, 1, 'P')"));
    session.database().close();
    const Throughput rawImport = raw.import(999999, lines);
    const Throughput checkedImport = checked.import(999998, lines);
    const Throughput rawValidation = raw.validate(999999, lines);
    const Throughput checkedValidation = checked.validate(999998, lines);
    std::printf("%d lines (file %.1f MB), on SQLite\n", lines, screen.fileMegabytes);
    print("import", screen.import, rawImport, checkedImport);
    print("validation", screen.validation, rawValidation, checkedValidation);
    std::printf("  peak memory growth of import and validation: %.1f MB (target under %.1f MB)\n",
                screen.memoryGrowth, 3 * screen.fileMegabytes + 80);
    std::printf("  processing %.2f s (%.0f lines/s), undo %.2f s (%.0f lines/s)\n", screen.processing,
                lines / screen.processing, screen.undo, lines / screen.undo);
    std::fflush(stdout);
    return screen;
}

void compare(const char* what, const Throughput& server, const Throughput& sqlite) {
    std::printf("  %-10s server %8.0f lines/s   SQLite %8.0f lines/s   server/SQLite %.2f\n", what,
                server.perSecond, sqlite.perSecond, server.perSecond / sqlite.perSecond);
    std::printf("  %-10s µs per line, first and last tenth: server %.0f, %.0f   SQLite %.0f, %.0f\n", "",
                server.microsecondsByTenth.value(0), server.microsecondsByTenth.value(9),
                sqlite.microsecondsByTenth.value(0), sqlite.microsecondsByTenth.value(9));
}

void onServer(const QString& serverUri, int lines, const ScreenFigures& sqlite) {
    LibrarySession session(LibrarySession::Contents::Demo, serverUri);
    const ScreenFigures server = measureScreen(session, lines);
    std::printf("%d lines, the screen on the PostgreSQL server against the screen on SQLite\n", lines);
    compare("import", server.import, sqlite.import);
    compare("validation", server.validation, sqlite.validation);
    std::printf("  peak memory growth of import and validation: server %.1f MB   SQLite %.1f MB\n",
                server.memoryGrowth, sqlite.memoryGrowth);
    std::printf("  processing: server %.2f s   SQLite %.2f s     undo: server %.2f s   SQLite %.2f s\n",
                server.processing, sqlite.processing, server.undo, sqlite.undo);
    std::fflush(stdout);
}

}  // namespace

// Sizes may be given on the command line (epta_screen_bench 10000), as when profiling one of them.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::LibraryApplication app;
    const Arguments arguments = readArguments(argc, argv);
    QList<int> sizes{1000, 10000, 100000};
    if (!arguments.values.isEmpty()) sizes.clear();
    for (const QString& size : arguments.values) sizes << size.toInt();
    for (const int lines : std::as_const(sizes)) {
        const ScreenFigures sqlite = onSqlite(lines);
        if (!arguments.server.isEmpty()) onServer(arguments.server, lines, sqlite);
    }
    return 0;
}
