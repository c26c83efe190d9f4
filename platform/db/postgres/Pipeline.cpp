#include "Pipeline.h"

#include "PostgresError.h"
#include "WireParameters.h"

namespace db::postgres {

Pipeline::Pipeline(PGconn* connection) : m_connection(connection) {
    if (!PQenterPipelineMode(m_connection)) throw resultError(nullptr, m_connection, ErrorKind::Connection);
}

Pipeline::~Pipeline() {
    leave();
}

void Pipeline::command(const QByteArray& sql) {
    sent(PQsendQueryParams(m_connection, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0));
}

void Pipeline::prepared(const QByteArray& name, const WireParameters& parameters, RowReader rows) {
    sent(PQsendQueryPrepared(m_connection, name.constData(), parameters.count(), parameters.pointers.data(),
                             parameters.lengths.data(), parameters.formats.data(), 0),
         std::move(rows));
}

void Pipeline::sent(int accepted, RowReader rows) {
    if (!accepted) throw resultError(nullptr, m_connection, ErrorKind::Connection);
    m_rowReaders.push_back(std::move(rows));
}

void Pipeline::flush() {
    if (PQflush(m_connection) != 0) throw resultError(nullptr, m_connection, ErrorKind::Connection);
}

std::vector<PgResult> Pipeline::answers() {
    if (!PQpipelineSync(m_connection)) throw resultError(nullptr, m_connection, ErrorKind::Connection);
    m_synced = true;
    std::vector<PgResult> answers;
    answers.reserve(m_rowReaders.size());
    // Each command's answer is followed by a null; the pipeline's end is the sync's own result.
    for (const RowReader& rows : m_rowReaders) {
        PgResult answer = this->answer(rows);
        if (!answer || PQstatus(m_connection) == CONNECTION_BAD)
            throw resultError(answer.get(), m_connection, ErrorKind::Connection);
        while (PGresult* more = PQgetResult(m_connection)) PQclear(more);
        answers.push_back(std::move(answer));
    }
    const PgResult end(PQgetResult(m_connection));
    if (!end || PQresultStatus(end.get()) != PGRES_PIPELINE_SYNC)
        throw resultError(end.get(), m_connection, ErrorKind::Connection);
    leave();  // the caller may answer with a command of its own (a rollback)
    return answers;
}

// Single-row mode is asked for when the command's answer comes up, before its first result is read. An
// aborted pipeline has no rows to give, and libpq refuses the mode there.
PgResult Pipeline::answer(const RowReader& rows) {
    if (rows) PQsetSingleRowMode(m_connection);
    PgResult result(PQgetResult(m_connection));
    while (rows && result && PQresultStatus(result.get()) == PGRES_SINGLE_TUPLE) {
        rows(result.get());
        result.reset(PQgetResult(m_connection));
    }
    return result;
}

// What was left unanswered (the pipeline given up halfway) is read away up to its end, so the connection
// can leave the mode; a lost connection has nothing left to read.
void Pipeline::leave() {
    if (PQexitPipelineMode(m_connection) || PQstatus(m_connection) != CONNECTION_OK) return;
    if (!m_synced && !PQpipelineSync(m_connection)) return;
    while (PQstatus(m_connection) == CONNECTION_OK) {
        const PgResult result(PQgetResult(m_connection));
        if (result && PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) break;
    }
    PQexitPipelineMode(m_connection);
}

}  // namespace db::postgres
