/*
 * Runs nubra-host as a separate process and checks both what it prints and what it leaves in the
 * database. The parameterised test plays the demo script once per backend and looks for each
 * expected line in the merged output. The second test starts two hosts on one file database
 * without waiting between them. It then counts each import's items per header with SQL.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QThread>

#include "HostDatabase.h"

// The integration's main job through nubra-host, as the clerk runs it and as workstations share a database.

// The same demo on the embedded file and on a server database.
class NubraHostDemo : public ::testing::TestWithParam<ScratchDatabase::Backend> {};

TEST_P(NubraHostDemo, TheDemoScriptRunsTheMainJob) {
    const HostRun host(GetParam());
    // A null script makes start write no script file, so the demo script is named with --script
    // directly. Because the arguments lack --database, start adds the HostRun's own database.
    const HostRun::Result result =
        host.run(QString(), {QStringLiteral("--script"), QStringLiteral(NUBRA_DEMO_SCRIPT)});
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    // Each expected line is checked on its own, so a failure names the missing text. The summary
    // must report 2 imports of 11 lines, with 3 requisitions made and the same 3 undone.
    for (const char* said :
         {"- Tipo Movimentação não informado na Aba Parâmetros da Tela Principal.",
          "green\tDados Validados com Sucesso!", "green\tRegistros Processados com Sucesso!",
          "green\tRegistros Cancelado com Sucesso!", "abastecimentos_validos\tCancelado\t3\t0",
          "summary: 2 imports, 11 lines, 3 requisitions made, 3 undone"})
        EXPECT_TRUE(result.output.contains(QString::fromUtf8(said))) << said << "\n"
                                                                     << result.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBackend, NubraHostDemo,
                         ::testing::Values(ScratchDatabase::Backend::Sqlite,
                                           ScratchDatabase::Backend::Postgres),
                         [](const auto& info) {
                             // The name becomes the instance suffix, as in
                             // EveryBackend/NubraHostDemo.TheDemoScriptRunsTheMainJob/File.
                             return info.param == ScratchDatabase::Backend::Sqlite ? "File" : "Server";
                         });

TEST(NubraHostImport, TwoHostsImportingIntoOneDatabaseAtOnceBothKeepEveryLine) {
    const HostRun host;
    ASSERT_EQ(host.run(QStringLiteral("# creates the database\n")).exitCode, 0);
    const QString first = supplyFile(host, "posto_a.txt", 1500);
    const QString second = supplyFile(host, "posto_b.txt", 1500);
    // The names "a" and "b" give the scripts separate files, a.txt and b.txt. With one name, the
    // second start would truncate the first host's script before that host had read it.
    std::unique_ptr<QProcess> a = host.start(importScript(first), {}, QStringLiteral("a"));
    std::unique_ptr<QProcess> b = host.start(importScript(second), {}, QStringLiteral("b"));
    // Both hosts are already running, so the two waits overlap the imports instead of ordering
    // them.
    const HostRun::Result doneA = HostRun::finish(*a);
    const HostRun::Result doneB = HostRun::finish(*b);
    EXPECT_EQ(doneA.exitCode, 0) << doneA.output.toStdString();
    EXPECT_EQ(doneB.exitCode, 0) << doneB.output.toStdString();

    const QString database = host.database();
    EXPECT_EQ(
        scalar(database,
               "SELECT GROUP_CONCAT(NOME_ARQUIVO || ':' || SITUACAO || ':' || N, ' ') FROM ("
               "SELECT H.NOME_ARQUIVO, H.SITUACAO, COUNT(*) N FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA\" H "
               "JOIN \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" I USING (ID_IMPORTACAO_DADOS_EPTA) "
               "GROUP BY H.ID_IMPORTACAO_DADOS_EPTA ORDER BY H.NOME_ARQUIVO)")
            .toString(),
        QStringLiteral("posto_a:I:1500 posto_b:I:1500"));
    // 3000 distinct item keys, which is two files of 1500, means no two items of the two imports
    // were given the same id.
    EXPECT_EQ(scalar(database,
                     "SELECT COUNT(DISTINCT ID_IMPORTACAO_DADOS_EPTA_ITEM) FROM "
                     "\"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\"")
                  .toInt(),
              3000);
}
