#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <unordered_map>

#include "platform/db/sqlite/StatementHandle_p.h"

namespace erp {

// One prepared statement on a raw SQLite connection, for the database's own routines and its creation.
// Values are bound and read as the driver binds and reads them (platform/db/sqlite/SqliteValues_p.h); every
// failure throws db::DatabaseError with SQLite's message, and the statement is finalized whatever fails.
class SqlStatement {
public:
    SqlStatement(sqlite3* connection, const QString& sql, const QVariantList& parameters = {});
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool next();                       // steps to the next row; false when there is none
    QVariant value(int column) const;  // null, qlonglong, double, QString or QByteArray
    void runToEnd();
    QVariant firstValue();  // the first column of the next row; null when there is none

    // Makes the statement ready to run again from its start, with these parameters.
    void rebind(const QVariantList& parameters);

private:
    void bind(const QVariantList& parameters);

    sqlite3* m_connection;
    db::sqlite::StatementHandle m_statement;
};

// The statements a routine repeats, each prepared the first time it is asked for and run again after that: a
// routine that works line by line would otherwise prepare the same statements once per line, which took
// two thirds of processing an import. Statements are finalized with the cache.
class StatementCache {
public:
    explicit StatementCache(sqlite3* connection) : m_connection(connection) {}
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The statement of sql, bound to parameters and ready for its first row. It stays valid until the
    // same text is asked for again.
    SqlStatement& operator()(const QString& sql, const QVariantList& parameters = {});

private:
    sqlite3* m_connection;
    std::unordered_map<QString, std::unique_ptr<SqlStatement>> m_statements;
};

// Runs a statement to its end.
void execute(sqlite3* connection, const QString& sql, const QVariantList& parameters = {});
// The first column of the first row; null when there is no row.
QVariant selectValue(sqlite3* connection, const QString& sql, const QVariantList& parameters = {});
// Runs a script of several statements without parameters.
void executeScript(sqlite3* connection, const QString& script);

}  // namespace erp
