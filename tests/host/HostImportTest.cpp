#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QThread>

#include "HostRun.h"

// The integration's main job through nubra-host, as the clerk runs it and as workstations share a database.

namespace {

// A read of the host's database from outside, as another program would make it.
QVariant scalar(const QString& database, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(connection, 10000);
    sqlite3_stmt* statement = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_type(statement, 0) == SQLITE_NULL
                    ? QVariant()
                    : QVariant(QString::fromUtf8(
                          reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return value;
}

// A supply file of `count` copies of the first valid sample record, in the host's folder.
QString supplyFile(const HostRun& host, const char* name, int count) {
    QFile sample(host.path(QStringLiteral("epta/abastecimentos_validos.txt")));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray record = sample.readLine();
    QFile file(host.path(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < count; ++i) file.write(record);
    return QLatin1String(name);
}

QString importScript(const QString& file) {
    return QStringLiteral("click B_Adiciona\nfile %1\nclick B_Importar\nclose\n").arg(file);
}

}  // namespace

TEST(NubraHostImport, TheDemoScriptRunsTheMainJob) {
    const HostRun host;
    const HostRun::Result result =
        host.run(QString(), {QStringLiteral("--script"), QStringLiteral(NUBRA_DEMO_SCRIPT)});
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    for (const char* said :
         {"- Tipo Movimentação não informado na Aba Parâmetros da Tela Principal.",
          "green\tDados Validados com Sucesso!", "green\tRegistros Processados com Sucesso!",
          "green\tRegistros Cancelado com Sucesso!", "abastecimentos_validos\tCancelado\t3\t0"})
        EXPECT_TRUE(result.output.contains(QString::fromUtf8(said))) << said << "\n"
                                                                     << result.output.toStdString();
}

TEST(NubraHostImport, AHostKilledInTheMiddleOfAnImportLeavesWholeLinesOfAPendingImport) {
    const HostRun host;
    ASSERT_EQ(host.run(QStringLiteral("# creates the database\n")).exitCode, 0);
    const QString file = supplyFile(host, "grande.txt", 40000);
    std::unique_ptr<QProcess> importing = host.start(importScript(file));
    const QString database = host.database();
    // Killed once a few groups of lines are committed.
    for (int wait = 0;
         wait < 600 &&
         scalar(database, "SELECT COUNT(*) FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\"").toInt() < 500;
         ++wait)
        QThread::msleep(50);
    importing->kill();
    importing->waitForFinished();

    const int stored =
        scalar(database, "SELECT COUNT(*) FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\"").toInt();
    EXPECT_GE(stored, 500);
    EXPECT_LT(stored, 40000);
    EXPECT_EQ(scalar(database,
                     "SELECT COUNT(*) FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" "
                     "WHERE ENCERRANTE_BOMBA IS NULL OR MENSAGEM_ERRO IS NOT NULL")
                  .toInt(),
              0);
    EXPECT_EQ(scalar(database, "SELECT SITUACAO FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA\"").toString(),
              QStringLiteral("P"));

    const HostRun::Result reopened = host.run(
        QStringLiteral("dump cxGridImportacoesDBBandedTableView1\n"
                       "click B_Alterar\nexpect enabled B_Importar\nexpect disabled B_Processar\nclose\n"));
    EXPECT_EQ(reopened.exitCode, 0) << reopened.output.toStdString();
    EXPECT_TRUE(reopened.output.contains(QStringLiteral("\tPendente\t%1\t0").arg(stored)))
        << reopened.output.toStdString();
}

TEST(NubraHostImport, TwoHostsImportingIntoOneDatabaseAtOnceBothKeepEveryLine) {
    const HostRun host;
    ASSERT_EQ(host.run(QStringLiteral("# creates the database\n")).exitCode, 0);
    const QString first = supplyFile(host, "posto_a.txt", 1500);
    const QString second = supplyFile(host, "posto_b.txt", 1500);
    std::unique_ptr<QProcess> a = host.start(importScript(first), {}, QStringLiteral("a"));
    std::unique_ptr<QProcess> b = host.start(importScript(second), {}, QStringLiteral("b"));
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
    EXPECT_EQ(scalar(database,
                     "SELECT COUNT(DISTINCT ID_IMPORTACAO_DADOS_EPTA_ITEM) FROM "
                     "\"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\"")
                  .toInt(),
              3000);
}
