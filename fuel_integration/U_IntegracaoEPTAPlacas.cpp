// The plate parameters of the integration's main screen: per vehicle plate, the material, account, cost
// object and target vehicle.
#include "EptaLookup.h"
#include "EptaStatements.h"
#include "U_IntegracaoEPTA.h"
#include "boundary/SharedRoutines.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/data/GridColumn.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

// The vehicle whose plate, spaces left out on both sides, is the typed one.
std::optional<QVariantMap> vehicleOfPlate(const QVariant& typed, bool includeWrittenOff) {
    // SubstituiTexto replaces " " with nothing, and the result is sent as the text parameter
    // NUMERO_PLACA.
    const QString plate = SubstituiTexto(typed.toString(), QStringLiteral(" "), QString());
    // firstRow gives std::nullopt when the statement returns no row; includeWrittenOff is passed
    // through to the statement builder.
    return epta::firstRow(epta::sql::veiculoPorPlaca(includeWrittenOff),
                          {{QStringLiteral("NUMERO_PLACA"), plate, db::ParamType::Text}});
}

// Same parsing as the cell checks need: " 42 " becomes 42.0, while "4x" or an empty text becomes a
// null QVariant, which callers take as "no lookup".
QVariant asNumber(const QVariant& value) {
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? QVariant(number) : QVariant();
}

}  // namespace

// A new plate row takes its key from the sequence NUBRA_FRO.SQ_PARAMETRO_PLACA_EPTA.
void TF_IntegracaoEPTA::qryParametroPlacaAfterInsert(db::Query& DataSet) {
    DataSet.fieldByName(QStringLiteral("ID_PARAMETRO_PLACA_EPTA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("NUBRA_FRO.SQ_PARAMETRO_PLACA_EPTA")));
}

void TF_IntegracaoEPTA::qryParametroPlacaAfterScroll(db::Query& DataSet) {
    // Edit and delete are enabled only when the query is open and has a current row; insert is not
    // touched here.
    const bool hasRow = DataSet.isActive() && !DataSet.isEmpty();
    btnAlterarPlaca->setEnabled(hasRow);
    btnExcluirPlaca->setEnabled(hasRow);
}

// The fields are checked in a fixed order, and only the first missing one is reported. For
// example, a row with plate and material but no account gets IDS_ContaObrigatoria even if its cost
// object is also empty.
void TF_IntegracaoEPTA::qryParametroPlacaBeforePost(db::Query& DataSet) {
    const auto isEmpty = [&DataSet](const char* field) {
        return DataSet.fieldByName(QLatin1String(field)).isNull();
    };
    const char* refusal = nullptr;
    if (isEmpty("PLACA"))
        refusal = "IDS_PlacaObrigatoria";
    else if (isEmpty("CODIGO_MATERIAL"))
        refusal = "IDS_MaterialObrigatorio";
    else if (isEmpty("CODIGO_CONTA_CONTABIL"))
        refusal = "IDS_ContaObrigatoria";
    else if (DataSet.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() == 1 &&
             isEmpty("CODIGO_OBJETO_CUSTO"))
        refusal = "IDS_ContaExigeObjetoCusto";
    if (!refusal) return;
    ui::messageDlg(texto(refusal), ui::MessageKind::Error);
    throw ui::SilentAbort();  // the row stays in editing for the user to correct
}

void TF_IntegracaoEPTA::qryParametroPlacaAfterPost(db::Query& DataSet) {
    applyAtOnce(DataSet);
}

void TF_IntegracaoEPTA::dsParametroPlacaStateChange() {
    // Reacts only while the plate query is in insert or edit state; other state changes are
    // ignored.
    if (!qryParametroPlaca.isEditing()) return;
    // Editing a plate opens the parameter panel too, so that "&Gravar" saves both.
    habilitarEdicaoParametros(true);
    // Put in editing only when open and not already editing, so the button's next press takes the
    // post branch.
    if (qryParametros.isActive() && !qryParametros.isEditing()) qryParametros.edit();
}

void TF_IntegracaoEPTA::btnIncluirPlacaClick() {
    // The enabled checks keep these handlers to what the buttons currently allow.
    if (btnIncluirPlaca->isEnabled()) qryParametroPlaca.append();
}

void TF_IntegracaoEPTA::btnAlterarPlacaClick() {
    if (btnAlterarPlaca->isEnabled()) qryParametroPlaca.edit();
}

void TF_IntegracaoEPTA::btnExcluirPlacaClick() {
    if (!btnExcluirPlaca->isEnabled()) return;
    // Anything but Yes leaves the plate untouched.
    if (ui::messageDlg(texto("IDS_ConfirmaExclusaoPlaca"), ui::MessageKind::Confirmation,
                       ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    // A pending edit is posted first, so its BeforePost checks run and can abort before the
    // delete.
    if (qryParametroPlaca.isEditing()) qryParametroPlaca.post();
    qryParametroPlaca.deleteRecord();
    // The deletion is handed to applyAtOnce here, just as posted rows are handed to it by
    // qryParametroPlacaAfterPost.
    applyAtOnce(qryParametroPlaca);
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVPLACAPropertiesValidate(ui::CellValidation& Value) {
    // Written-off vehicles are not searched for the source plate.
    const std::optional<QVariantMap> vehicle =
        Value.value.isNull() ? std::nullopt : vehicleOfPlate(Value.value, false);
    // An empty cell or an unknown plate gives an empty map, and every field below is then set to
    // an invalid QVariant, which clears it. The plate itself is never refused here.
    const QVariantMap found = vehicle.value_or(QVariantMap());
    // The vehicle's cost object is also copied into the target columns CODIGO_OBJETO_CUSTO and
    // DESC_OBJETO_CUSTO. A later PLACA_PARA check overwrites those two.
    const std::pair<const char*, const char*> columns[] = {
        {"CODIGO_EQUIPAMENTO", "CODIGO_EQUIPAMENTO"},
        {"CODIGO_OBJETO_CUSTO_VEICULO", "CODIGO_OBJETO_CUSTO"},
        {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO"},
        {"DESC_OBJETO_CUSTO_VEICULO", "DESCRICAO_OBJETO_CUSTO"},
        {"DESC_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO"},
    };
    for (const auto& [field, column] : columns)
        qryParametroPlaca.fieldByName(QLatin1String(field)).setValue(found.value(QLatin1String(column)));
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVPLACA_PARAPropertiesValidate(ui::CellValidation& Value) {
    // The target vehicle may be written off: supplies are still booked to it.
    const std::optional<QVariantMap> vehicle =
        Value.value.isNull() ? std::nullopt : vehicleOfPlate(Value.value, true);
    const QVariantMap found = vehicle.value_or(QVariantMap());
    // Only the target vehicle's code and the shared cost-object columns are set, so the source
    // vehicle's own columns keep their values.
    const std::pair<const char*, const char*> columns[] = {
        {"CODIGO_EQUIPAMENTO_PARA", "CODIGO_EQUIPAMENTO"},
        {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO"},
        {"DESC_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO"},
    };
    for (const auto& [field, column] : columns)
        qryParametroPlaca.fieldByName(QLatin1String(field)).setValue(found.value(QLatin1String(column)));
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesButtonClick() {
    // The lookup lists mapped materials, and the chosen code then goes through the same check as a
    // typed one.
    chooseForPlate(epta::sql::materiaisMapeados(), QStringLiteral("CODIGO_MATERIAL"),
                   &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesValidate);
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesValidate(ui::CellValidation& Value) {
    const QVariant code = asNumber(Value.value);
    // A non-numeric text skips the query and is treated like a material missing from the mapping.
    const std::optional<QVariantMap> material =
        code.isNull() ? std::nullopt
                      : epta::firstRow(epta::sql::materialMapeado(),
                                       {{QStringLiteral("CODIGO_MATERIAL"), code, db::ParamType::Number}});
    if (!material) {
        ui::messageDlg(texto("IDS_MaterialForaDoDePara"), ui::MessageKind::Warning);
        // Both the code and its name are cleared, so the row cannot keep a material outside the
        // mapping.
        qryParametroPlaca.fieldByName(QStringLiteral("CODIGO_MATERIAL")).clear();
        qryParametroPlaca.fieldByName(QStringLiteral("NOME")).clear();
        Value.reject({});  // already told
        return;
    }
    // The statement returns the name under the column "Descrição", which is read here exactly as
    // spelled.
    qryParametroPlaca.fieldByName(QStringLiteral("NOME"))
        .setValue(material->value(QStringLiteral("Descrição")));
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesButtonClick() {
    // The list is limited to the accounts of EmpresaAtual().
    chooseForPlate(epta::sql::contasContabeis(EmpresaAtual().toLongLong()), QStringLiteral("CONTA_CONTABIL"),
                   &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesValidate);
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesValidate(ui::CellValidation& Value) {
    // The account is searched by company and account text; an empty cell skips the query.
    const std::optional<QVariantMap> account =
        Value.value.isNull()
            ? std::nullopt
            : epta::firstRow(epta::sql::contaContabil(),
                             {{QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual(), db::ParamType::Number},
                              {QStringLiteral("CONTA"), Value.value.toString(), db::ParamType::Text}});
    // A missing account clears the description, code and POSSUI_CENTRO_CUSTO before the refusal,
    // so BeforePost later sees no CODIGO_CONTA_CONTABIL.
    const QVariantMap found = account.value_or(QVariantMap());
    const std::pair<const char*, const char*> columns[] = {
        {"DESCRICAO_CONTA_CONTABIL", "DESCRICAO"},
        {"CODIGO_CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL"},
        {"POSSUI_CENTRO_CUSTO", "POSSUI_CENTRO_CUSTO"},
    };
    for (const auto& [field, column] : columns)
        qryParametroPlaca.fieldByName(QLatin1String(field)).setValue(found.value(QLatin1String(column)));
    // An emptied cell is accepted with its fields cleared; only a non-empty unknown account is
    // refused.
    if (!Value.value.isNull() && !account) Value.reject(texto("IDS_ContaNaoLocalizada"));
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesButtonClick() {
    chooseForPlate(epta::sql::objetosCusto(), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                   &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesValidate);
}

void TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesValidate(
    ui::CellValidation& Value) {
    // A typed "abc" becomes a null code, skips the query, clears the description and is then
    // refused below, because the cell itself is not null.
    const QVariant code = asNumber(Value.value);
    const std::optional<QVariantMap> costObject =
        code.isNull()
            ? std::nullopt
            : epta::firstRow(epta::sql::objetoCustoAtivo(),
                             {{QStringLiteral("CODIGO_OBJETO_CUSTO"), code, db::ParamType::Number}});
    qryParametroPlaca.fieldByName(QStringLiteral("DESC_OBJETO_CUSTO"))
        .setValue(costObject ? costObject->value(QStringLiteral("DESCRICAO")) : QVariant());
    if (!Value.value.isNull() && !costObject) Value.reject(texto("IDS_ObjetoCustoNaoLocalizado"));
}

// Shared path for the grid's lookup buttons: pick a value, put the plate row in editing, run the
// cell's check, and write the value only if the check accepted it.
void TF_IntegracaoEPTA::chooseForPlate(const QString& lookupSql, const QString& field,
                                       void (TF_IntegracaoEPTA::*validate)(ui::CellValidation&)) {
    const QVariant chosen = epta::lookUp(lookupSql);
    // A null pick leaves the row and its editing state unchanged.
    if (chosen.isNull()) return;
    if (!qryParametroPlaca.isEditing()) qryParametroPlaca.edit();
    // The chosen value goes through the cell's own check, exactly as if typed.
    ui::CellValidation validation;
    validation.value = chosen;
    (this->*validate)(validation);
    // On rejection nothing is written here, although the check may already have cleared fields
    // itself, as the material check does.
    if (!validation.error) qryParametroPlaca.fieldByName(field).setValue(validation.value);
}
