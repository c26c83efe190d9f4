#pragma once

#include <QString>

#include "DbExport.h"
#include "TransactionControl.h"

namespace db {

class Database;

// A piece of work that is all or nothing: undone when the guard goes out of scope without commit().
// With no transaction open the guard begins one, and commits or rolls back that transaction. Inside the
// caller's transaction it joins with a savepoint of its own (commit releases it; undoing rolls back to it
// and releases it), so code that did not begin the transaction never commits or rolls back the caller's.
//
//     db::UnitOfWork unit(database, QStringLiteral("store_line"));  // or a connection
//     storeLine(line);  // throws: the line's statements are undone when `unit` goes
//     unit.commit();
//
// A statement that ended the whole transaction itself (a trigger raising with ROLLBACK, a full disk, an
// anonymous block's COMMIT) leaves nothing to commit or undo: the guard then does nothing, so what the
// caller sees is that statement's own error, not a complaint about a savepoint that is gone.
// The connection (the database component) must outlive the guard.
class NUBRA_DB_EXPORT UnitOfWork {
public:
    // How the guard opens a transaction when none is open.
    enum class Opening {
        Transaction,  // begins one: on SQLite it holds the write lock from the start
        // Its savepoint, which SQLite makes a transaction of its own that takes the write lock only when
        // the unit writes: for work that may only read (an anonymous block setting the session's company),
        // and for a stored routine, where a ROLLBACK would abort the very statement that called it.
        Savepoint,
    };

    // The savepoint's name is one of the code's own few names, never outside input: the driver keeps
    // each name's statements prepared.
    UnitOfWork(TransactionControl& connection, const QString& savepointName,
               Opening opening = Opening::Transaction);
    // On the database component's connection (opened first when it has none).
    UnitOfWork(Database& database, const QString& savepointName, Opening opening = Opening::Transaction);
    // Undoes the unit unless it was committed. A failure to undo is not reported: the error that ended
    // the unit is the one to report.
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    // Makes the unit's work part of the caller's transaction, or final when the guard began the
    // transaction. When this throws, the unit is still open and is undone with the guard.
    void commit();
    // Whether the guard joined a transaction the caller had begun.
    bool joined() const { return m_joined; }

private:
    void undo();

    TransactionControl& m_connection;
    QString m_savepoint;
    bool m_joined;
    bool m_throughSavepoint;  // ends with the savepoint, not with the transaction
    bool m_open = true;
};

}  // namespace db
