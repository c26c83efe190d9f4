// What the benchmarks share: their command line, a small owner of SQLite handles for the raw side, the cost
// of a run per tenth, and the growth of the process's peak memory.
#pragma once

#include <sqlite3.h>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

// A benchmark's command line: its own arguments, and the PostgreSQL server it measures as well, named by
// "--server URI" or else by the environment's NUBRA_BENCH_SERVER (the superuser's connection URI of any
// database of the server, which needs a template database nubra_template with orafce: tools/test-postgres.sh
// makes such a server, make bench starts one). Without a server only the SQLite parts run.
struct Arguments {
    QStringList values;
    QString server;
};
Arguments readArguments(int argc, char** argv);

// A raw SQLite connection with the driver's file settings (write-ahead log, synchronous FULL), and its
// prepared statements, finalized with it. Set up as the driver sets up its own connections, it also carries
// the ERP database's built-ins, routines and column checks: the same database work without the layer.
class RawDatabase {
public:
    enum class Setup { FileSettings, AsTheDriver };
    explicit RawDatabase(const QString& path, Setup setup = Setup::FileSettings);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    sqlite3* handle() const { return m_db; }
    void exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql);  // owned by this object
    void run(sqlite3_stmt* statement);       // steps a statement that returns no rows, then resets it

private:
    sqlite3* m_db = nullptr;
    QList<sqlite3_stmt*> m_statements;
};

// Steps per second over a run, and the cost of a step in each tenth of it.
struct Throughput {
    double perSecond = 0;
    QList<double> microsecondsByTenth;
};

// The tenths' costs in a row, then how the last compares with the first.
QString tenthsText(const QList<double>& microsecondsByTenth, int decimals);

// Times a run of n steps and keeps the time of each tenth.
class TenthTimer {
public:
    explicit TenthTimer(int steps) : m_steps(steps) { m_timer.start(); }
    void stepDone(int step);  // 0-based; call after every step
    double perSecond() const { return m_steps * 1e9 / static_cast<double>(m_total); }
    QList<double> microsecondsPerStepByTenth() const;
    Throughput throughput() const { return {perSecond(), microsecondsPerStepByTenth()}; }

private:
    int m_steps;
    QElapsedTimer m_timer;
    qint64 m_lastMark = 0;
    qint64 m_total = 0;
    QList<qint64> m_tenths;
};

// Peak resident memory growth from the moment of construction (Linux: the peak is reset first).
class PeakMemory {
public:
    PeakMemory();
    double growthMegabytes() const;

private:
    qint64 m_startKilobytes;
};

}  // namespace bench
