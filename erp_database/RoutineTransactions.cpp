/*
 * Implements db::TransactionControl by running plain BEGIN, COMMIT, ROLLBACK and SAVEPOINT
 * statements through execute on the routine's own connection. RoutineUnit builds a db::UnitOfWork
 * over that control, so a routine's changes open and close as one named savepoint.
 */
#include "RoutineTransactions.h"

#include <sqlite3.h>

#include "SqlStatement.h"

namespace erp {

void RoutineTransactions::beginTransaction() {
    execute(m_connection, QStringLiteral("BEGIN"));
}

void RoutineTransactions::commit() {
    execute(m_connection, QStringLiteral("COMMIT"));
}

void RoutineTransactions::rollback() {
    execute(m_connection, QStringLiteral("ROLLBACK"));
}

bool RoutineTransactions::inTransaction() const {
    // SQLite leaves autocommit mode while a transaction is open, including one that an outer
    // SAVEPOINT opened, and the function then returns 0.
    return sqlite3_get_autocommit(m_connection) == 0;
}

void RoutineTransactions::savepoint(const QString& name) {
    execute(m_connection, QStringLiteral("SAVEPOINT \"%1\"").arg(name));
}

void RoutineTransactions::releaseSavepoint(const QString& name) {
    execute(m_connection, QStringLiteral("RELEASE SAVEPOINT \"%1\"").arg(name));
}

void RoutineTransactions::rollbackToSavepoint(const QString& name) {
    execute(m_connection, QStringLiteral("ROLLBACK TO SAVEPOINT \"%1\"").arg(name));
}

// Members are built in declaration order, so m_transactions exists before m_unit takes a reference
// to it; swapping the two fields would break this.
RoutineUnit::RoutineUnit(sqlite3* connection, const char* name)
    : m_transactions(connection),
      m_unit(m_transactions, QString::fromLatin1(name), db::UnitOfWork::Opening::Savepoint) {}

}  // namespace erp
