/*
 * Shows the rows of nubra_fis.inconsistencia_contabilizacao in a read-only grid, puts a record
 * count under it, and prints the rows through Relatorio. The constructor lays out the toolbar and
 * binds both the grid and the report to the query Q_Inconsistencia, then opens that query.
 * buildGrid hooks the footer to the query's afterOpen, so each opening refreshes the count.
 * FormCreate reads the company name and the date into two strings, and RelatorioBeforePrint copies
 * them into the report's header labels on each print.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "boundary/SharedRoutines.h"
#include "boundary/U_Datamodule_Library.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/i18n/FormatSettings.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

// The description's first 250 characters for the grid; the report prints the whole text.
const QStringList kInconsistenciaSql{
    QStringLiteral("select i.*,"),
    QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
    QStringLiteral("  from nubra_fis.inconsistencia_contabilizacao i"),
    QStringLiteral(" order by i.data, i.especie"),
};

// One entry of the grid's design. member points at the form's field that receives the created
// column, so the loop in buildGrid fills every named column pointer.
struct ColumnDesign {
    ui::GridColumn* TF_ProcessarContabilizacaoInconsistencia::*member;
    const char* field;
    const char* caption;
    int width;
};

// DESCRICAO takes what the others leave of the 885-pixel window; the columns share a wider one in the same
// proportions.
const ColumnDesign kColumns[] = {
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1CODIGO_EMPRESA, "CODIGO_EMPRESA",
     "Empresa", 76},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1DATA, "DATA", "Data", 74},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1CHAVE, "CHAVE", "Chave", 69},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1ESPECIE, "ESPECIE", "Espécie", 126},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1DOCUMENTO, "DOCUMENTO", "Documento", 146},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1DESCRICAO, "DESCRICAO", "Descrição", 392},
};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // 885 is the window width that the column widths in kColumns are proportioned to.
    resize(885, 560);

    ToolButton1 = Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"), 8);
    B_Imprime = Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                         QStringLiteral("Imprimir o relatório"), ui::Glyph::Print);
    // Goes through the virtual handler, so a descendant's override runs on the click.
    B_Imprime->setHandler([this] { B_ImprimeClick(); });

    DS_Inconsistencia.setDataSet(&Q_Inconsistencia);
    Q_Inconsistencia.setDatabaseName(boundary::kDataBaseName);
    Q_Inconsistencia.setSql(kInconsistenciaSql);
    // Must come before the open below, because buildGrid installs the afterOpen handler. Without
    // it, the first opening would leave the footer without text.
    buildGrid();
    // The report reads the same query as the grid, so it prints the rows that are on screen.
    Relatorio.setDataSet(&Q_Inconsistencia);
    Relatorio.onBeforePrint = [this] { RelatorioBeforePrint(); };
    Q_Inconsistencia.open();
}

void TF_ProcessarContabilizacaoInconsistencia::buildGrid() {
    cxGrid1DBTableView1 = new ui::GridTableView(clientArea());
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setReadOnly(true);
    for (const ColumnDesign& design : kColumns) {
        const QString field = QLatin1String(design.field);
        ui::GridColumn* column =
            cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1") + field, field,
                                           QString::fromUtf8(design.caption), design.width);
        column->setHeaderAlignment(Qt::AlignCenter);
        // Stores the column in its named field. The footer below reads the company column through
        // this field, so the loop must run first.
        this->*design.member = column;
    }
    cxGrid1DBTableView1->setColumnsFitWidth(true);
    cxGrid1DBTableView1->setDataSource(&DS_Inconsistencia);

    cxGrid1DBTableView1Footer = new QLabel(clientArea());
    cxGrid1DBTableView1Footer->setObjectName(QStringLiteral("cxGrid1DBTableView1Footer"));
    // The width is fixed once, at the company column's width as built. It does not follow a later
    // resizing of that column.
    cxGrid1DBTableView1Footer->setFixedWidth(cxGrid1DBTableView1CODIGO_EMPRESA->width());
    cxGrid1DBTableView1Footer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The count is refreshed on each opening, including the close-and-open that the error dialog
    // does before showing the window.
    Q_Inconsistencia.events().afterOpen = [this](db::Query&) { updateFooter(); };

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 2, 0, 2);
    footer->addWidget(cxGrid1DBTableView1Footer);
    footer->addStretch();
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cxGrid1DBTableView1);
    layout->addLayout(footer);
}

// "Total:,0": the word and the count with the thousands grouped as the ERP's Portuguese shows them.
void TF_ProcessarContabilizacaoInconsistencia::updateFooter() {
    // For 1234 rows the text is "Total:1.234", and for no rows it is "Total:0". There is no space
    // after the colon.
    cxGrid1DBTableView1Footer->setText(
        QStringLiteral("Total:") +
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Q_Inconsistencia.recordCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    ui::guarded([this] {
        sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
        // Each date from its own reading of the server's clock, as the period has always been printed.
        sPeriodoContabil = ui::dateToStr(DataHoraServidor().date()) + QStringLiteral(" a ") +
                           ui::dateToStr(DataHoraServidor().date());
    });
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() {
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    ui::desktop().printReport(Relatorio);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    // Copies the strings read in FormCreate. If that reading failed before an assignment, the
    // label gets empty text. The company is read first, so a failing date read still leaves the
    // company line filled.
    Relatorio.pplbEmpresa->text = sEmpresaContabil;
    Relatorio.pplbPeriodo->text = sPeriodoContabil;
}
