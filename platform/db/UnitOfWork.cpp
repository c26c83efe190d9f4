#include "UnitOfWork.h"

#include "Database.h"
#include "Driver.h"

namespace db {

UnitOfWork::UnitOfWork(TransactionControl& connection, const QString& savepointName, Opening opening)
    : m_connection(connection),
      m_savepoint(savepointName),
      m_joined(connection.inTransaction()),
      m_throughSavepoint(m_joined || opening == Opening::Savepoint) {
    if (m_throughSavepoint)
        m_connection.savepoint(m_savepoint);
    else
        m_connection.beginTransaction();
}

UnitOfWork::UnitOfWork(Database& database, const QString& savepointName, Opening opening)
    : UnitOfWork(database.connection(), savepointName, opening) {}

UnitOfWork::~UnitOfWork() {
    if (!m_open) return;
    try {
        undo();
    } catch (...) {  // nothing more can be done from a destructor
    }
}

void UnitOfWork::commit() {
    // With no transaction left, a statement of the unit ended it and the work is already final or gone.
    if (m_connection.inTransaction()) {
        if (m_throughSavepoint)
            m_connection.releaseSavepoint(m_savepoint);
        else
            m_connection.commit();
    }
    m_open = false;
}

void UnitOfWork::undo() {
    m_open = false;
    if (!m_connection.inTransaction()) return;
    if (m_throughSavepoint) {
        m_connection.rollbackToSavepoint(m_savepoint);
        m_connection.releaseSavepoint(m_savepoint);
    } else {
        m_connection.rollback();
    }
}

}  // namespace db
