#pragma once

#include <QString>

#include "DbExport.h"

namespace db {

// What a unit of work needs of a connection: its transaction and named savepoints. A driver's connection
// is one; so is the embedded ERP database's raw connection, on which its stored routines run. Every
// failure throws DatabaseError.
class NUBRA_DB_EXPORT TransactionControl {
public:
    virtual ~TransactionControl() = default;

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Named savepoints, so a unit of work can be undone whole inside a transaction.
    virtual void savepoint(const QString& name) = 0;
    virtual void releaseSavepoint(const QString& name) = 0;
    virtual void rollbackToSavepoint(const QString& name) = 0;
};

}  // namespace db
