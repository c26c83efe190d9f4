#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/db/sqlite/StatementHandle.h"

namespace erp {

// One prepared statement on a raw SQLite connection, for the database's own routines and its creation.
// Values are bound and read as the driver binds and reads them (platform/db/sqlite/SqliteValues.h); every
// failure throws db::DatabaseError with SQLite's message, and the statement is finalized whatever fails.
class SqlStatement {
public:
    SqlStatement(sqlite3* connection, const QString& sql, const QVariantList& parameters = {});
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool next();                       // steps to the next row; false when there is none
    QVariant value(int column) const;  // null, qlonglong, double, QString or QByteArray

private:
    sqlite3* m_connection;
    db::sqlite::StatementHandle m_statement;
};

// Runs a statement to its end.
void execute(sqlite3* connection, const QString& sql, const QVariantList& parameters = {});
// The first column of the first row; null when there is no row.
QVariant selectValue(sqlite3* connection, const QString& sql, const QVariantList& parameters = {});
// Runs a script of several statements without parameters.
void executeScript(sqlite3* connection, const QString& script);

}  // namespace erp
