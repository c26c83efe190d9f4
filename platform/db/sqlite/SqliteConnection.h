#pragma once

#include <QHash>

#include "../TranslatingConnection.h"
#include "ColumnKinds.h"
#include "SqliteDriver.h"
#include "StatementHandle_p.h"

namespace db::sqlite {

// One SQLite connection speaking the ERP's dialect through the translator.
class SqliteConnection : public TranslatingConnection {
public:
    SqliteConnection(sqlite3* connection, ConnectionInfo info);
    ~SqliteConnection() override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;

    QString userName() const override { return m_info.userName; }

private:
    // A prepared statement with its parameters' names, read from SQLite once, and its columns as far as the
    // statement tells them (valid until SQLite prepares it again for a schema change).
    struct Prepared {
        SharedStatement statement;
        QStringList parameterNames;
        StatementColumns columns{};
        int describedAtReprepare = -1;  // SQLite's count of new preparations when columns were kept
        bool changesTables = false;  // creates or alters a table: the column limits are made again after it
    };
    QList<ColumnInfo> columnsOf(const QString& sqliteSql, const Prepared& prepared, bool keep);
    ResultSet runStep(const TranslatedStep& step, const QList<BoundValue>& params) override;
    void control(const QString& sqliteSql);
    void control(sqlite3_stmt* statement);
    // The three statements of a savepoint's name, prepared on its first use.
    struct SavepointStatements {
        SharedStatement open, release, rollbackTo;
    };
    const SavepointStatements& savepointStatements(const QString& name);
    Prepared prepared(const QString& sqliteSql);
    [[nodiscard]] StatementHandle prepareOnce(const QString& sqliteSql, unsigned flags = 0);
    // Whether the text from begin to end holds anything but blanks and comments.
    bool holdsStatement(const char* begin, const char* end) const;
    [[noreturn]] void fail() const;

    sqlite3* m_db;
    ConnectionInfo m_info;
    // Update-statement sets run the same few statements over and over; preparing once pays off.
    QHash<QString, Prepared> m_statements;
    // BEGIN, COMMIT and ROLLBACK, and the savepoints of the code's own few names by name: prepared once,
    // kept for the connection's life.
    QHash<QString, SharedStatement> m_controls;
    QHash<QString, SavepointStatements> m_savepoints;
};

}  // namespace db::sqlite
