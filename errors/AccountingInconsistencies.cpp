// The error dialog's handling of the online accounting's errors: instead of a message, the inconsistencies
// the failed posting found are recorded, shown and cleared.

#include "U_Erro.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "boundary/U_Datamodule_Library.h"
#include "framework/forms/FormLifecycle.h"
#include "platform/db/Query.h"
#include "platform/ui/app/Desktop.h"

namespace {

void executeBlock(const QString& block) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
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

// An accounting error for which the database recorded nothing would otherwise vanish without a word: the
// user gets its message as for any other error.
void TF_Erro::ProcessAccountingInconsistencies(const QString& message) {
    executeBlock(
        QStringLiteral("BEGIN"
                       "  NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
                       "END;"));
    bool shown = false;
    try {
        shown = ShowInconsistencyReport();
    } catch (...) {
        clearInconsistencies();
        throw;
    }
    clearInconsistencies();
    if (!shown) TranslateMessage(message);
}

bool TF_Erro::ShowInconsistencyReport() {
    const forms::FormPtr<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia =
        forms::CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
    db::Query& inconsistencias = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    inconsistencias.close();
    inconsistencias.open();
    if (inconsistencias.isEmpty()) return false;
    ui::desktop().showModal(*F_ProcessarContabilizacaoInconsistencia);
    return true;
}
