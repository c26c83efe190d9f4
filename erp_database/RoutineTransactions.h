#pragma once

#include "platform/db/TransactionControl.h"
#include "platform/db/UnitOfWork.h"

struct sqlite3;

namespace erp {

// The transaction and savepoints of the raw connection a stored routine runs on, for a db::UnitOfWork.
// The connection must outlive the object.
class RoutineTransactions : public db::TransactionControl {
public:
    explicit RoutineTransactions(sqlite3* connection) : m_connection(connection) {}

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;

private:
    sqlite3* m_connection;
};

// A routine's work as one unit, all or nothing inside or outside the caller's transaction; undone unless
// committed. A routine runs inside the statement that called it, where a ROLLBACK would abort that very
// statement, so the unit opens with its savepoint even when no transaction is open.
//
//     erp::RoutineUnit unit(call.connection, "grava_inconsistencia");
//     ...
//     unit.commit();
class RoutineUnit {
public:
    RoutineUnit(sqlite3* connection, const char* name);
    void commit() { m_unit.commit(); }

private:
    RoutineTransactions m_transactions;
    db::UnitOfWork m_unit;
};

}  // namespace erp
