#pragma once

#include <libpq-fe.h>

#include <QHash>
#include <QString>

#include "../DatabaseError.h"
#include "../TranslatingConnection.h"
#include "PostgresTypes.h"

namespace db::postgres {

// One connection to a PostgreSQL server speaking the ERP's dialect through the translator.
//
// As in the ERP's database, a statement that fails inside a transaction undoes only itself: the driver runs
// each statement of an open transaction inside a savepoint of its own, where the server would otherwise
// abort the whole transaction. A savepoint asked for with no transaction open begins one that ends with it
// (released: committed; rolled back to and released: nothing done), which is what the embedded database
// makes of such a savepoint.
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
    ResultSet runPrepared(const TranslatedStep& step, const QList<BoundValue>& params);
    Prepared prepared(const TranslatedStep& step, const QList<BoundValue>& params);
    Prepared prepare(const TranslatedStep& step, const QList<Oid>& declaredTypes);
    // Runs a statement of no parameters and no rows (transaction control, settings).
    void control(const QByteArray& sql, ErrorKind during = ErrorKind::Transaction);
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
    bool m_savepointBeganTransaction = false;
};

}  // namespace db::postgres
