// The texts of the integration's main screen in the dispatcher's three languages.
#include <QPushButton>

#include "EptaTranslations.h"
#include "U_IntegracaoEPTA.h"
#include "platform/ui/data/GridViews.h"

namespace {

using epta::ScreenText;
using ui::TextProperty;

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
    ui::GridBandedTableView* TF_IntegracaoEPTA::*view;
    int band;
    const char* string;
};

const BandText kBandTexts[] = {
    {&TF_IntegracaoEPTA::cxGridImportacoesDBBandedTableView1, 0, "IDS_BandaArquivo"},
    {&TF_IntegracaoEPTA::cxGridImportacoesDBBandedTableView1, 1, "IDS_BandaRegistros"},
    {&TF_IntegracaoEPTA::cxGridDeParaProdutosDBBandedTV, 0, "IDS_BandaDe"},
    {&TF_IntegracaoEPTA::cxGridDeParaProdutosDBBandedTV, 1, "IDS_BandaPara"},
    {&TF_IntegracaoEPTA::cxGridPlacasDBBandedTV, 0, "IDS_BandaDeVeiculo"},
    {&TF_IntegracaoEPTA::cxGridPlacasDBBandedTV, 1, "IDS_BandaParaVeiculo"},
};

const std::vector<ui::NumberedString> kStrings = {
    {QStringLiteral("IDS_BandaArquivo"), {"Arquivo", "Archivo", "File"}},
    {QStringLiteral("IDS_BandaRegistros"), {"Registros", "Registros", "Records"}},
    {QStringLiteral("IDS_BandaDe"), {"De", "De", "From"}},
    {QStringLiteral("IDS_BandaPara"), {"Para", "Para", "To"}},
    {QStringLiteral("IDS_BandaDeVeiculo"), {"De Veículo", "De Vehículo", "From Vehicle"}},
    {QStringLiteral("IDS_BandaParaVeiculo"), {"Para Veículo", "Para Vehículo", "To Vehicle"}},
    {QStringLiteral("IDS_Editar"), {"&Editar", "&Editar", "&Edit"}},
    {QStringLiteral("IDS_Gravar"), {"&Gravar", "&Grabar", "&Save"}},
};

}  // namespace

void TF_IntegracaoEPTA::buildTranslations() {
    siLang_F_IntegracaoEPTA = epta::translationTable(*this, "siLang_F_IntegracaoEPTA", kTexts, kStrings,
                                                     [this] { applyLanguage(); });
    applyLanguage();
}

void TF_IntegracaoEPTA::applyLanguage() {
    for (const BandText& band : kBandTexts)
        (this->*band.view)
            ->setBandCaption(band.band, siLang_F_IntegracaoEPTA->string(QLatin1String(band.string)));
    btnGravarConfiguracao->setText(saveButtonCaption(qryParametros.isEditing()));
}

QString TF_IntegracaoEPTA::saveButtonCaption(bool editing) const {
    return siLang_F_IntegracaoEPTA->string(editing ? QStringLiteral("IDS_Gravar")
                                                   : QStringLiteral("IDS_Editar"));
}
