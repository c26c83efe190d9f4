/*
 * Wraps one prepared SQLite statement, which binds its parameters, steps through its rows and
 * turns every step failure into a db::DatabaseError. execute and selectValue each build a
 * statement that lasts only for the call. StatementCache keeps statements keyed by their SQL text
 * and rebinds them on each use.
 */
#include "SqlStatement.h"

#include <sqlite3.h>

#include "platform/db/sqlite/SqliteError_p.h"
#include "platform/db/sqlite/SqliteValues_p.h"

namespace erp {

SqlStatement::SqlStatement(sqlite3* connection, const QString& sql, const QVariantList& parameters)
    : m_connection(connection), m_statement(db::sqlite::prepareStatement(connection, sql.toUtf8())) {
    // Text that holds no statement yields no prepared statement and is refused here rather than
    // failing later at step.
    if (!m_statement) throw db::DatabaseError(QStringLiteral("Empty SQL statement"));
    bind(parameters);
}

SqlStatement::~SqlStatement() = default;

void SqlStatement::bind(const QVariantList& parameters) {
    // SQLite numbers its parameters from 1, so list index 0 binds ?1.
    for (int i = 0; i < parameters.size(); ++i)
        db::sqlite::bindValue(m_statement.get(), i + 1, parameters[i]);
}

void SqlStatement::rebind(const QVariantList& parameters) {
    // The reset's code repeats the last step's error, which that step has already thrown.
    sqlite3_reset(m_statement.get());
    // Clearing the old values first means a shorter list leaves the remaining placeholders null
    // instead of carrying over the previous call's values.
    sqlite3_clear_bindings(m_statement.get());
    bind(parameters);
}

bool SqlStatement::next() {
    const int rc = sqlite3_step(m_statement.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw db::sqlite::lastError(m_connection, db::ErrorKind::Statement);
}

QVariant SqlStatement::value(int column) const {
    return db::sqlite::storedValue(sqlite3_column_value(m_statement.get(), column));
}

void SqlStatement::runToEnd() {
    while (next()) {
    }
}

QVariant SqlStatement::firstValue() {
    // With no rows the result is a null QVariant, the same as a NULL in the first column, so
    // callers cannot tell the two apart.
    return next() ? value(0) : QVariant();
}

SqlStatement& StatementCache::operator()(const QString& sql, const QVariantList& parameters) {
    // operator[] inserts an empty pointer for new SQL text, so the first call prepares the
    // statement. Each later call with the same text resets that same statement, which ends any
    // rows still being read from it.
    auto& statement = m_statements[sql];
    if (statement)
        statement->rebind(parameters);
    else
        statement = std::make_unique<SqlStatement>(m_connection, sql, parameters);
    return *statement;
}

void execute(sqlite3* connection, const QString& sql, const QVariantList& parameters) {
    SqlStatement(connection, sql, parameters).runToEnd();
}

QVariant selectValue(sqlite3* connection, const QString& sql, const QVariantList& parameters) {
    return SqlStatement(connection, sql, parameters).firstValue();
}

void executeScript(sqlite3* connection, const QString& script) {
    // sqlite3_exec runs the script's statements in order and stops at the first failure; the
    // statements before it stay applied.
    if (sqlite3_exec(connection, script.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw db::sqlite::lastError(connection, db::ErrorKind::Statement);
}

}  // namespace erp
