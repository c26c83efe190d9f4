/*
 * Gives the benchmarks their shared tools: reading the command line, a SQLite connection that ends
 * the process on a failed open, exec, prepare or step, a timer that splits a run into tenths, and
 * a peak-memory probe read from the process's status file. RawDatabase owns its connection and
 * every statement it prepared, and finalizes them before closing. TenthTimer must be told of every
 * step in order, and its figures hold only after the last step. PeakMemory resets the peak when
 * built, so it belongs just before the work it measures.
 */
#include "BenchSupport.h"

#include <malloc.h>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "platform/db/sqlite/SqliteDriver.h"

namespace bench {

namespace {

// Returns the first number after the key's line in /proc/self/status, in the kilobytes the kernel
// reports, e.g. "VmRSS:   12345 kB" gives 12345; it returns 0 when the file can't be opened or the
// key is absent.
qint64 statusKilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Every SQLite failure here ends the whole benchmark with the connection's last error message, so
// callers never check results.
[[noreturn]] void fail(sqlite3* db) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::exit(1);
}

}  // namespace

// The environment's server is read first so that a later "--server" overrides it; a "--server"
// given as the last argument has no value and is kept as a plain argument.
Arguments readArguments(int argc, char** argv) {
    Arguments arguments;
    arguments.server = qEnvironmentVariable("NUBRA_BENCH_SERVER");
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--server") == 0 && i + 1 < argc)
            arguments.server = QString::fromLocal8Bit(argv[++i]);
        else
            arguments.values << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

RawDatabase::RawDatabase(const QString& path, Setup setup) {
    // NOMUTEX drops SQLite's per-connection locking, so each RawDatabase must stay on one thread.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        fail(m_db);
    // AsTheDriver hands the connection to the driver's own set-up in place of the settings below.
    if (setup == Setup::AsTheDriver) {
        db::sqlite::setUpConnection(m_db, {path, {}});
        return;
    }
    // Waits up to 10 s for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 10000);
    exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

RawDatabase::~RawDatabase() {
    // Statements must be finalized before the close, or sqlite3_close returns busy and leaves the
    // connection open.
    for (sqlite3_stmt* statement : std::as_const(m_statements)) sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void RawDatabase::exec(const char* sql) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(m_db);
}

sqlite3_stmt* RawDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // PERSISTENT tells SQLite the statement will be reused many times; it stays in m_statements
    // until the destructor.
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        fail(m_db);
    m_statements.append(statement);
    return statement;
}

void RawDatabase::run(sqlite3_stmt* statement) {
    // Any result other than DONE, a row included, counts as a failure; the reset lets the
    // statement be bound and stepped again.
    if (sqlite3_step(statement) != SQLITE_DONE) fail(m_db);
    sqlite3_reset(statement);
}

void TenthTimer::stepDone(int step) {
    // Marks only at each tenth boundary and at the last step. With 1000 steps a boundary falls
    // every 100; with 1005 it is still every 100, so the 11th mark at 1005 adds its 5 steps to the
    // tenth tenth. Fewer than 10 steps give a boundary of 1, so every step marks.
    if ((step + 1) % std::max(1, m_steps / 10) != 0 && step + 1 != m_steps) return;
    const qint64 now = m_timer.nsecsElapsed();
    if (m_tenths.size() < 10)
        m_tenths.append(now - m_lastMark);
    else
        m_tenths.last() += now - m_lastMark;
    m_lastMark = now;
    // Once the final step is reported, m_total is the run's whole time, which perSecond divides
    // by.
    m_total = now;
}

QList<double> TenthTimer::microsecondsPerStepByTenth() const {
    QList<double> costs;
    // Each tenth is divided by the nominal step count, so a last tenth that absorbed extra steps
    // reads a little higher.
    const double stepsPerTenth = std::max(1, m_steps / 10);
    for (qint64 tenth : m_tenths) costs.append(tenth / 1e3 / stepsPerTenth);
    return costs;
}

QString tenthsText(const QList<double>& microsecondsByTenth, int decimals) {
    QStringList parts;
    for (double tenth : microsecondsByTenth) parts << QString::number(tenth, 'f', decimals);
    // 1.00 means no drift and above 1 means steps grew slower as the run went on; with no tenths
    // the ratio is 0.
    const double drift =
        microsecondsByTenth.isEmpty() ? 0 : microsecondsByTenth.last() / microsecondsByTenth.first();
    return parts.join(u' ') + QStringLiteral("  (last/first %1)").arg(drift, 0, 'f', 2);
}

PeakMemory::PeakMemory() {
    // Memory freed by an earlier run stays resident in the allocator and would hide this run's growth.
    malloc_trim(0);
    // Writing 5 to clear_refs resets the peak resident size (VmHWM) to the present one.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    m_startKilobytes = statusKilobytes("VmRSS:");
}

// Peak since the reset minus the resident size at construction, from kilobytes to megabytes.
double PeakMemory::growthMegabytes() const {
    return (statusKilobytes("VmHWM:") - m_startKilobytes) / 1024.0;
}

}  // namespace bench
