#pragma once

#include <libpq-fe.h>

#include <QByteArray>
#include <functional>
#include <vector>

#include "PgResult.h"

namespace db::postgres {

struct WireParameters;

// Commands sent to the server one after another without waiting for each answer, then answered together:
// one round trip for the lot (libpq's pipeline mode). Once a command fails, the server skips the rest of
// the pipeline: their results say PGRES_PIPELINE_ABORTED. The connection must be idle; it leaves pipeline
// mode when the answers are read.
//
// A statement given a row reader has its rows handed to it one at a time as they arrive (libpq's
// single-row mode), each freed once read; its answer is then the result that ends its rows (no rows, the
// command's status) or its failure. So a large result never waits whole in libpq's memory beside what the
// caller makes of it.
//
//     Pipeline pipeline(connection);
//     pipeline.command("SAVEPOINT s");
//     pipeline.prepared(name, parameters);
//     const std::vector<PgResult> answers = pipeline.answers();  // one per command, in order
class Pipeline {
public:
    // Reads one row of a statement's answer: row 0 of a result of one row.
    using RowReader = std::function<void(const PGresult* row)>;

    explicit Pipeline(PGconn* connection);
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // A command of no parameters and no rows (transaction control, savepoints).
    void command(const QByteArray& sql);
    // A statement the connection prepared, with its parameters in the server's numbering; its rows go to
    // `rows` when given.
    void prepared(const QByteArray& name, const WireParameters& parameters, RowReader rows = {});
    // Sends the commands added so far without ending the pipeline: the server runs them while the caller
    // goes on, and answers() reads their answers with the rest.
    void flush();
    // Ends the pipeline, waits for the answers and leaves pipeline mode. Throws DatabaseError when the
    // connection is lost, and what a row reader throws.
    std::vector<PgResult> answers();

private:
    void sent(int accepted, RowReader rows = {});
    PgResult answer(const RowReader& rows);
    void leave();

    PGconn* m_connection;
    // One per command sent, in order: empty for a command whose answer is read whole.
    std::vector<RowReader> m_rowReaders;
    bool m_synced = false;
};

}  // namespace db::postgres
