/*
 * Runs the database package that processes an import or undoes it, inside an ImportTransaction
 * that has already checked the stored situation. Inside that transaction it counts the import's
 * lines and booked lines. When the counts show the work is already done, it skips the package and
 * only saves the new situation. Named fault points follow the writes and the commit, and the
 * outcome reports whether the package ran.
 */
#include "ImportProcessing.h"

#include "EptaStatements.h"
#include "ImportTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/FaultPoint.h"
#include "platform/db/Query.h"

namespace epta {

namespace {

struct LineCounts {
    int lines = 0;
    int booked = 0;  // lines holding a requisition
};

void prepare(db::Query& query, db::Database& database, const QStringList& sql, const QVariant& importId) {
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
    query.paramByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).setValue(importId, db::ParamType::Number);
}

LineCounts countLines(db::Database& database, const QVariant& importId) {
    db::Query counts;
    prepare(counts, database, sql::contagemLinhas(), importId);
    counts.open();
    // Column 0 is the count of lines and column 1 the count of booked lines.
    return {counts.field(0).asInteger(), counts.field(1).asInteger()};
}

// The work is done already when every line is booked (processing) or none is (undo).
bool workAlreadyDone(const LineCounts& counts, ProcessingKind kind) {
    // An import with no lines never counts as done, so the package still runs for it. With 5 lines
    // and 5 booked, Process is already done; with 0 booked, Undo is.
    if (counts.lines == 0) return false;
    return kind == ProcessingKind::Process ? counts.booked == counts.lines : counts.booked == 0;
}

}  // namespace

ProcessingOutcome processImport(db::Database& database, const QVariant& importId, ProcessingKind kind,
                                const std::function<void(Situacao)>& saveSituation) {
    const bool processing = kind == ProcessingKind::Process;
    // Processing expects the import to be Importado and undoing expects Processado. A stale screen
    // therefore throws ImportChanged here, before anything is written.
    ImportTransaction write(database, importId, processing ? Situacao::Importado : Situacao::Processado);
    // The counts are read after the check and inside the same transaction, so they see the state
    // the check guarded.
    const bool repairing = workAlreadyDone(countLines(database, importId), kind);
    if (!repairing) {
        db::Query package;
        prepare(package, database,
                sql::pacoteImportacao(processing ? "PROCESSAR_IMPORTACAO" : "DESFAZER_IMPORTACAO"), importId);
        package.execSql();
    }
    // The situation is saved before the commit, so it commits or rolls back together with the
    // package's work.
    saveSituation(processing ? Situacao::Processado : Situacao::Cancelado);
    db::faultPoint(processing ? "processing-written" : "undo-written");
    write.commit();
    db::faultPoint(processing ? "processing-committed" : "undo-committed");
    return repairing ? ProcessingOutcome::Repaired : ProcessingOutcome::Done;
}

}  // namespace epta
