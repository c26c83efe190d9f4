/*
 * Opens a unit of work named import_run and checks the import's stored situation before any write.
 * Because the constructor throws when the check fails, a caller holding an ImportTransaction knows
 * the import was as expected. requireSituation can also run alone inside a transaction the caller
 * already holds.
 */
#include "ImportTransaction.h"

#include "EptaStatements.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace epta {

namespace {
const QString kRunSavepoint = QStringLiteral("import_run");
}  // namespace

ImportTransaction::ImportTransaction(db::Database& database, const QVariant& importId, Situacao expected)
    : m_unit(database, kRunSavepoint) {
    requireSituation(database, importId, expected);
}

void ImportTransaction::requireSituation(db::Database& database, const QVariant& importId,
                                         Situacao expected) {
    db::Query stored;
    stored.setDatabaseName(database.databaseName());
    stored.setSql(sql::situacaoParaGravar());
    stored.paramByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).setValue(importId, db::ParamType::Number);
    try {
        stored.open();
    } catch (const db::DatabaseError& error) {
        // On a server the check waits for another workstation's write of the import, up to the lock wait.
        if (error.kind() == db::ErrorKind::Busy) throw ImportChanged(ImportChanged::Reason::BeingWritten);
        throw;
    }
    if (stored.isEmpty()) throw ImportChanged(ImportChanged::Reason::Removed);
    // A letter that names no situation gives no value, which never equals `expected`, so it counts
    // as Moved.
    if (situacaoDe(stored.field(0).asString()) != expected) throw ImportChanged(ImportChanged::Reason::Moved);
}

}  // namespace epta
