#pragma once

#include "Error.h"

namespace db {

// What failed, for code that must react (wait and retry on busy, tell a duplicate from a broken statement)
// without reading the message.
enum class ErrorKind {
    Connection,      // opening, configuring or finding a connection
    ConnectionLost,  // an open connection broke: the server went away or ended the session
    Statement,       // preparing, binding or running a statement (the default)
    Transaction,     // beginning, committing or rolling back, savepoints included
    Constraint,      // the data broke a rule of the schema: key, uniqueness, not null, a check or a trigger's
    Busy,            // another connection holds the lock and did not let go in time
    // The database itself stands in the way of any work, whatever the statement: the user must be told the
    // cause, since trying again with other data cannot help.
    ReadOnly,    // the database may be read but not written (the file, its folder or the connection)
    Full,        // no room left for the write: the disk, or the database's own size limit
    CannotOpen,  // the database file is missing or cannot be opened
};

// A failure reported by the database or by the data-access layer. message() is what the user reads;
// nativeCode(), sqlState(), databaseText() and detail() are what the database itself said (SQLite's
// extended result code, or a server's SQLSTATE, with its own text and detail), zero and empty when the
// layer raised the failure on its own. No error carries a statement's text: a statement may hold a secret
// (the role's password).
class NUBRA_DB_EXPORT DatabaseError : public Error {
public:
    explicit DatabaseError(QString message, ErrorKind kind = ErrorKind::Statement);
    DatabaseError(QString message, ErrorKind kind, int nativeCode, QString databaseText);
    // A server's failure: its SQLSTATE, its message and its detail.
    DatabaseError(QString message, ErrorKind kind, QString sqlState, QString databaseText, QString detail);
    ~DatabaseError() override;

    ErrorKind kind() const { return m_kind; }
    int nativeCode() const { return m_nativeCode; }
    const QString& databaseText() const { return m_databaseText; }
    const QString& sqlState() const { return m_sqlState; }
    const QString& detail() const { return m_detail; }

private:
    ErrorKind m_kind;
    int m_nativeCode = 0;
    QString m_databaseText;
    QString m_sqlState;
    QString m_detail;
};

}  // namespace db
