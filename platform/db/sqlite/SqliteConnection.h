#pragma once

#include <QHash>

#include "../Driver.h"
#include "../OracleTranslator.h"
#include "SqliteDriver.h"
#include "StatementHandle.h"

namespace db::sqlite {

// One SQLite connection speaking the ERP's dialect through the translator.
class SqliteConnection : public DriverConnection {
public:
    SqliteConnection(sqlite3* connection, ConnectionInfo info);
    ~SqliteConnection() override;

    ResultSet execute(const QString& sql, const QList<BoundValue>& params) override;
    ResultSet select(const QString& sql, const QList<BoundValue>& params) override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;

    QString userName() const override { return m_info.userName; }

private:
    // A prepared statement with its parameters' names, read from SQLite once, and its columns once they
    // are known from the declared types alone (valid until SQLite prepares it again for a schema change).
    struct Prepared {
        SharedStatement statement;
        QStringList parameterNames;
        QList<ColumnInfo> columns{};
        int describedAtReprepare = -1;  // SQLite's count of new preparations when columns were kept
    };
    QList<ColumnInfo> columnsOf(const QString& sqliteSql, const Prepared& prepared, bool keep);
    enum class Dates { AsDateTimes, AsDayNumbers };
    ResultSet runStatement(const QString& sql, const QList<BoundValue>& params, Dates dates);
    ResultSet run(const TranslatedStep& step, const QList<BoundValue>& params,
                  Dates dates = Dates::AsDateTimes);
    void runBlock(const QList<TranslatedStep>& steps, const QList<BoundValue>& params);
    void control(const QString& sqliteSql);
    void control(sqlite3_stmt* statement);
    // The three statements of a savepoint's name, prepared on its first use.
    struct SavepointStatements {
        SharedStatement open, release, rollbackTo;
    };
    const SavepointStatements& savepointStatements(const QString& name);
    TranslatedSql translated(const QString& sql);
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
    // The same statements come back again and again; a statement holding a secret is never kept.
    QHash<QString, TranslatedSql> m_translations;
};

}  // namespace db::sqlite
