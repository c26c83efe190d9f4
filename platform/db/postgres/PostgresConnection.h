#pragma once

#include <libpq-fe.h>

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "../DatabaseError.h"
#include "../TranslatingConnection.h"
#include "Pipeline.h"
#include "PostgresTypes.h"
#include "WireParameters.h"

namespace db::postgres {

// One connection to a PostgreSQL server speaking the ERP's dialect through the translator.
//
// As in the ERP's database, a statement that fails inside a transaction undoes only itself: the driver runs
// each statement of an open transaction inside a savepoint of its own, where the server would otherwise
// abort the whole transaction. A savepoint asked for with no transaction open begins one that ends with it
// (released: committed; rolled back to and released: nothing done), which is what the embedded database
// makes of such a savepoint.
//
// On a server every command waited for costs a round trip, so a transaction's savepoint commands are held
// and go with the next statement, commit or rollback, and a statement goes together with its savepoint and
// the savepoint's release: one round trip per statement of a transaction, as outside one. With writes
// deferred, a record's change (applyRowChange) of a transaction is held too, so the writes of many units go
// to the server at once without waiting, and are answered with the next statement or commit, so the server
// runs them while the caller goes on. A held
// command that fails is reported by the command it went with (or the one after), and the whole transaction
// is rolled back: what ran after it is gone with it.
class PostgresConnection : public TranslatingConnection {
public:
    // Takes the connection, open and set up, with its server's orafce types.
    PostgresConnection(PGconn* connection, OrafceTypes orafce, QString userName);
    ~PostgresConnection() override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;

    QString userName() const override { return m_userName; }
    void setWritesDeferred(bool deferred) override;

private:
    // A statement prepared on the server, with the types the server gave its parameters and its columns.
    struct Prepared {
        QByteArray name;
        QList<Oid> parameterTypes;
        QList<ColumnInfo> columns;
        bool changesRows = false;  // an insert, update or delete of no RETURNING
    };
    // A command waiting to go with the next one sent: a transaction or savepoint command, or (isWrite) a
    // deferred record's change of a prepared statement (sql is then the statement's name), which fails with
    // whenNoRowChanged if it changes no row.
    struct HeldCommand {
        QByteArray sql;
        WireParameters parameters;
        bool isWrite = false;
        QString whenNoRowChanged;
    };

    ResultSet runStep(const TranslatedStep& step, const QList<BoundValue>& params) override;
    QList<ResultSet> runStepRepeatedly(const TranslatedStep& step, const QList<BoundValue>& params,
                                       int times) override;
    void runRowChange(const TranslatedStep& step, const QList<BoundValue>& params,
                      const QString& whenNoRowChanged) override;
    void deferRowChange(const Prepared& statement, const TranslatedStep& step,
                        const QList<BoundValue>& params, const QString& whenNoRowChanged);
    QList<ResultSet> runPipelined(const Prepared& statement, const TranslatedStep& step,
                                  const QList<BoundValue>& params, int times);
    ResultSet runFirstTime(const TranslatedStep& step, const QList<BoundValue>& params);
    void undoStatementWithNextCommand();
    ResultSet runPrepared(const TranslatedStep& step, const QList<BoundValue>& params);
    WireParameters wireParameters(const Prepared& statement, const TranslatedStep& step,
                                  const QList<BoundValue>& params) const;
    Prepared prepared(const TranslatedStep& step, const QList<BoundValue>& params);
    Prepared prepare(const TranslatedStep& step, const QList<Oid>& declaredTypes);
    // Runs a command of no parameters and no rows (transaction control, settings) after the held ones.
    void control(const QByteArray& sql, ErrorKind during = ErrorKind::Transaction);
    void hold(const QByteArray& command);
    // Sends the held commands, then `commands`, in one pipeline; returns the answers to `commands`.
    std::vector<PgResult> sendAfterHeld(const std::function<void(Pipeline&)>& commands);
    // Adds the held commands to the open pipeline (opening one).
    void sendHeld();
    // Sends the held commands on without waiting for their answers, which are read with the next command's.
    void sendHeldOn();
    static void send(Pipeline& pipeline, const std::vector<HeldCommand>& held);
    // Throws the first failure among held commands' answers, with the transaction rolled back.
    void checkHeldAnswers(const std::vector<HeldCommand>& held, const std::vector<PgResult>& answers);
    void forgetSavepoints();
    [[noreturn]] void fail(const PGresult* result, ErrorKind during = ErrorKind::Statement) const;

    PGconn* m_connection;
    OrafceTypes m_orafce;
    QString m_userName;
    // Update-statement sets run the same few statements over and over; preparing once pays off.
    QHash<QString, Prepared> m_statements;
    int m_lastStatement = 0;
    // The savepoints open in the transaction, oldest first; when the oldest began the transaction, releasing
    // it commits.
    QStringList m_openSavepoints;
    // Commands of the open transaction not sent yet, in order.
    std::vector<HeldCommand> m_held;
    // The pipeline of commands sent whose answers are not read yet (sendHeldOn), and those commands.
    std::optional<Pipeline> m_pipeline;
    std::vector<HeldCommand> m_sent;
    bool m_writesDeferred = false;
    bool m_savepointBeganTransaction = false;
};

}  // namespace db::postgres
