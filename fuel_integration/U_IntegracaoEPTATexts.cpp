// The texts of the integration's main screen in the dispatcher's three languages.
#include <QPushButton>

#include "EptaTranslations.h"
#include "U_IntegracaoEPTA.h"
#include "platform/ui/data/GridViews.h"

namespace {

using epta::ScreenText;
using ui::TextProperty;

// Each row names a form component, the property to set, and its text in Portuguese, Spanish and
// English, in that order. The component names must match the form's objects exactly, including the
// grid columns built from view plus field name.
const ScreenText kTexts[] = {
    {"F_IntegracaoEPTA",
     TextProperty::Caption,
     {"Integração EPTA-VRK", "Integración EPTA-VRK", "EPTA-VRK Integration"}},
    {"Label1", TextProperty::Caption, {"Empresa", "Empresa", "Company"}},
    {"lblPeriodo", TextProperty::Caption, {"Período", "Período", "Period"}},
    {"lblSituacao", TextProperty::Caption, {"Situação", "Situación", "Status"}},
    {"ckbPendentes", TextProperty::Caption, {"Pendentes", "Pendientes", "Pending"}},
    {"ckbImportados", TextProperty::Caption, {"Importados", "Importados", "Imported"}},
    {"ckbProcessados", TextProperty::Caption, {"Processados", "Procesados", "Processed"}},
    {"ckbCancelados", TextProperty::Caption, {"Cancelados", "Cancelados", "Cancelled"}},
    {"tabImportacoes", TextProperty::Caption, {"Importações", "Importaciones", "Imports"}},
    {"tabParametros", TextProperty::Caption, {"Parâmetros", "Parámetros", "Parameters"}},
    {"B_Adiciona",
     TextProperty::Hint,
     {"Inclui Importação EPTA-VRK", "Incluye Importación EPTA-VRK", "Add EPTA-VRK Import"}},
    {"B_Alterar",
     TextProperty::Hint,
     {"Altera Importação EPTA-VRK", "Modifica Importación EPTA-VRK", "Edit EPTA-VRK Import"}},
    {"B_Excluir",
     TextProperty::Hint,
     {"Exclui Importação EPTA-VRK", "Borra Importación EPTA-VRK", "Delete EPTA-VRK Import"}},
    {"cxGridImportacoesDBBandedTableView1ID_IMPORTACAO_DADOS_EPTA",
     TextProperty::Caption,
     {"Id Importação", "Id Importación", "Import Id"}},
    {"cxGridImportacoesDBBandedTableView1USUARIO_IMPORTACAO",
     TextProperty::Caption,
     {"Usuário", "Usuario", "User"}},
    {"cxGridImportacoesDBBandedTableView1DATA_IMPORTACAO", TextProperty::Caption, {"Data", "Fecha", "Date"}},
    {"cxGridImportacoesDBBandedTableView1NOME_ARQUIVO",
     TextProperty::Caption,
     {"Nome do Arquivo", "Nombre del Archivo", "File Name"}},
    {"cxGridImportacoesDBBandedTableView1DESCRICAO_SITUACAO",
     TextProperty::Caption,
     {"Situação", "Situación", "Status"}},
    {"cxGridImportacoesDBBandedTableView1QTDE_IMPORTADOS",
     TextProperty::Caption,
     {"Importados", "Importados", "Imported"}},
    {"cxGridImportacoesDBBandedTableView1QTDE_PROCESSADOS",
     TextProperty::Caption,
     {"Processados", "Procesados", "Processed"}},
    {"lblTipoMovimentacaoREQ",
     TextProperty::Caption,
     {"Tipo Movimentação", "Tipo Movimiento", "Movement Type"}},
    {"Label2", TextProperty::Caption, {"Caminho Arquivo", "Ruta Archivo", "File Folder"}},
    {"btnGravarConfiguracao",
     TextProperty::Hint,
     {"Gravar Alterações nas Configurações", "Grabar Cambios en la Configuración", "Save Settings Changes"}},
    {"tabDeParaProdutos",
     TextProperty::Caption,
     {"De Para (Produtos)", "De Para (Productos)", "Product Mapping"}},
    {"tabPlacas", TextProperty::Caption, {"Placas", "Placas", "Plates"}},
    {"cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_DE", TextProperty::Caption, {"Código", "Código", "Code"}},
    {"cxGridDeParaProdutosDBBandedTVDESCRICAO_MATERIAL_DE",
     TextProperty::Caption,
     {"Descrição", "Descripción", "Description"}},
    {"cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARA",
     TextProperty::Caption,
     {"Código", "Código", "Code"}},
    {"cxGridDeParaProdutosDBBandedTVDESCRICAO_MATERIAL_PARA",
     TextProperty::Caption,
     {"Descrição", "Descripción", "Description"}},
    {"btnIncluirPlaca", TextProperty::Hint, {"Incluir Placa", "Incluir Placa", "Add Plate"}},
    {"btnAlterarPlaca", TextProperty::Hint, {"Altera Placa", "Modifica Placa", "Edit Plate"}},
    {"btnExcluirPlaca", TextProperty::Hint, {"Excluir Placa", "Borrar Placa", "Delete Plate"}},
    {"cxGridPlacasDBBandedTVPLACA", TextProperty::Caption, {"Placa", "Placa", "Plate"}},
    {"cxGridPlacasDBBandedTVCODIGO_MATERIAL", TextProperty::Caption, {"Material", "Material", "Material"}},
    {"cxGridPlacasDBBandedTVNOME", TextProperty::Caption, {"Descrição", "Descripción", "Description"}},
    {"cxGridPlacasDBBandedTVCODIGO_EQUIPAMENTO", TextProperty::Caption, {"Veículo", "Vehículo", "Vehicle"}},
    {"cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTO_VEICULO",
     TextProperty::Caption,
     {"Obj. Custo", "Obj. Costo", "Cost Obj."}},
    {"cxGridPlacasDBBandedTVDESC_OBJETO_CUSTO_VEICULO",
     TextProperty::Caption,
     {"Descrição", "Descripción", "Description"}},
    {"cxGridPlacasDBBandedTVCONTA_CONTABIL",
     TextProperty::Caption,
     {"Conta Contábil", "Cuenta Contable", "Account"}},
    {"cxGridPlacasDBBandedTVDESCRICAO_CONTA_CONTABIL",
     TextProperty::Caption,
     {"Descrição", "Descripción", "Description"}},
    {"cxGridPlacasDBBandedTVPLACA_PARA", TextProperty::Caption, {"Placa", "Placa", "Plate"}},
    {"cxGridPlacasDBBandedTVCODIGO_EQUIPAMENTO_PARA",
     TextProperty::Caption,
     {"Veículo", "Vehículo", "Vehicle"}},
    {"cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTO",
     TextProperty::Caption,
     {"Obj. Custo", "Obj. Costo", "Cost Obj."}},
    {"cxGridPlacasDBBandedTVDESC_OBJETO_CUSTO",
     TextProperty::Caption,
     {"Descrição", "Descripción", "Description"}},
};

// Band captions live in numbered strings: bands are no components a table row could name.
struct BandText {
    // Which of the form's grid views the band belongs to, as a member pointer so one constant
    // table serves any instance.
    ui::GridBandedTableView* TF_IntegracaoEPTA::*view;
    // Zero-based band index within that view.
    int band;
    // ID of the numbered string in kStrings that holds the caption.
    const char* string;
};

// Each of the three grids has two bands, 0 and 1. Every ID here must also exist in kStrings.
const BandText kBandTexts[] = {
    {&TF_IntegracaoEPTA::cxGridImportacoesDBBandedTableView1, 0, "IDS_BandaArquivo"},
    {&TF_IntegracaoEPTA::cxGridImportacoesDBBandedTableView1, 1, "IDS_BandaRegistros"},
    {&TF_IntegracaoEPTA::cxGridDeParaProdutosDBBandedTV, 0, "IDS_BandaDe"},
    {&TF_IntegracaoEPTA::cxGridDeParaProdutosDBBandedTV, 1, "IDS_BandaPara"},
    {&TF_IntegracaoEPTA::cxGridPlacasDBBandedTV, 0, "IDS_BandaDeVeiculo"},
    {&TF_IntegracaoEPTA::cxGridPlacasDBBandedTV, 1, "IDS_BandaParaVeiculo"},
};

// Strings read through texto and saveButtonCaption, including the messages of the parameter and
// plate handlers. Their IDs must match those calls exactly.
const std::vector<ui::NumberedString> kStrings = {
    {QStringLiteral("IDS_BandaArquivo"), {"Arquivo", "Archivo", "File"}},
    {QStringLiteral("IDS_BandaRegistros"), {"Registros", "Registros", "Records"}},
    {QStringLiteral("IDS_BandaDe"), {"De", "De", "From"}},
    {QStringLiteral("IDS_BandaPara"), {"Para", "Para", "To"}},
    {QStringLiteral("IDS_BandaDeVeiculo"), {"De Veículo", "De Vehículo", "From Vehicle"}},
    {QStringLiteral("IDS_BandaParaVeiculo"), {"Para Veículo", "Para Vehículo", "To Vehicle"}},
    {QStringLiteral("IDS_Editar"), {"&Editar", "&Editar", "&Edit"}},
    {QStringLiteral("IDS_Gravar"), {"&Gravar", "&Grabar", "&Save"}},
    // The list's situation column: the stored code in the workstation's language.
    {QStringLiteral("IDS_SituacaoPendente"), {"Pendente", "Pendiente", "Pending"}},
    {QStringLiteral("IDS_SituacaoImportado"), {"Importado", "Importado", "Imported"}},
    {QStringLiteral("IDS_SituacaoProcessado"), {"Processado", "Procesado", "Processed"}},
    {QStringLiteral("IDS_SituacaoCancelado"), {"Cancelado", "Cancelado", "Cancelled"}},
    {QStringLiteral("IDS_ExcluirImportacao"),
     {"Deseja Excluir os Itens Importados?", "¿Desea Borrar los Ítems Importados?",
      "Do you want to delete the imported items?"}},
    {QStringLiteral("IDS_FalhaAbrirArquivo"),
     {"Falha ao abrir o arquivo.", "Falla al abrir el archivo.", "The file could not be opened."}},
    {QStringLiteral("IDS_TipoMovimentacaoInvalido"),
     {"Tipo de Movimentação inválida ou não cadastrada, por favor verifique",
      "Tipo de Movimiento inválido o no registrado, por favor verifique",
      "Invalid or unregistered movement type, please check"}},
    {QStringLiteral("IDS_MaterialNaoLocalizado"),
     {"Operação não permitida! Material não localizado. Por favor verifique",
      "¡Operación no permitida! Material no encontrado. Por favor verifique",
      "Operation not allowed! Material not found. Please check"}},
    {QStringLiteral("IDS_PlacaObrigatoria"),
     {"Operação não permitida! É obrigatório informar a Placa do Veículo. Por favor verifique.",
      "¡Operación no permitida! Es obligatorio informar la Placa del Vehículo. Por favor verifique.",
      "Operation not allowed! The vehicle's plate is required. Please check."}},
    {QStringLiteral("IDS_MaterialObrigatorio"),
     {"Operação não permitida! É obrigatório informar o Material. Por favor verifique.",
      "¡Operación no permitida! Es obligatorio informar el Material. Por favor verifique.",
      "Operation not allowed! The material is required. Please check."}},
    {QStringLiteral("IDS_ContaObrigatoria"),
     {"Operação não permitida! É obrigatório informar a Conta Contábil. Por favor verifique.",
      "¡Operación no permitida! Es obligatorio informar la Cuenta Contable. Por favor verifique.",
      "Operation not allowed! The account is required. Please check."}},
    {QStringLiteral("IDS_ContaExigeObjetoCusto"),
     {"Operação não permitida! A Conta Contábil informada exige um Objeto de Custo. Por favor verifique.",
      "¡Operación no permitida! La Cuenta Contable informada exige un Objeto de Costo. Por favor verifique.",
      "Operation not allowed! The account given requires a cost object. Please check."}},
    {QStringLiteral("IDS_ConfirmaExclusaoPlaca"),
     {"Confirma exclusão da placa?", "¿Confirma el borrado de la placa?",
      "Do you want to delete the plate?"}},
    {QStringLiteral("IDS_MaterialForaDoDePara"),
     {"Material não Informado no De Para!", "¡Material no Informado en el De Para!",
      "The material is not in the product mapping!"}},
    {QStringLiteral("IDS_ContaNaoLocalizada"),
     {"Operação não permitida! Conta Contábil não localizada. Por favor verifique.",
      "¡Operación no permitida! Cuenta Contable no encontrada. Por favor verifique.",
      "Operation not allowed! Account not found. Please check."}},
    {QStringLiteral("IDS_ObjetoCustoNaoLocalizado"),
     {"Operação não permitida! Objeto Custo não localizada. Por favor verifique.",
      "¡Operación no permitida! Objeto Costo no encontrado. Por favor verifique.",
      "Operation not allowed! Cost object not found. Please check."}},
};

// The situations' descriptions, in the order of Situacao, and the list's parameters that take them.
const char* const kSituacaoStrings[] = {"IDS_SituacaoPendente", "IDS_SituacaoImportado",
                                        "IDS_SituacaoProcessado", "IDS_SituacaoCancelado"};
// Paired by index with kSituacaoStrings, and bindSituationTexts walks this array's length, so both
// arrays must stay the same length and in the same order.
const char* const kSituacaoParams[] = {"DESCRICAO_PENDENTE", "DESCRICAO_IMPORTADO", "DESCRICAO_PROCESSADO",
                                       "DESCRICAO_CANCELADO"};

}  // namespace

// Builds the form's translation table from the three tables above and registers applyLanguage as
// its language callback. It then applies the current language once. texto and saveButtonCaption
// dereference siLang_F_IntegracaoEPTA, so they must not run before this.
void TF_IntegracaoEPTA::buildTranslations() {
    siLang_F_IntegracaoEPTA = epta::translationTable(*this, "siLang_F_IntegracaoEPTA", kTexts, kStrings,
                                                     [this] { applyLanguage(); });
    applyLanguage();
}

void TF_IntegracaoEPTA::applyLanguage() {
    // Band captions are set by hand on each language change, since they are not components the
    // table can reach.
    for (const BandText& band : kBandTexts)
        (this->*band.view)
            ->setBandCaption(band.band, siLang_F_IntegracaoEPTA->string(QLatin1String(band.string)));
    // The save caption follows the current state of the parameter row, so it stays correct whether
    // or not the panel is in editing.
    btnGravarConfiguracao->setText(saveButtonCaption(qryParametros.isEditing()));
    // The situation parameters are rebound before any refresh below, so the reread rows carry the
    // new language.
    bindSituationTexts();
    // A list only browsed is read again in the new language; one being edited keeps its rows.
    if (MainTable.isActive() && MainTable.state() == db::DataSetState::Browse && !MainTable.updatesPending())
        MainTable.refresh();
}

// Binds the four situation texts of the current language to MainTable's parameters, so the list's
// situation column comes back already translated. The new values take effect the next time
// MainTable is opened or refreshed.
void TF_IntegracaoEPTA::bindSituationTexts() {
    for (size_t situacao = 0; situacao < std::size(kSituacaoParams); ++situacao)
        MainTable.paramByName(QLatin1String(kSituacaoParams[situacao]))
            .setValue(texto(kSituacaoStrings[situacao]), db::ParamType::Text);
}

// Shorthand used by every message and refusal on the screen; it needs buildTranslations to have
// run.
QString TF_IntegracaoEPTA::texto(const char* stringId) const {
    return siLang_F_IntegracaoEPTA->string(QLatin1String(stringId));
}

// Gives the save button's caption for a state: IDS_Gravar while editing and IDS_Editar otherwise,
// in the current language.
QString TF_IntegracaoEPTA::saveButtonCaption(bool editing) const {
    return siLang_F_IntegracaoEPTA->string(editing ? QStringLiteral("IDS_Gravar")
                                                   : QStringLiteral("IDS_Editar"));
}
