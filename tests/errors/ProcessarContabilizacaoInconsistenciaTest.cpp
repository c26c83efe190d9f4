/*
 * Checks the window that lists posting inconsistencies, and its printed report, against rows
 * seeded in the demo database. Each test adds rows through addInconsistency, runs record() once,
 * and only then creates the form. The assertions expect the grid to hold the rows straight after
 * creation, with no refresh. The printing test clicks B_Imprime inside layOutPrinted, then reads
 * back both the desktop's captured report and the laid-out pages, band by band. The last two tests
 * change the session instead: one sets the company to 0, and the other renames the company table
 * so the header query fails and goes to the application's exception handler.
 */
#include <QDialog>
#include <QLabel>

#include "LibrarySession.h"
#include "PdfPages.h"
#include "PrintedReport.h"
#include "UiTestFixture.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/forms/FormLifecycle.h"
#include "platform/ui/app/ExceptionHandling.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/widgets/SpeedButton.h"

// PrintTo(QString) comes from ErroTest.cpp.
void PrintTo(const QString& value, std::ostream* out);

namespace {

// A description of 40 words (about 600 characters), far beyond the grid's 250.
QString longDescription() {
    QStringList words;
    // Each word carries its number, so every word is distinct and a wrapped copy joined back with
    // spaces must match in order. Nine words of 15 characters, 31 of 16 and 39 spaces make 670
    // characters.
    for (int word = 1; word <= 40; ++word) words << QStringLiteral("inconsistência%1").arg(word);
    return words.join(' ');
}

}  // namespace

// The inconsistencies a failed posting left, recorded into the table as the error dialog has them recorded.
class ProcessarContabilizacaoInconsistenciaTest : public UiTest {
protected:
    // The document column is built in SQL from the key, so key 2 is stored with document DOC-2.
    // The date is bound as text and parsed as DD/MM/YYYY, and the first argument is 1 for every
    // row.
    void addInconsistency(const char* date, int key, const char* especie, const QString& description) {
        session.exec(
            QStringLiteral("BEGIN NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA("
                           "1, TO_DATE(:DATA, 'DD/MM/YYYY'), :CHAVE, :ESPECIE, 'DOC-' || :CHAVE, "
                           ":DESCRICAO); END;"),
            {text(QStringLiteral("DATA"), QString::fromLatin1(date)), number(QStringLiteral("CHAVE"), key),
             text(QStringLiteral("ESPECIE"), QString::fromUtf8(especie)),
             text(QStringLiteral("DESCRICAO"), description)});
    }

    void record() {
        session.exec(
            QStringLiteral("BEGIN NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"));
    }

    // The pages of the report as the desktop printed them.
    std::vector<report::PrintedPage> printedPages(TF_ProcessarContabilizacaoInconsistencia& form) {
        // The pages come from whatever the click sends to the test desktop, which also keeps the
        // report itself in desktop.reports().
        return layOutPrinted(desktop, [&form] { form.B_Imprime->performClick(); });
    }

    LibrarySession session{LibrarySession::Contents::Demo};
};

TEST_F(ProcessarContabilizacaoInconsistenciaTest, ListsTheInconsistenciesByDateAndKindWithTheirCount) {
    // The rows are added out of order so the order on screen must come from the form. By date and
    // then kind, the grid must give key 1 (earlier date, NOTA FISCAL), then key 2 (same date,
    // REQUISICAO), then key 3 (later date).
    addInconsistency("06/03/2024", 3, "REQUISICAO", QStringLiteral("Centro de custo inativo"));
    addInconsistency("05/03/2024", 2, "REQUISICAO", longDescription());
    addInconsistency("05/03/2024", 1, "NOTA FISCAL", QStringLiteral("Conta 3101 exige objeto de custo"));
    record();
    forms::FormPtr<TF_ProcessarContabilizacaoInconsistencia> form =
        forms::CreateForm<TF_ProcessarContabilizacaoInconsistencia>();

    EXPECT_EQ(form->windowTitle(), "Inconsistências Contábeis");
    EXPECT_EQ(form->B_Imprime->text(), "&Imprime");
    EXPECT_EQ(form->B_Imprime->toolTip(), "Imprimir o relatório");
    QStringList captions;
    for (const ui::GridColumn* column : form->cxGrid1DBTableView1->columns()) captions << column->caption();
    EXPECT_EQ(captions, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));

    const QAbstractItemModel& grid = form->cxGrid1DBTableView1->tableModel();
    ASSERT_EQ(grid.rowCount(), 3);
    QStringList keys;
    // Column 2 is Chave in the caption list checked above; column 1 is Data and column 5 is
    // Descrição.
    for (int row = 0; row < 3; ++row) keys << grid.index(row, 2).data().toString();
    EXPECT_EQ(keys, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(grid.index(0, 1).data().toString(), "05/03/2024");
    // The grid shows a long description's first 250 characters.
    EXPECT_EQ(grid.index(1, 5).data().toString(), longDescription().left(250));
    // The footer counts the rows and writes the count without a space after the colon.
    EXPECT_EQ(form->cxGrid1DBTableView1Footer->text(), "Total:3");
}

TEST_F(ProcessarContabilizacaoInconsistenciaTest, PrintsOnTheDefaultPrinterWithTheWholeDescriptionWrapped) {
    addInconsistency("05/03/2024", 2, "REQUISICAO", longDescription());
    // An empty line between two lines must print as an empty line, not be dropped.
    addInconsistency("05/03/2024", 4, "REQUISICAO", QStringLiteral("Primeira linha\n\nTerceira linha"));
    record();
    forms::FormPtr<TF_ProcessarContabilizacaoInconsistencia> form =
        forms::CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
    // The expected period is read from the database's clock, and the form's period must run from
    // that day to the same day.
    const QString today =
        session.scalar(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL")).toString();
    EXPECT_EQ(form->sPeriodoContabil, today + " a " + today);
    EXPECT_FALSE(form->sEmpresaContabil.isEmpty());

    const auto pages = printedPages(*form);

    ASSERT_EQ(desktop.reports().size(), 1u);
    EXPECT_FALSE(desktop.reports()[0].preview);
    // Every page of the produced PDF must be portrait, its width below its height.
    for (const QSizeF& page : pdfPageSizes(desktop.reports()[0].pdfPath))
        EXPECT_LT(page.width(), page.height());
    ASSERT_EQ(pages.size(), 1u);
    const report::PrintedPage& page = pages[0];
    const auto texts = [&page](const char* name) { return page.item(QLatin1String(name))->lines; };
    EXPECT_EQ(texts("ppLabel1"), QStringList{"Relação Inconsistências Contabilização"});
    EXPECT_EQ(texts("ppLabel2"), QStringList{"Empresa:"});
    EXPECT_EQ(texts("pplbEmpresa"), QStringList{form->sEmpresaContabil});
    EXPECT_EQ(texts("pplbPeriodo"), QStringList{today + " a " + today});
    EXPECT_EQ(texts("ppLabel28"), QStringList{"Nubra - Sistemas Corporativos - RB"});
    EXPECT_EQ(texts("ppLabel29"), QStringList{"Emissão:"});
    EXPECT_EQ(texts("ppSystemVariable5"), QStringList{QDate::currentDate().toString("dd/MM/yyyy")});
    EXPECT_EQ(texts("ppLabel30"), QStringList{"Pag.:"});
    EXPECT_EQ(texts("ppSystemVariable6"), QStringList{"1"});

    const auto details = page.bandsNamed(QStringLiteral("Detail"));
    ASSERT_EQ(details.size(), 2u);
    // Band 0 is key 2's row. Its memo holds the whole 670-character text, not the grid's 250,
    // wrapped into at least four lines that rebuild it exactly when joined with spaces.
    const report::PrintedItem* memo = details[0]->item(QStringLiteral("ppDBMemo1"));
    EXPECT_GE(memo->lines.size(), 4);
    EXPECT_EQ(memo->lines.join(' '), longDescription());
    // The second band starts exactly where the first ends, so the first band grew to fit its memo
    // with no gap or overlap.
    EXPECT_DOUBLE_EQ(details[1]->box.top(), details[0]->box.bottom());
    EXPECT_EQ(details[1]->item(QStringLiteral("ppDBMemo1"))->lines,
              (QStringList{"Primeira linha", "", "Terceira linha"}));
    EXPECT_EQ(details[0]->item(QStringLiteral("ppDBText4"))->lines, QStringList{"05/03/2024"});
}

TEST_F(ProcessarContabilizacaoInconsistenciaTest, AllCompaniesReadTodas) {
    session.exec(QStringLiteral("BEGIN NUBRA.PKG_NUBRA.SET_EMPRESA(0); END;"));
    forms::FormPtr<TF_ProcessarContabilizacaoInconsistencia> form =
        forms::CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
    EXPECT_EQ(form->sEmpresaContabil, "<Todas>");
}

TEST_F(ProcessarContabilizacaoInconsistenciaTest,
       ADatabaseErrorReadingTheHeaderIsReportedAndTheWindowStillMade) {
    QStringList reported;
    // Collects each reported error's text instead of showing it, so the number of reports and
    // their text can be checked.
    app->setExceptionHandler([&reported](std::exception_ptr error) { reported << ui::exceptionText(error); });
    // With the table renamed, reading the company name fails while the form is being created.
    session.exec(QStringLiteral("ALTER TABLE NUBRA_FIS.EMPRESA RENAME TO EMPRESA_ANTIGA"));

    forms::FormPtr<TF_ProcessarContabilizacaoInconsistencia> form =
        forms::CreateForm<TF_ProcessarContabilizacaoInconsistencia>();

    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("EMPRESA")));
    EXPECT_TRUE(form->sEmpresaContabil.isEmpty());
    EXPECT_TRUE(form->sPeriodoContabil.isEmpty());  // not reached after the error
    // Only the header reading stops: the inconsistency query is still opened.
    EXPECT_TRUE(form->Q_Inconsistencia.isActive());
}
