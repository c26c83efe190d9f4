#include "ImportTransaction.h"

#include "EptaStatements.h"
#include "platform/db/Database.h"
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
    stored.open();
    if (stored.isEmpty()) throw ImportChanged(true);
    if (situacaoDe(stored.field(0).asString()) != expected) throw ImportChanged(false);
}

}  // namespace epta
