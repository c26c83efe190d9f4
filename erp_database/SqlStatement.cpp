#include "SqlStatement.h"

#include <sqlite3.h>

#include "platform/db/sqlite/SqliteError.h"
#include "platform/db/sqlite/SqliteValues.h"

namespace erp {

SqlStatement::SqlStatement(sqlite3* connection, const QString& sql, const QVariantList& parameters)
    : m_connection(connection), m_statement(db::sqlite::prepareStatement(connection, sql.toUtf8())) {
    if (!m_statement) throw db::DatabaseError(QStringLiteral("Empty SQL statement"));
    for (int i = 0; i < parameters.size(); ++i)
        db::sqlite::bindValue(m_statement.get(), i + 1, parameters[i]);
}

SqlStatement::~SqlStatement() = default;

bool SqlStatement::next() {
    const int rc = sqlite3_step(m_statement.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw db::sqlite::lastError(m_connection, db::ErrorKind::Statement);
}

QVariant SqlStatement::value(int column) const {
    return db::sqlite::storedValue(sqlite3_column_value(m_statement.get(), column));
}

void execute(sqlite3* connection, const QString& sql, const QVariantList& parameters) {
    SqlStatement statement(connection, sql, parameters);
    while (statement.next()) {
    }
}

QVariant selectValue(sqlite3* connection, const QString& sql, const QVariantList& parameters) {
    SqlStatement statement(connection, sql, parameters);
    return statement.next() ? statement.value(0) : QVariant();
}

void executeScript(sqlite3* connection, const QString& script) {
    if (sqlite3_exec(connection, script.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw db::sqlite::lastError(connection, db::ErrorKind::Statement);
}

}  // namespace erp
