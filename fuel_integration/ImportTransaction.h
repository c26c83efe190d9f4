#pragma once

#include <QVariant>
#include <exception>

#include "Situacao.h"
#include "platform/db/UnitOfWork.h"

namespace db {
class Database;
}

namespace epta {

// Another workstation stands in the way of a write: it moved the import on or deleted it since this one read
// it, or it is writing the import now and did not let go within the database's bounded lock wait. Nothing
// was written.
class ImportChanged : public std::exception {
public:
    enum class Reason { Moved, Removed, BeingWritten };
    explicit ImportChanged(Reason reason) : m_reason(reason) {}
    const char* what() const noexcept override { return "import changed by another workstation"; }
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// One write of a run on an import (importing, validating, processing, undoing, deleting), all or nothing:
// a transaction of its own that first checks the import's stored situation against the one the run was
// started for. No other workstation's commit fits between the check and the writes: on the file the
// transaction holds the database's write lock from its start, on a server the check locks the header's row.
//
//     epta::ImportTransaction write(database, key, epta::Situacao::Importado);  // or ImportChanged
//     runThePackage();
//     saveTheHeader();
//     write.commit();  // not committed: everything is undone when `write` goes
//
// The database must outlive the transaction.
class ImportTransaction {
public:
    ImportTransaction(db::Database& database, const QVariant& importId, Situacao expected);
    void commit() { m_unit.commit(); }

    // The check alone, inside a transaction the caller holds: throws ImportChanged unless the import is
    // stored in the situation `expected` and no other workstation is writing it.
    static void requireSituation(db::Database& database, const QVariant& importId, Situacao expected);

private:
    db::UnitOfWork m_unit;
};

}  // namespace epta
