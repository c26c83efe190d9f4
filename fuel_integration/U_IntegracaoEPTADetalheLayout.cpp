// The controls of the import's detail screen and where they sit.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "EptaWidgets.h"
#include "ImportLineGrid.h"
#include "LineMessageStrip.h"
#include "U_IntegracaoEPTA.h"
#include "U_IntegracaoEPTADetalhe.h"
#include "platform/ui/data/DataLabel.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/widgets/ProgressLog.h"
#include "platform/ui/widgets/SpeedButton.h"
#include "platform/ui/widgets/ToolbarStrip.h"

using epta::label;
using epta::named;

namespace {

// Fixed height of the header panel. The grid under it gets stretch 1 in buildGrid, so the grid
// alone grows with the window.
constexpr int kHeaderPanelHeight = 141;
// Navy as RGB 0, 0, 128. It is the WindowText colour of every header label made by headerLabel.
constexpr QColor kNavy{0, 0, 128};

// A data-aware label of the header in navy bold.
ui::DataLabel* headerLabel(const char* name, db::DataSource& source, const char* field, QWidget* parent) {
    // Binding to the field makes the label follow the current record of source. font() and
    // palette() return copies, so the bold font and the navy palette only take effect once they
    // are set back on the label.
    auto* shown = named<ui::DataLabel>(name, parent);
    shown->bind(&source, QLatin1String(field));
    QFont font = shown->font();
    font.setBold(true);
    shown->setFont(font);
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    shown->setPalette(palette);
    shown->setMinimumWidth(160);
    return shown;
}

}  // namespace

// The window's buttons are hidden rather than deleted, so the code that owns them can still reach
// them.
void TF_IntegracaoEPTADetalhe::buildToolbar() {
    // Saving belongs to the runs: the framework's new and save buttons go, their menu shortcuts stay.
    B_Novo->hide();
    B_Grava->hide();
    // B_ValidarErros and B_Importar get translated captions from buildTranslations. B_Processar's
    // caption there only lists texts for sizing, as either of two captions may be shown.
    B_ValidarErros = Panel_ToolBar->addButton(
        QStringLiteral("B_ValidarErros"), QStringLiteral("&Validar Erros"),
        QStringLiteral("Validar se os erros já foram corrigidos"), ui::Glyph::Validate);
    B_Processar = Panel_ToolBar->addButton(QStringLiteral("B_Processar"), QStringLiteral("&Processar"),
                                           QStringLiteral("Processar Dados Importados"), ui::Glyph::Process);
    B_Importar = Panel_ToolBar->addButton(QStringLiteral("B_Importar"), QStringLiteral("&Importar"),
                                          QStringLiteral("Importar Arquivo"), ui::Glyph::Import);
    // Each handler captures this, so a click runs the matching method of this window.
    B_ValidarErros->setHandler([this] { B_ValidarErrosClick(); });
    B_Processar->setHandler([this] { B_ProcessarClick(); });
    B_Importar->setHandler([this] { B_ImportarClick(); });
}

void TF_IntegracaoEPTADetalhe::buildHeaderPanel() {
    // Panel1 is only parented here. buildGrid later puts it in the client area's layout, so this
    // method has to run before buildGrid.
    Panel1 = named<QWidget>("Panel1", clientArea());
    Panel1->setFixedHeight(kHeaderPanelHeight);
    // The header labels bind to the main screen's DS_MainTable, so they show whatever import is
    // current there.
    db::DataSource& cabecalho = m_principal.DS_MainTable;
    Label1 = label("Label1", "ID Importação", Panel1);
    txtID = headerLabel("txtID", cabecalho, "ID_IMPORTACAO_DADOS_EPTA", Panel1);
    Label2 = label("Label2", "Data", Panel1);
    txtData = headerLabel("txtData", cabecalho, "DATA_IMPORTACAO", Panel1);
    Label3 = label("Label3", "Arquivo", Panel1);
    txtArquivo = headerLabel("txtArquivo", cabecalho, "NOME_ARQUIVO", Panel1);

    // Captions go in column 0 and bound values in column 1, one row per pair.
    auto* captions = new QGridLayout;
    captions->setVerticalSpacing(12);
    int row = 0;
    for (auto [caption, shown] :
         {std::pair<QLabel*, QLabel*>{Label1, txtID}, {Label2, txtData}, {Label3, txtArquivo}}) {
        captions->addWidget(caption, row, 0);
        captions->addWidget(shown, row++, 1);
    }
    // After the loop row is 3, so the stretch goes on an empty fourth row and keeps the three
    // pairs at the top.
    captions->setRowStretch(row, 1);

    GroupBoxProgresso = named<QGroupBox>("GroupBoxProgresso", QStringLiteral("Progresso"), Panel1);
    richProgresso = named<ui::ProgressLog>("richProgresso", GroupBoxProgresso);
    barraProgresso = named<QProgressBar>("barraProgresso", GroupBoxProgresso);
    // A range of 0 to 1 at value 0 shows an empty bar until a run sets its own range.
    barraProgresso->setRange(0, 1);
    barraProgresso->setValue(0);
    auto* progresso = new QVBoxLayout(GroupBoxProgresso);
    progresso->setContentsMargins(4, 2, 4, 4);
    progresso->setSpacing(2);
    // The log takes all the group's spare height, and the bar keeps its natural height below it.
    progresso->addWidget(richProgresso, 1);
    progresso->addWidget(barraProgresso);

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(8, 6, 4, 4);
    layout->addLayout(captions);
    // The progress group takes every width left of the captions.
    layout->addWidget(GroupBoxProgresso, 1);
}

void TF_IntegracaoEPTADetalhe::buildGrid() {
    // The grid shows dsImportacaoItem, the lines of the import.
    grdDetalhe = epta::integrationGrid("grdDetalhe", dsImportacaoItem, clientArea());
    // Columns keep their own widths instead of being squeezed to the grid's width, so a wide line
    // scrolls sideways.
    grdDetalhe->setColumnsFitWidth(false);
    grdDetalhe->setReadOnly(true);
    grdDetalhe->setOnCustomDrawCell([this](ui::CustomDrawCell& cell) { grdDetalheCustomDrawCell(cell); });
    ui::GridBandedTableView& view = *grdDetalhe;
    epta::addImportLineColumns(view);
    // The lookup runs after addImportLineColumns, since it can only find a column already in the
    // view.
    grdDetalheColumnErro = view.columnByFieldName(QStringLiteral("MENSAGEM_ERRO"));
    grdDetalheColumnErro->setObjectName(QStringLiteral("grdDetalheColumnErro"));

    // This creates the client area's layout. buildMessageStrip appends to it through
    // clientArea()->layout(), so buildGrid must run first.
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    // Header on top at its fixed height, then the grid with stretch 1.
    layout->addWidget(grdDetalhe, 1);
}

void TF_IntegracaoEPTADetalhe::buildMessageStrip() {
    // The strip shows MENSAGEM_ERRO of the current line. validarRegistro writes its messages into
    // that field, one per '\r'.
    txtMensagemErro = named<epta::LineMessageStrip>("txtMensagemErro", clientArea());
    txtMensagemErro->bind(&dsImportacaoItem, QStringLiteral("MENSAGEM_ERRO"));
    // It is appended after the grid without stretch, so it sits at the bottom at its own height.
    clientArea()->layout()->addWidget(txtMensagemErro);
}
