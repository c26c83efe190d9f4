#pragma once

#include <libpq-fe.h>

#include <QByteArray>
#include <vector>

#include "PgResult.h"

namespace db::postgres {

struct WireParameters;

// Commands sent to the server one after another without waiting for each answer, then answered together:
// one round trip for the lot (libpq's pipeline mode). Once a command fails, the server skips the rest of
// the pipeline: their results say PGRES_PIPELINE_ABORTED. The connection must be idle; it leaves pipeline
// mode when the answers are read.
//
//     Pipeline pipeline(connection);
//     pipeline.command("SAVEPOINT s");
//     pipeline.prepared(name, parameters);
//     const std::vector<PgResult> answers = pipeline.answers();  // one per command, in order
class Pipeline {
public:
    explicit Pipeline(PGconn* connection);
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // A command of no parameters and no rows (transaction control, savepoints).
    void command(const QByteArray& sql);
    // A statement the connection prepared, with its parameters in the server's numbering.
    void prepared(const QByteArray& name, const WireParameters& parameters);
    // Ends the pipeline without waiting: the server runs its commands while the caller goes on, and
    // answers() reads them later. No command may be added after it.
    void sync();
    // Ends the pipeline (unless sync() did), waits for the answers and leaves pipeline mode. Throws
    // DatabaseError when the connection is lost.
    std::vector<PgResult> answers();

private:
    void sent(int accepted);
    void leave();

    PGconn* m_connection;
    int m_commands = 0;
    bool m_synced = false;
};

}  // namespace db::postgres
