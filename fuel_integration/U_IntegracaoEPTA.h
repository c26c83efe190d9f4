#pragma once

#include <QString>

#include "framework/forms/C_EntryGrid5.h"
#include "framework/forms/FormLifecycle.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TF_IntegracaoEPTADetalhe;

namespace ui {
class DataDateEdit;
class DataEdit;
class DataLabel;
class DataLookupCombo;
class SpeedButton;
struct CellValidation;
}  // namespace ui

// The fuel-supply integration's main screen, "Integração EPTA-VRK": the imports of supply files of one head
// company over a period, filtered by situation, and on its second tab the integration's parameters (the
// movement type of the requisitions and the folder of the supply files), the product mapping and the plate
// parameters. Its data sets are also the detail screen's, which opens one import.
//
//   FormPtr<TF_IntegracaoEPTA> window = CreateForm<TF_IntegracaoEPTA>();
//   ui::desktop().showModal(*window);
//
// Filters take effect only through B_LocalizaClick (the toolbar's "Localiza"), which also reopens the three
// parameter queries. The product mapping and the plate grids save each row as soon as it is posted; the
// parameter row is saved by "&Gravar", which first posts a plate row being edited.
class TF_IntegracaoEPTA : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoEPTA(QWidget* parent = nullptr);
    ~TF_IntegracaoEPTA() override;

    // Filters.
    QWidget* Panel1;
    QLabel* Label1;
    ui::DataLookupCombo* cmbEmpresa;
    QLabel* lblPeriodo;
    ui::DataDateEdit* edtDataInicial;
    ui::DataDateEdit* edtDataFinal;
    QLabel* lblSituacao;
    QCheckBox* ckbPendentes;
    QCheckBox* ckbImportados;
    QCheckBox* ckbProcessados;
    QCheckBox* ckbCancelados;

    QTabWidget* PageControl1;
    QWidget* tabImportacoes;
    ui::GridBandedTableView* cxGridImportacoesDBBandedTableView1;
    QWidget* pnlPedido;
    ui::SpeedButton* B_Adiciona;
    ui::SpeedButton* B_Alterar;
    ui::SpeedButton* B_Excluir;

    // Parameters tab.
    QWidget* tabParametros;
    QWidget* Panel2;
    QLabel* lblTipoMovimentacaoREQ;
    ui::DataEdit* edtTipoMovimentacaoREQ;
    ui::SpeedButton* btnTipoMovimentacaoREQ;
    ui::DataLabel* txtTipoMovimentacaoREQ;
    QLabel* Label2;
    ui::DataEdit* edtCaminhoArquivo;
    QPushButton* btnGravarConfiguracao;
    QTabWidget* PageControl2;
    QWidget* tabDeParaProdutos;
    ui::GridBandedTableView* cxGridDeParaProdutosDBBandedTV;
    QWidget* tabPlacas;
    ui::GridBandedTableView* cxGridPlacasDBBandedTV;
    QWidget* Panel3;
    ui::SpeedButton* btnIncluirPlaca;
    ui::SpeedButton* btnAlterarPlaca;
    ui::SpeedButton* btnExcluirPlaca;

    db::Query qryEmpresa;  // head companies
    db::DataSource dsEmpresa;
    db::UpdateSql updParametros;  // insert and update, no delete
    db::Query qryParametros;      // the first row is the parameter row
    db::DataSource dsParametros;
    db::UpdateSql updDeParaProdutos;  // updates the target material only
    db::Query qryDeParaProdutos;
    db::DataSource dsDeParaProdutos;
    db::UpdateSql updParametroPlaca;
    db::Query qryParametroPlaca;
    db::DataSource dsParametroPlaca;

    ui::TranslationTable* siLang_F_IntegracaoEPTA;
    // The detail screen of one import, made once with this window and released with it.
    forms::FormPtr<TF_IntegracaoEPTADetalhe> F_IntegracaoEPTADetalhe;

    // The list.
    void FormCreate() override;
    void FormDestroy() override;
    // Companies, the current company, today's period (server clock), the list and the parameters.
    void FormShow() override;
    // Requeries the list with the filters, then qryParametros, qryDeParaProdutos and qryParametroPlaca.
    void B_LocalizaClick() override;
    // B_Adiciona by NO_Insert and B_Excluir by NO_Delete, besides the framework's buttons.
    void Ativa_Desativa_Botoes() override;
    virtual void MainTableAfterInsert(db::Query& DataSet);
    virtual void PageControl1Change();

    // One import: add, open (also the grid's double click) and delete go through the detail screen; the list
    // is requeried afterwards. A delete removes the lines and the header in one transaction.
    virtual void B_AdicionaClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    virtual void cxGridImportacoesDBBandedTableView1DblClick();

    // The stored text of an import, written to a file of the user's private temporary folder and opened with
    // the desktop's viewer. Nothing happens for an unknown key; any failure shows "Falha ao abrir o
    // arquivo.".
    virtual void cxGridImportacoesDBBandedTableView1NOME_ARQUIVOPropertiesButtonClick();
    void abrirArquivoImportado(double ID_IMPORTACAO_DADOS_EPTA);
    // "ImportacaoEPTA-VRK", the key, the digits of the local date and time as shown, ".txt".
    QString gerarNomeArquivo(double ID_IMPORTACAO_DADOS_EPTA) const;

    // Parameter row.
    void habilitarEdicaoParametros(bool on);
    virtual void qryParametrosAfterOpen(db::Query& DataSet);
    virtual void qryParametrosAfterScroll(db::Query& DataSet);
    virtual void qryParametrosAfterInsert(db::Query& DataSet);
    virtual void qryParametrosAfterPost(db::Query& DataSet);
    virtual void btnGravarConfiguracaoClick();
    virtual void btnTipoMovimentacaoREQClick();
    virtual void edtTipoMovimentacaoREQExit();

    // Product mapping.
    virtual void cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesButtonClick();
    virtual void cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesValidate(
        ui::CellValidation& Value);
    virtual void qryDeParaProdutosAfterPost(db::Query& DataSet);

    // Plate parameters.
    virtual void qryParametroPlacaAfterInsert(db::Query& DataSet);
    virtual void qryParametroPlacaAfterScroll(db::Query& DataSet);
    virtual void qryParametroPlacaBeforePost(db::Query& DataSet);
    virtual void qryParametroPlacaAfterPost(db::Query& DataSet);
    virtual void dsParametroPlacaStateChange();
    virtual void btnIncluirPlacaClick();
    virtual void btnAlterarPlacaClick();
    virtual void btnExcluirPlacaClick();
    virtual void cxGridPlacasDBBandedTVPLACAPropertiesValidate(ui::CellValidation& Value);
    virtual void cxGridPlacasDBBandedTVPLACA_PARAPropertiesValidate(ui::CellValidation& Value);
    virtual void cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesButtonClick();
    virtual void cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesValidate(ui::CellValidation& Value);
    virtual void cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesButtonClick();
    virtual void cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesValidate(ui::CellValidation& Value);
    virtual void cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesButtonClick();
    virtual void cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesValidate(ui::CellValidation& Value);

private:
    void prepareQueries();
    void buildFilters();
    void buildImportsTab();
    void buildParametersTab();
    void buildParameterPanel();
    void buildProductMappingGrid();
    void buildPlateGrid();
    void buildTranslations();
    // What the texts table cannot name: band captions and the caption of the save button.
    void applyLanguage();
    QString saveButtonCaption(bool editing) const;
    QString texto(const char* stringId) const;
    // The list's situation descriptions, in the active language, for its next opening.
    void bindSituationTexts();

    // Applies the posted change of a query at once and clears its cache.
    static void applyAtOnce(db::Query& query);
    // Opens a lookup for a cell of the plate row being edited (editing it first) and puts the chosen value
    // through the cell's validation, as if typed.
    void chooseForPlate(const QString& lookupSql, const QString& field,
                        void (TF_IntegracaoEPTA::*validate)(ui::CellValidation&));
};

// The window of the last Ex_F_IntegracaoEPTA call; cleared when a modal window is destroyed.
extern TF_IntegracaoEPTA* F_IntegracaoEPTA;
