// The controls of the integration's main screen and where they sit.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "EptaWidgets.h"
#include "U_IntegracaoEPTA.h"
#include "boundary/U_Datamodule_Library.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/data/DataDateEdit.h"
#include "platform/ui/data/DataEdit.h"
#include "platform/ui/data/DataLabel.h"
#include "platform/ui/data/DataLookupCombo.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/look/Fonts.h"
#include "platform/ui/widgets/SpeedButton.h"

using epta::addColumns;
using epta::integrationGrid;
using epta::label;
using epta::named;

namespace {

// Side-panel buttons are 28 x 28 and lookup buttons beside an edit are 21 x 21.
constexpr QSize kSideButtonSize{28, 28};
constexpr QSize kLookupButtonSize{21, 21};
constexpr int kFilterPanelHeight = 118;
constexpr int kParameterPanelHeight = 82;

// A glyph-only button of a side panel (28 x 28) or beside an edit (21 x 21).
ui::SpeedButton* glyphButton(const char* name, const char* hint, ui::Glyph glyph, QSize size,
                             QWidget* parent) {
    // The caption is empty, so the glyph alone shows and the hint text is the only label. A null
    // parent is allowed, because adding the button to a widget's layout reparents it.
    auto* button =
        new ui::SpeedButton(QLatin1String(name), QString(), QString::fromUtf8(hint), glyph, parent);
    button->setFixedSize(size);
    return button;
}

// A panel at the right of a grid holding its buttons, top to bottom.
QWidget* sidePanel(const char* name, int width, std::initializer_list<QWidget*> buttons, QWidget* parent) {
    // The width is fixed. The buttons stack with no spacing and a trailing stretch keeps them at
    // the top. The 1-pixel left margin separates them from the grid.
    auto* panel = named<QWidget>(name, parent);
    panel->setFixedWidth(width);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* button : buttons) layout->addWidget(button);
    layout->addStretch();
    return panel;
}

// The page gets a horizontal layout: the grid takes the spare width and the panel keeps its fixed
// width. The page is returned for chaining.
QWidget* gridWithPanel(QWidget* grid, QWidget* panel, QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(grid, 1);
    layout->addWidget(panel);
    return page;
}

}  // namespace

void TF_IntegracaoEPTA::buildFilters() {
    Panel1 = named<QWidget>("Panel1", clientArea());
    Panel1->setFixedHeight(kFilterPanelHeight);

    Label1 = label("Label1", "Empresa", Panel1);
    cmbEmpresa = named<ui::DataLookupCombo>("cmbEmpresa", Panel1);
    cmbEmpresa->setFixedWidth(435);
    // The combo stores CODIGO_EMPRESA and lists EMPRESA from dsEmpresa.
    cmbEmpresa->setListSource(&dsEmpresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("EMPRESA"));
    lblPeriodo = label("lblPeriodo", "Período", Panel1);
    edtDataInicial = named<ui::DataDateEdit>("edtDataInicial", Panel1);
    edtDataFinal = named<ui::DataDateEdit>("edtDataFinal", Panel1);
    // Each date edit is at least 93 wide, or wider when its size hint asks for more.
    for (ui::DataDateEdit* date : {edtDataInicial, edtDataFinal})
        date->setFixedWidth(std::max(93, date->sizeHint().width()));
    lblSituacao = label("lblSituacao", "Situação", Panel1);
    ckbPendentes = named<QCheckBox>("ckbPendentes", QStringLiteral("Pendentes"), Panel1);
    ckbImportados = named<QCheckBox>("ckbImportados", QStringLiteral("Importados"), Panel1);
    ckbProcessados = named<QCheckBox>("ckbProcessados", QStringLiteral("Processados"), Panel1);
    ckbCancelados = named<QCheckBox>("ckbCancelados", QStringLiteral("Cancelados"), Panel1);
    // Pendentes, Importados and Processados start checked, and Cancelados starts unchecked.
    for (QCheckBox* box : {ckbPendentes, ckbImportados, ckbProcessados}) box->setChecked(true);

    auto* period = new QHBoxLayout;
    period->addWidget(edtDataInicial);
    period->addWidget(edtDataFinal);
    period->addStretch();
    auto* situations = new QHBoxLayout;
    situations->setSpacing(16);
    for (QCheckBox* box : {ckbPendentes, ckbImportados, ckbProcessados, ckbCancelados})
        situations->addWidget(box);
    situations->addStretch();

    // A three-row grid of caption and control. Column 1 takes the spare width.
    auto* layout = new QGridLayout(Panel1);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setHorizontalSpacing(10);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(cmbEmpresa, 0, 1, Qt::AlignLeft);
    layout->addWidget(lblPeriodo, 1, 0);
    layout->addLayout(period, 1, 1);
    layout->addWidget(lblSituacao, 2, 0);
    layout->addLayout(situations, 2, 1);
    layout->setColumnStretch(1, 1);
}

void TF_IntegracaoEPTA::buildImportsTab() {
    // The tab has no parent here, so it is expected to be added to a tab widget elsewhere.
    tabImportacoes = named<QWidget>("tabImportacoes");
    cxGridImportacoesDBBandedTableView1 =
        integrationGrid("cxGridImportacoesDBBandedTableView1", DS_MainTable, tabImportacoes);
    ui::GridBandedTableView& view = *cxGridImportacoesDBBandedTableView1;
    // addBand returns the band's index, and each column below is placed by that index.
    const int arquivo = view.addBand(QStringLiteral("Arquivo"));
    const int registros = view.addBand(QStringLiteral("Registros"));
    // Each entry is field, caption, width and band.
    addColumns(view, {{"ID_IMPORTACAO_DADOS_EPTA", "Id Importação", 103, arquivo},
                      {"USUARIO_IMPORTACAO", "Usuário", 93, arquivo},
                      {"DATA_IMPORTACAO", "Data", 189, arquivo},
                      {"NOME_ARQUIVO", "Nome do Arquivo", 288, arquivo},
                      {"DESCRICAO_SITUACAO", "Situação", 116, arquivo},
                      {"QTDE_IMPORTADOS", "Importados", 86, registros},
                      {"QTDE_PROCESSADOS", "Processados", 96, registros}});
    view.columnByFieldName(QStringLiteral("NOME_ARQUIVO"))->setOnButtonClick([this](ui::GridColumn&) {
        cxGridImportacoesDBBandedTableView1NOME_ARQUIVOPropertiesButtonClick();
    });
    // Double-clicking the list runs cxGridImportacoesDBBandedTableView1DblClick through
    // guardedConnect.
    ui::guardedConnect(&view, &ui::GridView::viewDoubleClicked, this,
                       [this] { cxGridImportacoesDBBandedTableView1DblClick(); });
    // cxGridBandTV refers to the same view under a second name.
    cxGridBandTV = cxGridImportacoesDBBandedTableView1;

    // These buttons are created without a parent and are reparented to pnlPedido when its layout
    // takes them.
    B_Adiciona =
        glyphButton("B_Adiciona", "Inclui Importação EPTA-VRK", ui::Glyph::Add, kSideButtonSize, nullptr);
    B_Alterar =
        glyphButton("B_Alterar", "Altera Importação EPTA-VRK", ui::Glyph::Edit, kSideButtonSize, nullptr);
    B_Excluir =
        glyphButton("B_Excluir", "Exclui Importação EPTA-VRK", ui::Glyph::Delete, kSideButtonSize, nullptr);
    B_Adiciona->setHandler([this] { B_AdicionaClick(); });
    B_Alterar->setHandler([this] { B_AlteraClick(); });
    B_Excluir->setHandler([this] { B_ExcluiClick(); });
    // A width of 29 fits the 28-pixel buttons plus the 1-pixel left margin.
    pnlPedido = sidePanel("pnlPedido", 29, {B_Adiciona, B_Alterar, B_Excluir}, tabImportacoes);
    gridWithPanel(cxGridImportacoesDBBandedTableView1, pnlPedido, tabImportacoes);
}

// tabParametros must exist before buildParameterPanel, which parents Panel2 to it. Both grid tabs
// are built before addTab places them.
void TF_IntegracaoEPTA::buildParametersTab() {
    tabParametros = named<QWidget>("tabParametros");
    buildParameterPanel();
    PageControl2 = named<QTabWidget>("PageControl2", tabParametros);
    buildProductMappingGrid();
    buildPlateGrid();
    PageControl2->addTab(tabDeParaProdutos, QStringLiteral("De Para (Produtos)"));
    PageControl2->addTab(tabPlacas, QStringLiteral("Placas"));

    auto* layout = new QVBoxLayout(tabParametros);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Panel2);
    layout->addWidget(PageControl2, 1);
}

void TF_IntegracaoEPTA::buildParameterPanel() {
    Panel2 = named<QWidget>("Panel2", tabParametros);
    Panel2->setFixedHeight(kParameterPanelHeight);
    lblTipoMovimentacaoREQ = label("lblTipoMovimentacaoREQ", "Tipo Movimentação", Panel2);
    edtTipoMovimentacaoREQ = named<ui::DataEdit>("edtTipoMovimentacaoREQ", Panel2);
    edtTipoMovimentacaoREQ->setFixedWidth(80);
    edtTipoMovimentacaoREQ->bind(&dsParametros, QStringLiteral("CODIGO_TIPO_MOVIMENTACAO_REQ"));
    // Runs edtTipoMovimentacaoREQExit when focus leaves the edit.
    edtTipoMovimentacaoREQ->setOnExit([this](QWidget&) { edtTipoMovimentacaoREQExit(); });
    btnTipoMovimentacaoREQ =
        glyphButton("btnTipoMovimentacaoREQ", "", ui::Glyph::Find, kLookupButtonSize, Panel2);
    btnTipoMovimentacaoREQ->setHandler([this] { btnTipoMovimentacaoREQClick(); });
    txtTipoMovimentacaoREQ = named<ui::DataLabel>("txtTipoMovimentacaoREQ", Panel2);
    txtTipoMovimentacaoREQ->setFixedWidth(400);
    // Bold Tahoma 8 in navy, like the detail screen's header labels.
    txtTipoMovimentacaoREQ->setFont(ui::screenFont(QStringLiteral("Tahoma"), 8, true));
    txtTipoMovimentacaoREQ->setStyleSheet(QStringLiteral("color: navy;"));
    txtTipoMovimentacaoREQ->bind(&dsParametros, QStringLiteral("DESCRICAO_TIPO_MOVIMENTACAO"));
    Label2 = label("Label2", "Caminho Arquivo", Panel2);
    edtCaminhoArquivo = named<ui::DataEdit>("edtCaminhoArquivo", Panel2);
    edtCaminhoArquivo->setFixedWidth(379);
    edtCaminhoArquivo->bind(&dsParametros, QStringLiteral("CAMINHO_ARQUIVO_EPTA"));
    // The button's caption reads "&Editar" while its tooltip speaks of saving the settings.
    btnGravarConfiguracao = named<QPushButton>("btnGravarConfiguracao", QStringLiteral("&Editar"), Panel2);
    btnGravarConfiguracao->setFixedSize(81, 23);
    btnGravarConfiguracao->setToolTip(QStringLiteral("Gravar Alterações nas Configurações"));
    // TabFocus lets the button take focus by Tab but not by a click.
    btnGravarConfiguracao->setFocusPolicy(Qt::TabFocus);
    ui::onClicked(btnGravarConfiguracao, [this] { btnGravarConfiguracaoClick(); });

    auto* movementType = new QHBoxLayout;
    movementType->setSpacing(2);
    movementType->addWidget(edtTipoMovimentacaoREQ);
    movementType->addWidget(btnTipoMovimentacaoREQ);
    movementType->addSpacing(8);
    movementType->addWidget(txtTipoMovimentacaoREQ);
    movementType->addStretch();

    auto* layout = new QGridLayout(Panel2);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setHorizontalSpacing(10);
    layout->addWidget(lblTipoMovimentacaoREQ, 0, 0);
    layout->addLayout(movementType, 0, 1);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(edtCaminhoArquivo, 1, 1, Qt::AlignLeft);
    // The button spans both rows of column 2, right-aligned and vertically centred.
    layout->addWidget(btnGravarConfiguracao, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    layout->setColumnStretch(1, 1);
}

void TF_IntegracaoEPTA::buildProductMappingGrid() {
    tabDeParaProdutos = named<QWidget>("tabDeParaProdutos");
    cxGridDeParaProdutosDBBandedTV =
        integrationGrid("cxGridDeParaProdutosDBBandedTV", dsDeParaProdutos, tabDeParaProdutos);
    ui::GridBandedTableView& view = *cxGridDeParaProdutosDBBandedTV;
    const int de = view.addBand(QStringLiteral("De"));
    const int para = view.addBand(QStringLiteral("Para"));
    addColumns(view, {{"ID_MATERIAL_DE_PARA_EPTA", nullptr, 64, de},
                      {"CODIGO_MATERIAL_DE", "Código", 89, de},
                      {"DESCRICAO_MATERIAL_DE", "Descrição", 238, de},
                      {"CODIGO_MATERIAL_PARA", "Código", 121, para, true},
                      {"DESCRICAO_MATERIAL_PARA", "Descrição", 504, para}});
    ui::GridColumn* target = view.columnByFieldName(QStringLiteral("CODIGO_MATERIAL_PARA"));
    // The target material code gets a button running the lookup, and a validation run on each
    // edit.
    target->setOnButtonClick([this](ui::GridColumn&) {
        cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesButtonClick();
    });
    target->setOnValidate([this](ui::GridColumn&, ui::CellValidation& value) {
        cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesValidate(value);
    });
    auto* layout = new QVBoxLayout(tabDeParaProdutos);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(cxGridDeParaProdutosDBBandedTV);
}

void TF_IntegracaoEPTA::buildPlateGrid() {
    tabPlacas = named<QWidget>("tabPlacas");
    cxGridPlacasDBBandedTV = integrationGrid("cxGridPlacasDBBandedTV", dsParametroPlaca, tabPlacas);
    ui::GridBandedTableView& view = *cxGridPlacasDBBandedTV;
    const int de = view.addBand(QStringLiteral("De Veículo"));
    const int para = view.addBand(QStringLiteral("Para Veículo"));
    addColumns(view, {{"PLACA", "Placa", 65, de, true},
                      {"CODIGO_MATERIAL", "Material", 72, de, true},
                      {"NOME", "Descrição", 92, de},
                      {"CODIGO_EQUIPAMENTO", "Veículo", 68, de},
                      {"CODIGO_OBJETO_CUSTO_VEICULO", "Obj. Custo", 84, de},
                      {"DESC_OBJETO_CUSTO_VEICULO", "Descrição", 111, de},
                      {"CONTA_CONTABIL", "Conta Contábil", 85, para, true},
                      {"DESCRICAO_CONTA_CONTABIL", "Descrição", 114, para},
                      {"PLACA_PARA", "Placa", 58, para, true},
                      {"CODIGO_EQUIPAMENTO_PARA", "Veículo", 76, para, true},
                      {"CODIGO_OBJETO_CUSTO", "Obj. Custo", 55, para, true},
                      {"DESC_OBJETO_CUSTO", "Descrição", 89, para}});

    // Looks a column up by its field name in this view.
    const auto column = [&view](const char* field) { return view.columnByFieldName(QLatin1String(field)); };
    using Validate = void (TF_IntegracaoEPTA::*)(ui::CellValidation&);
    using Click = void (TF_IntegracaoEPTA::*)();
    // One row per column that needs handlers. A null buttonClick means the column gets validation
    // only.
    const struct {
        const char* field;
        Validate validate;
        Click buttonClick;  // null: no button
    } handlers[] = {
        {"PLACA", &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVPLACAPropertiesValidate, nullptr},
        {"PLACA_PARA", &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVPLACA_PARAPropertiesValidate, nullptr},
        {"CODIGO_MATERIAL", &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesValidate,
         &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesButtonClick},
        {"CONTA_CONTABIL", &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesValidate,
         &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesButtonClick},
        {"CODIGO_OBJETO_CUSTO",
         &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesValidate,
         &TF_IntegracaoEPTA::cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesButtonClick},
    };
    // Member pointers are captured by value, so each lambda calls its own row's method on this
    // window.
    for (const auto& handler : handlers) {
        column(handler.field)
            ->setOnValidate([this, validate = handler.validate](ui::GridColumn&, ui::CellValidation& value) {
                (this->*validate)(value);
            });
        // PLACA and PLACA_PARA have no button, so only the other three columns get one.
        if (handler.buttonClick)
            column(handler.field)->setOnButtonClick([this, click = handler.buttonClick](ui::GridColumn&) {
                (this->*click)();
            });
    }
    // Three letters or digits, a space, a digit, a letter or digit and two digits; stored with the space.
    for (const char* plate : {"PLACA", "PLACA_PARA"}) {
        column(plate)->setEditMask(QStringLiteral("AAA\\ 0A00;1; "));
        // Letters typed into the plates are turned to upper case.
        column(plate)->setUpperCase(true);
    }

    // Created without a parent. Panel3's layout reparents them.
    btnIncluirPlaca =
        glyphButton("btnIncluirPlaca", "Incluir Placa", ui::Glyph::Add, kSideButtonSize, nullptr);
    btnAlterarPlaca =
        glyphButton("btnAlterarPlaca", "Altera Placa", ui::Glyph::Edit, kSideButtonSize, nullptr);
    btnExcluirPlaca =
        glyphButton("btnExcluirPlaca", "Excluir Placa", ui::Glyph::Delete, kSideButtonSize, nullptr);
    btnIncluirPlaca->setHandler([this] { btnIncluirPlacaClick(); });
    btnAlterarPlaca->setHandler([this] { btnAlterarPlacaClick(); });
    btnExcluirPlaca->setHandler([this] { btnExcluirPlacaClick(); });
    // 29 again: the 28-pixel buttons plus the 1-pixel margin.
    Panel3 = sidePanel("Panel3", 29, {btnIncluirPlaca, btnAlterarPlaca, btnExcluirPlaca}, tabPlacas);
    gridWithPanel(cxGridPlacasDBBandedTV, Panel3, tabPlacas);
}
