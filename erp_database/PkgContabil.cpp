// NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL and NUBRA_FIS.PKG_CONTA_CONTABIL.
//
// An accounting operation that finds inconsistencies adds them to the session with ADICIONA_INCONSISTENCIA
// and then fails; the session's list survives the rollback of that failure (as Oracle package state does),
// so the error handler can write it into INCONSISTENCIA_CONTABILIZACAO with GRAVA_INCONSISTENCIA, show it,
// and reset it with ZERA_INCONSISTENCIA.

#include "Routine.h"
#include "RoutineTransactions.h"
#include "SqlStatement.h"

namespace erp {

namespace {

// ADICIONA_INCONSISTENCIA(codigo_empresa, data, chave, especie, documento, descricao_erro)
QVariant adicionaInconsistencia(RoutineCall& call) {
    const QVariantList& a = call.arguments;
    call.session.pendingInconsistencies.append({a[0], a[1], a[2], a[3], a[4], a[5]});
    return {};
}

QVariant gravaInconsistencia(RoutineCall& call) {
    RoutineUnit unit(call.connection, "grava_inconsistencia");
    for (const PendingInconsistency& item : std::as_const(call.session.pendingInconsistencies)) {
        execute(call.connection,
                QStringLiteral("INSERT INTO \"NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
                               "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {item.companyCode, item.date, item.key, item.species, item.document, item.description});
    }
    unit.commit();
    return {};
}

QVariant zeraInconsistencia(RoutineCall& call) {
    call.session.pendingInconsistencies.clear();
    return {};
}

// 1 when some account names the given one as its parent, else 0 (a leaf, or an unknown code).
QVariant possuiFilhos(RoutineCall& call) {
    return selectValue(call.connection,
                       QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"NUBRA_FIS.CONTA_CONTABIL\" "
                                      "WHERE CODIGO_CONTA_CONTABIL_PAI = ?)"),
                       {call.arguments[0]});
}

}  // namespace

QList<Routine> accountingRoutines() {
    return {
        {"NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA", 6, adicionaInconsistencia},
        {"NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, gravaInconsistencia},
        {"NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, zeraInconsistencia},
        {"NUBRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1, possuiFilhos},
    };
}

}  // namespace erp
