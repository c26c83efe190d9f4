#pragma once

#include <libpq-fe.h>

#include <QHash>
#include <QString>
#include <functional>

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
// deferred, an insert of a transaction is held too, so the inserts of many units go together with the next
// statement or commit. A held command that fails is reported by the command it went with, and the whole
// transaction is rolled back: what ran after it in the pipeline is gone with it.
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
        bool isInsert = false;  // an insert of no RETURNING: one row or a failure
    };
    // A command waiting to go with the next one sent: a transaction or savepoint command, or a deferred
    // write of a prepared statement (sql is then the statement's name).
    struct HeldCommand {
        QByteArray sql;
        WireParameters parameters;
        bool isWrite = false;
    };

    ResultSet runStep(const TranslatedStep& step, const QList<BoundValue>& params) override;
    ResultSet deferInsert(const Prepared& statement, const TranslatedStep& step,
                          const QList<BoundValue>& params);
    ResultSet runPipelined(const Prepared& statement, const TranslatedStep& step,
                           const QList<BoundValue>& params);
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
    bool m_writesDeferred = false;
    bool m_savepointBeganTransaction = false;
};

}  // namespace db::postgres
