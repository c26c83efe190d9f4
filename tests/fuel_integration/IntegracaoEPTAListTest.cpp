/*
 * Tests of the import list screen, each run once per database backend. They cover its opening
 * state, the filter by company, period and ticked situations, the counts and situation text of
 * each import, a new header's defaults, rights, language switching, opening a stored file, the
 * printed listing and grid styling. Tests that need rows at opening seed them with insertHeader
 * and insertLine before show(). They then drive the window's controls and read results through
 * column(), session queries and the desktop double, which records messages and opened files.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "IntegracaoEPTAFixture.h"
#include "PrintedReport.h"
#include "boundary/SharedRoutines.h"
#include "platform/report/BandReport.h"
#include "platform/ui/data/DataDateEdit.h"
#include "platform/ui/data/DataLookupCombo.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

// Fixes every seeded timestamp to one month so the listing cases can sit on either side of a
// period's edges; at(12, 23, 59, 59), for example, is the last second of the 12th.
QDateTime at(int day, int hour, int minute, int second) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second));
}

}  // namespace

// Every TEST_P below runs once for each entry of kBothBackends, with the test name suffixed by
// backendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, IntegracaoEPTATest, ::testing::ValuesIn(kBothBackends), backendParamName);

// Both period ends start on the server's date rather than the workstation's, and three of the four
// situation boxes start ticked, so cancelled imports stay out of the first listing.
TEST_P(IntegracaoEPTATest, OpensOnTodayForTheSessionCompanyAmongTheHeadCompanies) {
    show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Integração EPTA-VRK"));
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(column(window->qryEmpresa, "EMPRESA"),
              (QStringList{QStringLiteral("1-TRANSPORTADORA NUBRA LTDA"),
                           QStringLiteral("2-Logística Serra Azul S.A.")}));
    EXPECT_EQ(window->cmbEmpresa->keyValue().toInt(), EmpresaAtual().toInt());
    EXPECT_EQ(window->edtDataInicial->date(), DataHoraServidor().date());
    EXPECT_EQ(window->edtDataFinal->date(), DataHoraServidor().date());
    EXPECT_TRUE(window->ckbPendentes->isChecked());
    EXPECT_TRUE(window->ckbImportados->isChecked());
    EXPECT_TRUE(window->ckbProcessados->isChecked());
    EXPECT_FALSE(window->ckbCancelados->isChecked());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tabImportacoes);
    // isVisibleTo asks whether each button would show while the window does, so the check holds
    // whatever the window's own mapping state.
    for (ui::SpeedButton* hidden :
         {window->B_Novo, window->B_Altera, window->B_Exclui, window->B_Filtro, window->B_Print})
        EXPECT_FALSE(hidden->isVisibleTo(window.get())) << hidden->objectName().toStdString();
    EXPECT_TRUE(window->B_Localiza->isVisibleTo(window.get()));
    // every requery also refreshes the parameters tab
    EXPECT_TRUE(window->qryParametros.isActive());
    // Opening the list also opened the parameter queries, which hold the seeded four product
    // mappings and four plates.
    EXPECT_EQ(window->qryDeParaProdutos.recordCount(), 4);
    EXPECT_EQ(window->qryParametroPlaca.recordCount(), 4);
}

TEST_P(IntegracaoEPTATest, ListsTheImportsOfTheCompanyPeriodAndTickedSituations) {
    // The seeds straddle a period from the 10th to the 12th: headers 1 and 2 test that both ends
    // are inclusive, down to midnight and to the last second. Headers 3 and 4 fall just outside.
    // Header 6's situation X matches no box, so no case lists it, and header 7 belongs to company
    // 2.
    insertHeader(1, at(10, 0, 0, 0), "P");     // first day, from midnight
    insertHeader(2, at(12, 23, 59, 59), "I");  // last second of the final day
    insertHeader(3, at(13, 0, 0, 0), "R");     // the day after
    insertHeader(4, at(9, 23, 59, 59), "R");   // the day before
    insertHeader(5, at(11, 8, 0, 0), "C");
    insertHeader(6, at(11, 9, 0, 0), "X");  // no known situation
    insertHeader(7, at(11, 10, 0, 0), "R", 2);
    insertHeader(8, at(11, 11, 0, 0), "R");
    show();
    window->edtDataInicial->setDate(QDate(2026, 3, 10));
    window->edtDataFinal->setDate(QDate(2026, 3, 12));

    struct Case {
        bool pendentes, importados, processados, cancelados;
        int empresa;
        QStringList expected;  // newest first
    } cases[] = {
        {true, true, true, false, 1, {"2", "8", "1"}}, {true, true, true, true, 1, {"2", "8", "5", "1"}},
        {false, false, false, false, 1, {}},           {false, false, false, true, 1, {"5"}},
        {false, false, true, false, 2, {"7"}},
    };
    // Tracing the first case: company 1 with all but cancelled ticked keeps 2 (12th 23:59:59), 8
    // (11th 11:00) and 1 (10th 00:00). Header 5 is C, so it appears only once the cancelled box is
    // ticked. With no box ticked the list is empty.
    for (const Case& c : cases) {
        window->ckbPendentes->setChecked(c.pendentes);
        window->ckbImportados->setChecked(c.importados);
        window->ckbProcessados->setChecked(c.processados);
        window->ckbCancelados->setChecked(c.cancelados);
        window->cmbEmpresa->setKeyValue(c.empresa);
        window->B_Localiza->performClick();
        EXPECT_EQ(column(window->MainTable, "ID_IMPORTACAO_DADOS_EPTA"), c.expected)
            << c.pendentes << c.importados << c.processados << c.cancelados << " empresa " << c.empresa;
    }
}

TEST_P(IntegracaoEPTATest, CountsLinesAndProcessedLinesAndDescribesTheSituation) {
    // Noon of the server's day: the earlier headers stay on the listed day whatever the hour.
    const QDateTime now(DataHoraServidor().date(), QTime(12, 0));
    // Header 1 gets three lines, so QTDE_IMPORTADOS is 3. Of the lines' values 7, 0 and empty,
    // only 7 is counted in QTDE_PROCESSADOS, giving 1.
    insertHeader(1, now, "R");
    insertLine(11, 1, 7);
    insertLine(12, 1, 0);  // zero counts as not processed
    insertLine(13, 1, {});
    insertHeader(2, now.addSecs(-60), "P");  // without lines
    insertHeader(3, now.addSecs(-120), "I");
    show();
    // The list runs newest first: header 1 at noon, 2 a minute earlier, 3 two minutes earlier.
    EXPECT_EQ(column(window->MainTable, "ID_IMPORTACAO_DADOS_EPTA"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(window->MainTable, "QTDE_IMPORTADOS"), (QStringList{"3", "0", "0"}));
    EXPECT_EQ(column(window->MainTable, "QTDE_PROCESSADOS"), (QStringList{"1", "0", "0"}));
    EXPECT_EQ(column(window->MainTable, "DESCRICAO_SITUACAO"),
              (QStringList{"Processado", "Pendente", "Importado"}));
}

// The import table is empty, so the new header's key is 1. It takes the company picked in the
// combo rather than the session's.
TEST_P(IntegracaoEPTATest, ANewHeaderIsPendingWithTheNextKeyTheServerTimeAndTheDatabaseUser) {
    show();
    window->cmbEmpresa->setKeyValue(2);
    window->MainTable.append();
    const db::Query& header = window->MainTable;
    EXPECT_EQ(header.fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).asInteger(), 1);
    EXPECT_EQ(header.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 2);
    EXPECT_EQ(header.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("P"));
    EXPECT_EQ(header.fieldByName(QStringLiteral("USUARIO_IMPORTACAO")).asString(), UsuarioBanco());
    // Two seconds of slack cover the time between the append and the reading of the server clock.
    EXPECT_LE(
        std::abs(
            header.fieldByName(QStringLiteral("DATA_IMPORTACAO")).asDateTime().secsTo(DataHoraServidor())),
        2);
}

TEST_P(IntegracaoEPTATest, ImportCommandsFollowTheRights) {
    show();
    EXPECT_TRUE(window->B_Adiciona->isEnabled());
    EXPECT_TRUE(window->B_Excluir->isEnabled());

    // The restriction row forbids inserts and deletes but not updates; the window is then rebuilt
    // with reset() and show(), so the check runs on a window created after the row exists.
    session.exec(
        QStringLiteral("INSERT INTO NUBRA.RESTRICAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                       "VALUES ('ANA', 1, 0, 1)"));
    window.reset();
    show();
    EXPECT_FALSE(window->B_Adiciona->isEnabled());
    EXPECT_FALSE(window->B_Excluir->isEnabled());
    // Clicking the disabled commands through guarded leaves the message count unchanged: no dialog
    // or question was raised.
    const size_t shown = desktop.messages().size();
    ui::guarded([&] { window->B_Adiciona->performClick(); });
    ui::guarded([&] { window->B_Excluir->performClick(); });
    EXPECT_EQ(desktop.messages().size(), shown);  // refused without opening anything
}

TEST_P(IntegracaoEPTATest, SwitchingTheLanguageTranslatesCaptionsBandsAndTheSaveButton) {
    show();
    ui::GridBandedTableView& plates = *window->cxGridPlacasDBBandedTV;
    // Language 3 gives the English texts. The save button's caption also follows its own state:
    // &Edit before the click and &Save after. Switching back to language 1 therefore shows
    // &Gravar, since the button is still in its save state.
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(3);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("EPTA-VRK Integration"));
    EXPECT_EQ(window->ckbCancelados->text(), QStringLiteral("Cancelled"));
    EXPECT_EQ(plates.columnByFieldName(QStringLiteral("CONTA_CONTABIL"))->caption(),
              QStringLiteral("Account"));
    EXPECT_EQ(plates.bands().at(1).caption, QStringLiteral("To Vehicle"));
    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Edit"));
    window->btnGravarConfiguracao->click();
    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Save"));

    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Integração EPTA-VRK"));
    EXPECT_EQ(plates.bands().at(1).caption, QStringLiteral("Para Veículo"));
    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Gravar"));
}

// The inner tab was left on plates, yet bringing the parameters tab up shows the product mapping
// first.
TEST_P(IntegracaoEPTATest, TheParametersTabOpensOnTheProductMapping) {
    show();
    window->PageControl2->setCurrentWidget(window->tabPlacas);
    window->PageControl1->setCurrentWidget(window->tabParametros);
    EXPECT_EQ(window->PageControl2->currentWidget(), window->tabDeParaProdutos);
}

TEST_P(IntegracaoEPTATest, TheStoredFileOpensFromAPrivateFolderUnderASafeName) {
    // Noon of the server's day: the earlier headers stay on the listed day whatever the hour.
    const QDateTime now(DataHoraServidor().date(), QTime(12, 0));
    // Headers 1 to 4 cover a plain name and extension, no stored file at all, a name with relative
    // path parts and no extension, and a "sh" extension.
    insertHeader(1, now, "I", 1, QStringLiteral("abast_0305"), QStringLiteral("txt"),
                 QStringLiteral("linha 1\r\nlinha 2"));
    insertHeader(2, now, "P");  // nothing imported yet
    insertHeader(3, now, "I", 1, QStringLiteral("..\\../semext"), {}, QStringLiteral("x"));
    insertHeader(4, now, "I", 1, QStringLiteral("run"), QStringLiteral("sh"), QStringLiteral("rm -rf ~"));
    show();
    const QDir folder(desktop.temporaryFolder());
    const auto opened = [this] { return QFileInfo(desktop.openedFiles().last()); };

    // The stored content is written to the desktop's temporary folder as name.extension, byte for
    // byte. The resulting file has no owner execute bit and no group or others read bit.
    window->abrirArquivoImportado(1);
    EXPECT_EQ(opened().absoluteFilePath(), folder.filePath(QStringLiteral("abast_0305.txt")));
    QFile file(opened().absoluteFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("linha 1\r\nlinha 2"));
    file.close();
    EXPECT_EQ(file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    session.exec(
        QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA SET ARQUIVO_IMPORTADO = 'novo' "
                       "WHERE ID_IMPORTACAO_DADOS_EPTA = 1"));
    // `file` still names the same path, so reopening it reads the changed content written by the
    // second open.
    window->abrirArquivoImportado(1);  // an earlier copy is overwritten
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("novo"));

    // Without a stored name, the file gets a generated one: the prefix, the id 2, fourteen digits
    // and .txt. It is empty because nothing was imported.
    window->abrirArquivoImportado(2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ImportacaoEPTA-VRK2\\d{14}\\.txt$"))
                    .match(opened().fileName())
                    .hasMatch())
        << opened().fileName().toStdString();
    EXPECT_EQ(opened().size(), 0);

    // The path parts are dropped, leaving only the last name, and no extension is added to it. The
    // "sh" extension is replaced by txt, and none of these opens shows a message.
    window->abrirArquivoImportado(3);
    EXPECT_EQ(opened().absoluteFilePath(), folder.filePath(QStringLiteral("semext")));
    window->abrirArquivoImportado(4);
    EXPECT_EQ(opened().absoluteFilePath(), folder.filePath(QStringLiteral("run.txt")));
    EXPECT_TRUE(desktop.messages().empty());

    const qsizetype openedBefore = desktop.openedFiles().size();
    window->abrirArquivoImportado(99);  // no such import: nothing happens
    EXPECT_EQ(desktop.openedFiles().size(), openedBefore);
}

TEST_P(IntegracaoEPTATest, AFileTheDesktopCannotOpenIsReported) {
    insertHeader(1, DataHoraServidor(), "I", 1, QStringLiteral("abast"), QStringLiteral("txt"),
                 QStringLiteral("x"));
    show();
    // With the shell refusing to open files, the grid's file-name button reports one error
    // message.
    desktop.setShellOpenSucceeds(false);
    window->MainTable.first();
    ui::guarded([&] { window->cxGridImportacoesDBBandedTableView1NOME_ARQUIVOPropertiesButtonClick(); });
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages().front().text, QStringLiteral("Falha ao abrir o arquivo."));
    EXPECT_EQ(desktop.messages().front().kind, ui::MessageKind::Error);
}

TEST_P(IntegracaoEPTATest, TheImportsListingOfAScreenWiderThanThePagePrintsEveryColumn) {
    insertHeader(1, QDateTime(DataHoraServidor().date(), QTime(8, 0)), "I", 1, QStringLiteral("posto_centro"),
                 QStringLiteral("txt"));
    show();
    // The screen is always maximised: on a full-HD display its grid is far wider than a landscape page.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1920, 1040);
    QCoreApplication::processEvents();
    window->B_LocalizaClick();
    ASSERT_GT(window->cxGridImportacoesDBBandedTableView1->viewport()->width(), 1500);

    const std::vector<report::PrintedPage> pages =
        layOutPrinted(desktop, [this] { window->Imprime1->trigger(); });
    ASSERT_FALSE(pages.empty());
    const report::PrintedBand& header = *pages.front().bandsNamed(QStringLiteral("ColumnHeader")).front();
    QStringList captions;
    for (const report::PrintedItem& cell : header.items) captions += cell.lines;
    EXPECT_EQ(captions, (QStringList{"Id Importação", "Usuário", "Data", "Nome do Arquivo", "Situação",
                                     "Importados", "Processados"}));
    EXPECT_LE(header.items.back().box.right(), header.box.right() + 1e-6);
    const report::PrintedBand& detail = *pages.front().bandsNamed(QStringLiteral("Detail")).front();
    // Item 3 of the detail band is the fourth column, the file name.
    EXPECT_EQ(detail.items.at(3).lines, QStringList{QStringLiteral("posto_centro")});
}

TEST_P(IntegracaoEPTATest, TheIntegrationsGridsAreDrawnInTahomaThirteenPixelsInTheSharedColours) {
    show();
    const ui::GridStyleSheet& shared = DataModule_Library->Default2;
    // Each of the three grids is checked for both its body and header fonts and for four
    // backgrounds matched against DataModule_Library's Default2 sheet.
    for (ui::GridView* grid : std::initializer_list<ui::GridView*>{
             window->cxGridImportacoesDBBandedTableView1, window->cxGridDeParaProdutosDBBandedTV,
             window->cxGridPlacasDBBandedTV}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        for (const QFont& font : {grid->font(), grid->horizontalHeader()->font()}) {
            EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
            EXPECT_EQ(font.pixelSize(), 13);
        }
        const ui::GridStyleSheet& sheet = grid->gridStyle();
        EXPECT_EQ(sheet.contentEven.background, shared.contentEven.background);
        EXPECT_EQ(sheet.header.background, shared.header.background);
        EXPECT_EQ(sheet.bandHeader.background, shared.bandHeader.background);
        EXPECT_EQ(sheet.selection.background, shared.selection.background);
    }
}
