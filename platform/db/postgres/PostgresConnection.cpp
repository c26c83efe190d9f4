#include "PostgresConnection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QScopeGuard>

#include "../ParameterValues.h"
#include "../SqlTokenizer.h"
#include "../ValueRules.h"
#include "PgResult.h"
#include "Pipeline.h"
#include "PostgresDialect.h"
#include "PostgresError.h"
#include "PostgresValues.h"
#include "ResultBuilder.h"
#include "WireParameters.h"

using namespace Qt::Literals::StringLiterals;

namespace db::postgres {

namespace {

constexpr int kStatementCacheLimit = 64;
// Held answers stay small (a few dozen bytes each), so a pipeline of this many never fills the socket's
// buffers while the server answers what the driver has not read yet.
constexpr size_t kHeldCommandsLimit = 100;
const PostgresDialect kDialect;
// The savepoint each statement of an open transaction runs in; a statement never runs inside another's.
// Its commands are written once: they run around every statement of a transaction.
const QByteArray kOpenStatement = "SAVEPOINT nubra_statement";
const QByteArray kReleaseStatement = "RELEASE SAVEPOINT nubra_statement";
const QByteArray kUndoStatement = "ROLLBACK TO SAVEPOINT nubra_statement";
// The server could not type a parameter from the statement alone (a bare :P in a select list), or typed it
// after its neighbour where the layer knows better (:FIM + 0.99999 taken for a number beside a date).
bool typesLeftToTheLayer(const DatabaseError& error) {
    static const QStringList states = {u"42P18"_s, u"42883"_s, u"42804"_s, u"42725"_s};
    return states.contains(error.sqlState());
}

QByteArray savepointCommand(const char* command, const QString& name) {
    return QByteArray(command) + ' ' + quoted(name, u'"').toUtf8();
}

// The server folds unquoted names to small letters where Oracle folds them to capitals: a column named in
// small letters only was named without quotes, and the ERP's screens know it by its capitals.
QString columnName(const char* serverName) {
    const QString name = QString::fromUtf8(serverName);
    return name == name.toLower() ? name.toUpper() : name;
}

// The statement's first word (INSERT, SELECT, ...), in capitals; empty for a text of no statement.
QString verbOf(const QString& sql) {
    const QList<SqlToken> tokens = SqlTokenizer::tokenize(sql);
    const qsizetype first = nextSignificant(tokens, 0);
    return first < tokens.size() ? tokens[first].text.toUpper() : QString();
}

}  // namespace

PostgresConnection::PostgresConnection(PGconn* connection, OrafceTypes orafce, QString userName)
    : TranslatingConnection(kDialect),
      m_connection(connection),
      m_orafce(orafce),
      m_userName(std::move(userName)) {}

PostgresConnection::~PostgresConnection() {
    m_pipeline.reset();  // left while the connection is still there
    PQfinish(m_connection);
}

void PostgresConnection::fail(const PGresult* result, ErrorKind during) const {
    throw resultError(result, m_connection, during);
}

void PostgresConnection::control(const QByteArray& sql, ErrorKind during) {
    const std::vector<PgResult> answers =
        sendAfterHeld([&sql](Pipeline& pipeline) { pipeline.command(sql); });
    if (PQresultStatus(answers[0].get()) != PGRES_COMMAND_OK) fail(answers[0].get(), during);
}

void PostgresConnection::send(Pipeline& pipeline, const std::vector<HeldCommand>& held) {
    for (const HeldCommand& command : held) {
        if (command.isWrite)
            pipeline.prepared(command.sql, command.parameters);
        else
            pipeline.command(command.sql);
    }
}

void PostgresConnection::hold(const QByteArray& command) {
    m_held.push_back({command, {}, false, {}});
}

std::vector<PgResult> PostgresConnection::sendAfterHeld(const std::function<void(Pipeline&)>& commands) {
    // Whatever happens, the pipeline ends here with every answer read or read away.
    const auto closed = qScopeGuard([this] {
        m_pipeline.reset();
        m_sent.clear();
    });
    sendHeld();
    commands(*m_pipeline);
    const std::vector<HeldCommand> sent = std::exchange(m_sent, {});
    std::vector<PgResult> answers = m_pipeline->answers();
    checkHeldAnswers(sent, answers);
    answers.erase(answers.begin(), answers.begin() + qsizetype(sent.size()));
    return answers;
}

void PostgresConnection::sendHeld() {
    if (!m_pipeline) m_pipeline.emplace(m_connection);
    send(*m_pipeline, m_held);
    m_sent.insert(m_sent.end(), std::make_move_iterator(m_held.begin()),
                  std::make_move_iterator(m_held.end()));
    m_held.clear();
}

// The server runs the writes while the caller goes on with the next units. Their answers wait on the
// server's side, at most a pipeline's worth, so it never stops on a client that is not reading.
void PostgresConnection::sendHeldOn() {
    sendHeld();
    m_pipeline->flush();
    if (m_sent.size() >= kHeldCommandsLimit) sendAfterHeld([](Pipeline&) {});
}

// A held command that failed ends the transaction: a deferred write's failure is known only after the
// statements that followed it, which cannot be kept without it.
void PostgresConnection::checkHeldAnswers(const std::vector<HeldCommand>& held,
                                          const std::vector<PgResult>& answers) {
    for (size_t command = 0; command < held.size(); ++command) {
        PGresult* answer = answers[command].get();
        const bool failed = PQresultStatus(answer) != PGRES_COMMAND_OK;
        const bool changedNoRow = !failed && held[command].isWrite && qstrcmp(PQcmdTuples(answer), "0") == 0;
        if (!failed && !changedNoRow) continue;
        const DatabaseError error = failed ? resultError(answer, m_connection, ErrorKind::Statement)
                                           : DatabaseError(held[command].whenNoRowChanged);
        if (PQstatus(m_connection) == CONNECTION_OK) PQclear(PQexec(m_connection, "ROLLBACK"));
        forgetSavepoints();
        m_held.clear();  // what was held after it belonged to the same transaction
        throw error;
    }
}

ResultSet PostgresConnection::runStep(const TranslatedStep& step, const QList<BoundValue>& params) {
    if (!inTransaction()) return runPrepared(step, params);
    const auto known = m_statements.constFind(step.sql);
    if (known == m_statements.constEnd()) return runFirstTime(step, params);
    return runPipelined(*known, step, params, 1).first();
}

// The first run prepares the statement as any statement's first run does; the others go in one round trip.
QList<ResultSet> PostgresConnection::runStepRepeatedly(const TranslatedStep& step,
                                                       const QList<BoundValue>& params, int times) {
    QList<ResultSet> results;
    if (times <= 0) return results;
    results.append(runStep(step, params));
    const auto known = m_statements.constFind(step.sql);
    if (known == m_statements.constEnd())  // a statement holding a secret is never kept
        return results + TranslatingConnection::runStepRepeatedly(step, params, times - 1);
    return results + runPipelined(*known, step, params, times - 1);
}

// The held commands and the runs, each inside a transaction in its statement savepoint (the savepoint, the
// statement, its release): one round trip. The first run that fails is reported, undone alone.
QList<ResultSet> PostgresConnection::runPipelined(const Prepared& statement, const TranslatedStep& step,
                                                  const QList<BoundValue>& params, int times) {
    const WireParameters wire = wireParameters(statement, step, params);
    const bool inStatementSavepoints = inTransaction();
    std::vector<std::unique_ptr<ResultBuilder>> runs;
    for (int run = 0; run < times; ++run) runs.push_back(std::make_unique<ResultBuilder>(statement.columns));
    const std::vector<PgResult> answers = sendAfterHeld([&](Pipeline& pipeline) {
        for (const std::unique_ptr<ResultBuilder>& run : runs) {
            if (inStatementSavepoints) pipeline.command(kOpenStatement);
            pipeline.prepared(statement.name, wire, run->rowReader());
            if (inStatementSavepoints) pipeline.command(kReleaseStatement);
        }
    });
    const size_t answersPerRun = inStatementSavepoints ? 3 : 1;
    QList<ResultSet> results;
    for (size_t run = 0; run < runs.size(); ++run) {
        const size_t first = run * answersPerRun;
        if (inStatementSavepoints && PQresultStatus(answers[first].get()) != PGRES_COMMAND_OK)
            fail(answers[first].get());
        try {
            results.append(
                runs[run]->finish(answers[first + (inStatementSavepoints ? 1 : 0)].get(), m_connection));
        } catch (const DatabaseError&) {
            if (inStatementSavepoints) undoStatementWithNextCommand();
            throw;
        }
    }
    return results;
}

void PostgresConnection::runRowChange(const TranslatedStep& step, const QList<BoundValue>& params,
                                      const QString& whenNoRowChanged) {
    const auto known = m_statements.constFind(step.sql);
    if (m_writesDeferred && inTransaction() && known != m_statements.constEnd() && known->changesRows)
        return deferRowChange(*known, step, params, whenNoRowChanged);
    TranslatingConnection::runRowChange(step, params, whenNoRowChanged);
}

// A write whose answer is not waited for: it goes at once, and its answer (its failure) with the next
// command's.
void PostgresConnection::deferRowChange(const Prepared& statement, const TranslatedStep& step,
                                        const QList<BoundValue>& params, const QString& whenNoRowChanged) {
    m_held.push_back({statement.name, wireParameters(statement, step, params), true, whenNoRowChanged});
    sendHeldOn();
}

// A statement not prepared yet is prepared inside its savepoint, since a statement the server cannot
// prepare aborts the transaction as one that fails to run does.
ResultSet PostgresConnection::runFirstTime(const TranslatedStep& step, const QList<BoundValue>& params) {
    control(kOpenStatement, ErrorKind::Statement);
    try {
        ResultSet result = runPrepared(step, params);
        hold(kReleaseStatement);
        return result;
    } catch (const DatabaseError&) {
        undoStatementWithNextCommand();
        throw;
    }
}

// The statement's own failure is the one to report; the transaction goes on without the statement, undone
// as the next command goes to the server.
void PostgresConnection::undoStatementWithNextCommand() {
    if (PQstatus(m_connection) != CONNECTION_OK) return;
    hold(kUndoStatement);
    hold(kReleaseStatement);
}

WireParameters PostgresConnection::wireParameters(const Prepared& statement, const TranslatedStep& step,
                                                  const QList<BoundValue>& params) const {
    ParameterValues values(params);
    WireParameters wire;
    for (qsizetype position = 0; position < step.parameters.size(); ++position) {
        const BoundValue& param = values.at(position, step.parameters[position]);
        wire.add(wireValue(param.value, param.type, statement.parameterTypes.value(position), m_orafce));
    }
    wire.seal();
    return wire;
}

ResultSet PostgresConnection::runPrepared(const TranslatedStep& step, const QList<BoundValue>& params) {
    const Prepared statement = prepared(step, params);
    const WireParameters wire = wireParameters(statement, step, params);
    ResultBuilder result(statement.columns);
    Pipeline pipeline(m_connection);
    pipeline.prepared(statement.name, wire, result.rowReader());
    return result.finish(pipeline.answers()[0].get(), m_connection);
}

PostgresConnection::Prepared PostgresConnection::prepared(const TranslatedStep& step,
                                                          const QList<BoundValue>& params) {
    if (const auto cached = m_statements.constFind(step.sql); cached != m_statements.constEnd())
        return *cached;
    if (m_statements.size() >= kStatementCacheLimit) {
        control("DEALLOCATE ALL", ErrorKind::Statement);
        m_statements.clear();
    }
    Prepared statement;
    try {
        statement = prepare(step, {});
    } catch (const DatabaseError& error) {
        if (!typesLeftToTheLayer(error)) throw;
        // Typed by the layer instead: a null of no declared type as a text, as the server takes a bare
        // literal. A statement that fails this way too reports its own error.
        if (PQtransactionStatus(m_connection) == PQTRANS_INERROR) control(kUndoStatement);
        ParameterValues values(params);
        QList<Oid> declared;
        for (qsizetype position = 0; position < step.parameters.size(); ++position) {
            const BoundValue& param = values.at(position, step.parameters[position]);
            const ParamType type = param.type != ParamType::Unknown ? param.type
                                   : isEmptyValue(param.value)      ? ParamType::Text
                                                                    : typeOf(param.value);
            declared.append(typeOfParameter(type));
        }
        statement = prepare(step, declared);
    }
    if (!step.secret) m_statements.insert(step.sql, statement);
    return statement;
}

PostgresConnection::Prepared PostgresConnection::prepare(const TranslatedStep& step,
                                                         const QList<Oid>& declaredTypes) {
    Prepared statement;
    // A statement holding a secret goes as the unnamed statement, which the next one replaces.
    if (!step.secret) statement.name = "nubra_" + QByteArray::number(++m_lastStatement);
    const auto count = static_cast<int>(step.parameters.size());
    const PgResult parsed(PQprepare(m_connection, statement.name.constData(), step.sql.toUtf8().constData(),
                                    count, declaredTypes.isEmpty() ? nullptr : declaredTypes.constData()));
    if (PQresultStatus(parsed.get()) != PGRES_COMMAND_OK) fail(parsed.get());
    const PgResult described(PQdescribePrepared(m_connection, statement.name.constData()));
    if (PQresultStatus(described.get()) != PGRES_COMMAND_OK) fail(described.get());
    for (int index = 0; index < PQnparams(described.get()); ++index)
        statement.parameterTypes.append(PQparamtype(described.get(), index));
    for (int column = 0; column < PQnfields(described.get()); ++column) {
        statement.columns.append({columnName(PQfname(described.get(), column)),
                                  kindOfType(PQftype(described.get(), column), m_orafce)});
    }
    const QString verb = verbOf(step.sql);
    statement.changesRows =
        statement.columns.isEmpty() && (verb == u"INSERT" || verb == u"UPDATE" || verb == u"DELETE");
    return statement;
}

void PostgresConnection::beginTransaction() {
    if (inTransaction())
        throw DatabaseError(QStringLiteral("A transaction is already active"), ErrorKind::Transaction);
    control("BEGIN");
    forgetSavepoints();
}

// As in the ERP's database, committing when a block's COMMIT already ended the transaction does nothing.
void PostgresConnection::commit() {
    forgetSavepoints();
    if (!inTransaction()) return;
    // A held change that found no row fails only in its answer: the server would commit what followed it.
    const auto isWrite = [](const HeldCommand& command) { return command.isWrite; };
    if (std::any_of(m_sent.cbegin(), m_sent.cend(), isWrite)) sendAfterHeld([](Pipeline&) {});
    control("COMMIT");
}

void PostgresConnection::setWritesDeferred(bool deferred) {
    m_writesDeferred = deferred;
}

void PostgresConnection::rollback() {
    forgetSavepoints();
    m_held.clear();
    m_sent.clear();
    m_pipeline.reset();  // whatever its answers say, the transaction goes
    if (inTransaction()) control("ROLLBACK");
}

bool PostgresConnection::inTransaction() const {
    if (m_pipeline) return true;  // writes are sent on only inside a transaction
    const PGTransactionStatusType status = PQtransactionStatus(m_connection);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void PostgresConnection::forgetSavepoints() {
    m_openSavepoints.clear();
    m_savepointBeganTransaction = false;
}

void PostgresConnection::savepoint(const QString& name) {
    if (!inTransaction()) {
        control("BEGIN");
        forgetSavepoints();
        m_savepointBeganTransaction = true;
    }
    hold(savepointCommand("SAVEPOINT", name));
    m_openSavepoints.append(name);
}

void PostgresConnection::releaseSavepoint(const QString& name) {
    const qsizetype position = m_openSavepoints.lastIndexOf(name);
    if (position == 0 && m_savepointBeganTransaction) return commit();
    hold(savepointCommand("RELEASE SAVEPOINT", name));
    if (position >= 0) m_openSavepoints.resize(position);
}

void PostgresConnection::rollbackToSavepoint(const QString& name) {
    hold(savepointCommand("ROLLBACK TO SAVEPOINT", name));
}

}  // namespace db::postgres
