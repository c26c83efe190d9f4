// The error dialog's handling of the online accounting's errors: instead of a message, the inconsistencies
// the failed posting found are recorded, shown and cleared.

#include "U_Erro.h"
#include "boundary/U_Datamodule_Library.h"
#include "platform/db/Query.h"

namespace {

void executeBlock(const QString& block) {
    db::Query query;
    query.setDatabaseName(kDataBaseName);
    query.setSql(block);
    query.execSql();
}

// Resets the package's list and empties the table, so the next failure shows only its own inconsistencies.
void clearInconsistencies() {
    executeBlock(
        QStringLiteral("BEGIN"
                       "  NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                       "  DELETE NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
                       "END;"));
}

}  // namespace

void TF_Erro::ProcessAccountingInconsistencies() {
    executeBlock(
        QStringLiteral("BEGIN"
                       "  NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
                       "END;"));
    try {
        ShowInconsistencyReport();
    } catch (...) {
        clearInconsistencies();
        throw;
    }
    clearInconsistencies();
}

void TF_Erro::ShowInconsistencyReport() {
    // The report window of the inconsistencies is not part of the library yet: they are recorded and
    // cleared without being shown.
}
