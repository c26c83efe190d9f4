#pragma once

#include <sqlite3.h>
#include <QHash>

#include "../Driver.h"
#include "../OracleTranslator.h"
#include "SqliteDriver.h"

namespace db::sqlite {

// One SQLite connection speaking the ERP's dialect through the translator.
class SqliteConnection : public DriverConnection {
public:
    SqliteConnection(sqlite3* connection, ConnectionInfo info);
    ~SqliteConnection() override;

    ResultSet execute(const QString& sql, const QList<BoundValue>& params) override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;

    QString userName() const override { return m_info.userName; }

private:
    ResultSet run(const TranslatedStep& step, const QList<BoundValue>& params);
    void runBlock(const QList<TranslatedStep>& steps, const QList<BoundValue>& params);
    void exec(const QString& sqliteSql);
    TranslatedSql translated(const QString& sql);
    sqlite3_stmt* prepared(const QString& sqliteSql);
    sqlite3_stmt* prepareOnce(const QString& sqliteSql, unsigned flags = 0);
    [[noreturn]] void fail() const;

    sqlite3* m_db;
    ConnectionInfo m_info;
    // Update-statement sets run the same few statements over and over; preparing once pays off.
    QHash<QString, sqlite3_stmt*> m_statements;
    // The same statements come back again and again; a statement holding a secret is never kept.
    QHash<QString, TranslatedSql> m_translations;
};

}  // namespace db::sqlite
