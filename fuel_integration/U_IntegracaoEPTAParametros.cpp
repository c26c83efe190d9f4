// The parameter row and the product mapping of the integration's main screen.
#include <QPushButton>

#include "EptaLookup.h"
#include "EptaStatements.h"
#include "U_IntegracaoEPTA.h"
#include "boundary/SharedRoutines.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/data/DataEdit.h"
#include "platform/ui/data/GridColumn.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

// Table that the material name is read from, in the qualified form BuscaValor takes.
constexpr const char* kMaterial = "NUBRA_MAT.MATERIAL";
// Extra condition passed to BuscaValor, so only materials whose SITUACAO is 'D' give back a name;
// any other material reads as not found.
constexpr const char* kAvailable = "SITUACAO = 'D'";

// A typed code that is no number names no material; a database with number semantics would refuse it in
// the comparison (invalid number) instead of finding nothing.
QVariant availableMaterialName(const QVariant& code) {
    bool isNumber = false;
    // Surrounding spaces are trimmed first, so " 12 " parses and goes to the lookup, while "12a"
    // fails and returns a null QVariant, which both callers treat as "no such material".
    code.toString().trimmed().toDouble(&isNumber);
    if (!isNumber) return {};
    return BuscaValor(QLatin1String(kMaterial), QStringLiteral("NOME"), QStringLiteral("CODIGO_MATERIAL"),
                      code, QLatin1String(kAvailable));
}

}  // namespace

// Keeps the panel in step with the parameter row's state. Editable edits take the form's Base
// colour and read-only ones its Button colour. The lookup button is enabled only while editing,
// and the save button reads IDS_Gravar while editing and IDS_Editar otherwise.
void TF_IntegracaoEPTA::habilitarEdicaoParametros(bool on) {
    for (ui::DataEdit* edit : {edtTipoMovimentacaoREQ, edtCaminhoArquivo}) {
        edit->setReadOnly(!on);
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, palette().color(on ? QPalette::Base : QPalette::Button));
        edit->setPalette(colours);
    }
    btnTipoMovimentacaoREQ->setEnabled(on);
    btnGravarConfiguracao->setText(saveButtonCaption(on));
}

// A row that opens already in editing opens with the panel editable; otherwise it opens read-only.
void TF_IntegracaoEPTA::qryParametrosAfterOpen(db::Query& DataSet) {
    habilitarEdicaoParametros(DataSet.isEditing());
}

// Scrolling only refreshes the caption and leaves the read-only state of the edits as it was.
void TF_IntegracaoEPTA::qryParametrosAfterScroll(db::Query& DataSet) {
    btnGravarConfiguracao->setText(saveButtonCaption(DataSet.isEditing()));
}

// A new parameter row takes its key from the sequence NUBRA_FRO.SQ_PARAMETRO_EPTA.
void TF_IntegracaoEPTA::qryParametrosAfterInsert(db::Query& DataSet) {
    DataSet.fieldByName(QStringLiteral("ID_PARAMETRO_EPTA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("NUBRA_FRO.SQ_PARAMETRO_EPTA")));
}

void TF_IntegracaoEPTA::qryParametrosAfterPost(db::Query& DataSet) {
    applyAtOnce(DataSet);
}

void TF_IntegracaoEPTA::btnGravarConfiguracaoClick() {
    // What is still typed in a control goes into its field first.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    // The plate row is posted before the parameter row. If its BeforePost check aborts, the
    // exception leaves this handler before qryParametros is touched, and both rows stay in
    // editing.
    if (qryParametroPlaca.isEditing()) qryParametroPlaca.post();
    // One button toggles between the two states: the first press puts the row in editing and opens
    // the panel, the next press posts it and locks the panel again.
    if (!qryParametros.isEditing()) {
        qryParametros.edit();  // an empty parameter table gets its row inserted
        habilitarEdicaoParametros(true);
    } else {
        qryParametros.post();
        habilitarEdicaoParametros(false);
    }
}

void TF_IntegracaoEPTA::btnTipoMovimentacaoREQClick() {
    // Does nothing while the panel is read-only, because habilitarEdicaoParametros(false) disables
    // the button.
    if (!btnTipoMovimentacaoREQ->isEnabled()) return;
    edtTipoMovimentacaoREQ->setFocus();
    const QVariant codigo = epta::lookUp(epta::sql::tiposMovimentacao());
    // A null result from the lookup leaves the row unchanged.
    if (codigo.isNull()) return;
    if (!qryParametros.isEditing()) qryParametros.edit();
    qryParametros.fieldByName(QStringLiteral("CODIGO_TIPO_MOVIMENTACAO_REQ")).setAsFloat(codigo.toDouble());
    // Runs the same check as leaving the edit, so the description is filled in or the code is
    // refused.
    edtTipoMovimentacaoREQExit();
}

void TF_IntegracaoEPTA::edtTipoMovimentacaoREQExit() {
    // Outside editing there is nothing to check, since the row holds what was saved.
    if (!qryParametros.isEditing()) return;
    db::Field& descricao = qryParametros.fieldByName(QStringLiteral("DESCRICAO_TIPO_MOVIMENTACAO"));
    const db::Field& codigo = qryParametros.fieldByName(QStringLiteral("CODIGO_TIPO_MOVIMENTACAO_REQ"));
    // A null or 0 code clears the description without any lookup.
    if (codigo.isNull() || codigo.asFloat() == 0) {
        descricao.clear();
        return;
    }
    const QVariant found =
        BuscaValor(QStringLiteral("NUBRA_MAT.TIPO_MOVIMENTACAO"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"), codigo.value());
    // A code with no TIPO_MOVIMENTACAO row is refused; the description keeps its old value.
    if (found.isNull()) {
        ui::messageDlg(texto("IDS_TipoMovimentacaoInvalido"), ui::MessageKind::Warning);
        edtTipoMovimentacaoREQ->setFocus();
        throw ui::SilentAbort();  // the code stays as typed, the focus comes back to it
    }
    descricao.setValue(found);
}

void TF_IntegracaoEPTA::cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesButtonClick() {
    const QVariant codigo = epta::lookUp(epta::sql::materiaisDisponiveis());
    if (codigo.isNull()) return;
    if (!qryDeParaProdutos.isEditing()) qryDeParaProdutos.edit();
    // The chosen code is written and its name fetched again with the 'D' condition, so the
    // description comes from the same filter as the cell check.
    qryDeParaProdutos.fieldByName(QStringLiteral("CODIGO_MATERIAL_PARA")).setAsFloat(codigo.toDouble());
    qryDeParaProdutos.fieldByName(QStringLiteral("DESCRICAO_MATERIAL_PARA"))
        .setValue(availableMaterialName(codigo));
    // Posted straight away, so the mapping reaches qryDeParaProdutosAfterPost without the user
    // leaving the row.
    qryDeParaProdutos.post();
}

void TF_IntegracaoEPTA::cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesValidate(
    ui::CellValidation& Value) {
    db::Field& descricao = qryDeParaProdutos.fieldByName(QStringLiteral("DESCRICAO_MATERIAL_PARA"));
    if (Value.value.isNull()) {  // the mapping is emptied when the row is posted
        descricao.clear();
        return;
    }
    const QVariant nome = availableMaterialName(Value.value);
    // A non-numeric text or an unavailable material is refused, and the description is left
    // unchanged.
    if (nome.isNull()) {
        Value.reject(texto("IDS_MaterialNaoLocalizado"));
        return;
    }
    descricao.setValue(nome);
    // Asks the grid to post the row once the cell is accepted, matching the button path above.
    Value.postRow = true;
}

void TF_IntegracaoEPTA::qryDeParaProdutosAfterPost(db::Query& DataSet) {
    applyAtOnce(DataSet);
}
