/*
 * Drives nubra-host through small scripts, one step per line, each on a fresh file database made
 * by HostRun. Each test checks the exit code and the merged output. Exit 0 means every step
 * passed, 1 means the run stopped at a failing step, and 2 means the database, plug-in or an
 * option could not be used at startup. The output echoes each step after "> " and reports modal
 * windows as "window" and "closed" lines. It also carries messages, "report:" paths and a closing
 * summary. Some tests run the host twice on one HostRun to see what was stored.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "HostRun.h"

namespace {

// Ends every step with a newline, so {"a", "b"} gives "a\nb\n". An empty list leaves the QString
// null, and then start writes no script file.
QString lines(std::initializer_list<const char*> texts) {
    QString script;
    for (const char* text : texts) script += QString::fromUtf8(text) + QLatin1Char('\n');
    return script;
}

}  // namespace

TEST(NubraHost, AScriptListsTheImportsOfTheDemoDatabase) {
    const HostRun host;
    const HostRun::Result result = host.run(lines({
        "# the list as the window opens",
        "expect text F_IntegracaoEPTA Integração EPTA-VRK",
        "expect enabled B_Localiza",
        "dump cxGridImportacoesDBBandedTableView1",
    }));
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    // The HostRun constructor already made the file, and --database names it, so the host must not
    // report creating a demo database.
    EXPECT_FALSE(result.output.contains(QStringLiteral("Banco de demonstração criado")));  // it was there
    EXPECT_TRUE(result.output.contains(QStringLiteral("> dump cxGridImportacoesDBBandedTableView1\n")));
    // The dump's first row holds the grid's column captions, separated by tabs.
    EXPECT_TRUE(result.output.contains(QStringLiteral("Id Importação\tUsuário\tData\t")))
        << result.output.toStdString();
}

TEST(NubraHost, AParameterChangeIsSavedAndReadBackByTheNextRun) {
    const HostRun host;
    // The first click on btnGravarConfiguracao turns the parameters editable, so the button reads
    // Gravar. The second click saves them, and the button reads Editar again.
    const HostRun::Result saved = host.run(lines({
        "page tabParametros",
        "click btnGravarConfiguracao",
        "expect text btnGravarConfiguracao Gravar",
        "type edtCaminhoArquivo /srv/epta/novos",
        "click btnGravarConfiguracao",
        "expect text btnGravarConfiguracao Editar",
    }));
    ASSERT_EQ(saved.exitCode, 0) << saved.output.toStdString();
    // The second run opens the same database file, so the path it shows can only come from what
    // the first run stored.
    const HostRun::Result read = host.run(lines({
        "page tabParametros",
        "expect text edtCaminhoArquivo /srv/epta/novos",
    }));
    EXPECT_EQ(read.exitCode, 0) << read.output.toStdString();
}

TEST(NubraHost, TheLanguageFollowsTheHostIntoTheDetailScreen) {
    const HostRun host;
    // With --language 3 the captions are English, and the detail screen opened by B_Adiciona shows
    // them in English too. The queued "answer no" declines keeping the new import when the window
    // closes.
    const HostRun::Result result =
        host.run(lines({
                     "expect text F_IntegracaoEPTA EPTA-VRK Integration",
                     "click B_Adiciona",
                     "expect text F_IntegracaoEPTADetalhe EPTA-VRK Integration Details",
                     "expect text B_Importar Import",
                     "expect disabled B_Processar",
                     "answer no",  // the new import is not kept
                     "close",
                 }),
                 {QStringLiteral("--language"), QStringLiteral("3")});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(
        QStringLiteral("window F_IntegracaoEPTADetalhe: EPTA-VRK Integration Details")))
        << result.output.toStdString();
}

TEST(NubraHost, TheFirstFailingStepEndsTheRunWithItsLineAndWhy) {
    const struct {
        const char* script;
        const char* why;
    } cases[] = {
        {"expect enabled B_Localiza\nclick NaoExiste\nclick B_Localiza\n",
         "line 2: no NaoExiste in the open windows"},
        {"click B_Adiciona\n", "line 1: no answer for the message"},
        {"\n# nothing yet\nexpect text ckbPendentes Outros\n", "line 3: ckbPendentes shows \"Pendentes\""},
        {"row cxGridImportacoesDBBandedTableView1 999\n", "line 1: cxGridImportacoesDBBandedTableView1 has"},
        {"answer yes\n", "the script queued answers nothing asked for"},
        {"frobnicate B_Localiza\n", "line 1: unknown step \"frobnicate\""},
        {"check ckbPendentes talvez\n", "line 1: \"check\" takes on|off"},
    };
    const HostRun host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The loop reuses one HostRun, so every case runs on the same demo database.
        const HostRun::Result result = host.run(QString::fromUtf8(c.script));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.output.contains(QString::fromUtf8(c.why))) << result.output.toStdString();
        // The first case has "click B_Localiza" after its failing step, so this echo would prove
        // the run went on past a failure.
        EXPECT_FALSE(result.output.contains(QStringLiteral("> click B_Localiza")));
    }
}

TEST(NubraHost, ADatabaseOrPlugInThatCannotBeOpenedIsExitCodeTwo) {
    const HostRun host;
    // 4096 bytes of 'x' make a file that exists but is not a database. The second case also puts a
    // path under this file, as if the file were a folder.
    QFile notADatabase(host.path(QStringLiteral("texto.sqlite")));
    notADatabase.open(QIODevice::WriteOnly);
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    // A database named on the command line is never made up: a mistyped path must not open an empty ERP.
    const QString missing = host.path(QStringLiteral("falta.sqlite"));
    const struct {
        QStringList arguments;
        QString why;
    } cases[] = {
        {{QStringLiteral("--database"), notADatabase.fileName()}, "Não foi possível abrir o banco de dados"},
        {{QStringLiteral("--database"), notADatabase.fileName() + QStringLiteral("/erp.sqlite")},
         "Não foi possível abrir o banco de dados"},
        {{QStringLiteral("--database"), missing}, "O arquivo \"" + missing + "\" não existe."},
        {{QStringLiteral("--library"), host.path(QStringLiteral("libfalta.so"))},
         "Não foi possível carregar o plug-in"},
        {{QStringLiteral("--language"), QStringLiteral("4")}, "--language takes 1, 2 or 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The script only closes the window, so an exit code of 2 can only come from startup,
        // never from a step.
        const HostRun::Result result = host.run(QStringLiteral("close\n"), c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.output.contains(c.why)) << result.output.toStdString();
    }
    // The refused run for the missing path must not have created that file.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(NubraHost, AScreenshotIsTakenOnceTheScriptHasRun) {
    const HostRun host;
    const QString png = host.path(QStringLiteral("integracao.png"));
    const HostRun::Result result =
        host.run(lines({"page tabParametros"}), {QStringLiteral("--screenshot"), png});
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    const QImage image(png);
    // The image must exceed 600 by 400 pixels, so an empty or placeholder image fails.
    EXPECT_GT(image.width(), 600);
    EXPECT_GT(image.height(), 400);
}

// A headless host keeps what would go to the preview or the printer as a PDF beside the database.
TEST(NubraHost, AReportOfAScriptIsKeptAsAPdfBesideTheDatabase) {
    const HostRun host;
    const HostRun::Result result =
        host.run(lines({"click Imprime1", "key cxGridImportacoesDBBandedTableView1 Ctrl+P"}));
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    // Imprime1 and Ctrl+P on the grid each produce one report, numbered 1 and 2 in that order, in
    // the HostRun's folder. Each file must start with the PDF signature.
    for (const char* name : {"relatorio-1.pdf", "relatorio-2.pdf"}) {
        const QString pdf = host.path(QLatin1String(name));
        EXPECT_TRUE(result.output.contains(QStringLiteral("report: ") + pdf)) << result.output.toStdString();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(file.read(5) == "%PDF-") << name;
    }
}

TEST(NubraHost, StepsRunInsideTheModalSearchDialogAsItOpensAndAfterItCloses) {
    const HostRun host;
    // Steps after clicking btnTipoMovimentacaoREQ run inside the modal search. Escape closes it
    // with Cancel. F3 after typing CONSUMO finds a single row, which closes it with Ok and fills
    // in 2. The "answer ok" is queued for the warning that follows typing 99.
    const HostRun::Result result = host.run(lines({
        "page tabParametros",
        "click btnGravarConfiguracao",
        "click btnTipoMovimentacaoREQ",
        "dump DBGrid1",
        "key Word_Search Escape",
        "click btnTipoMovimentacaoREQ",
        "type Word_Search CONSUMO",
        "key Word_Search F3",
        "expect text edtTipoMovimentacaoREQ 2",
        "answer ok",
        "type edtTipoMovimentacaoREQ 99",
        "expect message Tipo de Movimentação inválida ou não cadastrada, por favor verifique",
    }));
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("window F_PesquisaGlobal5: ")));
    EXPECT_TRUE(result.output.contains(QStringLiteral("2\tREQUISIÇÃO DE CONSUMO - FROTA\n")));
    EXPECT_TRUE(
        result.output.contains(QStringLiteral("closed F_PesquisaGlobal5: Cancel\n")));  // Escape: Cancel
    EXPECT_TRUE(
        result.output.contains(QStringLiteral("closed F_PesquisaGlobal5: Ok\n")));  // one row found: OK
    EXPECT_TRUE(result.output.contains(QStringLiteral(
        "message warning: Tipo de Movimentação inválida ou não cadastrada, por favor verifique")));
}

TEST(NubraHost, AModelessWindowRunsTheScriptToo) {
    const HostRun host;
    const HostRun::Result result =
        host.run(lines({"expect visible F_IntegracaoEPTA", "expect text ckbPendentes Pendentes", "close"}),
                 {QStringLiteral("--modeless")});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    // A modeless main window prints no "window" line, unlike a window shown modally.
    EXPECT_FALSE(result.output.contains(QStringLiteral("window F_IntegracaoEPTA")));  // not shown modally
}

TEST(NubraHost, ARunSaysHowItsWindowsClosedAndEndsWithWhatItDidToTheData) {
    const HostRun host;
    // The first B_Processar makes the requisitions for the three imported lines. The second undoes
    // them, so the summary counts 3 made and 3 undone.
    const HostRun::Result result = host.run(lines({
        "click B_Adiciona",
        "file epta/abastecimentos_validos.txt",
        "click B_Importar",
        "dump richProgresso",
        "answer yes",
        "click B_Processar",
        "answer yes",
        "click B_Processar",
        "dump richProgresso",
        "close",
    }));
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("closed F_IntegracaoEPTADetalhe: Cancel\n")));
    // The log's spacing lines before its first step and after its last are left out of the dump.
    EXPECT_TRUE(result.output.contains(QStringLiteral("> dump richProgresso\ngreen\t----------- Importando")))
        << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(
        QStringLiteral("green\tIniciando Cancelamento dos registros processados\ngreen\tRegistros Cancelado "
                       "com Sucesso!\n> close")));
    // Checking with endsWith makes the summary the last line the host prints.
    EXPECT_TRUE(result.output.endsWith(
        QStringLiteral("summary: 1 imports, 3 lines, 3 requisitions made, 3 undone\n")))
        << result.output.toStdString();
}
