#pragma once

#include <libpq-fe.h>

#include <QHash>
#include <QString>

#include "../DatabaseError.h"
#include "../TranslatingConnection.h"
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
// the savepoint's release: one round trip per statement of a transaction, as outside one. A held command
// that fails is reported by the command it went with.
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

private:
    // A statement prepared on the server, with the types the server gave its parameters and its columns.
    struct Prepared {
        QByteArray name;
        QList<Oid> parameterTypes;
        QList<ColumnInfo> columns;
    };

    ResultSet runStep(const TranslatedStep& step, const QList<BoundValue>& params) override;
    ResultSet runPipelined(const Prepared& statement, const TranslatedStep& step,
                           const QList<BoundValue>& params);
    ResultSet runFirstTime(const TranslatedStep& step, const QList<BoundValue>& params);
    void undoStatementWithNextCommand();
    ResultSet runPrepared(const TranslatedStep& step, const QList<BoundValue>& params);
    WireParameters wireParameters(const Prepared& statement, const TranslatedStep& step,
                                  const QList<BoundValue>& params) const;
    ResultSet resultSet(const Prepared& statement, PGresult* result) const;
    Prepared prepared(const TranslatedStep& step, const QList<BoundValue>& params);
    Prepared prepare(const TranslatedStep& step, const QList<Oid>& declaredTypes);
    // Runs a command of no parameters and no rows (transaction control, settings) after the held ones.
    void control(const QByteArray& sql, ErrorKind during = ErrorKind::Transaction);
    void sendHeld(ErrorKind during);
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
    QList<QByteArray> m_held;
    bool m_savepointBeganTransaction = false;
};

}  // namespace db::postgres
