#include <gtest/gtest.h>

#include <csignal>

#include "Backend.h"
#include "HostDrill.h"

// Drills of real hosts stopped at named moments (the fault points of the runs), and of two workstations
// where one acts at exactly the moment the other has checked and not yet written: every supply is booked
// once, and no import is left where no button moves it on.

// The drills on the embedded file and on a server's database, each host a workstation of its own.
class NubraHostDrill : public ::testing::TestWithParam<Backend> {};

// Killed at each moment of an import, a processing and an undo: the database is as before the write or as
// after it, never between, and a new host finishes the work.
TEST_P(NubraHostDrill, AHostKilledAtAnyMomentLeavesTheImportBeforeOrAfterAndANewHostFinishes) {
    const struct {
        const char* point;
        QStringList before;  // what the clerk did first
        const char* killedIn;
        ImportState afterKill;
        QString finish;
        ImportState finished;
    } cases[] = {
        {"import-started-written",
         {},
         kImport,
         {"P", 0, 0, false, false},
         QString::fromUtf8(kImportIntoCurrent) + kProcessOrUndo,
         {"R", 3, 3, true, true}},
        {"import-started",
         {},
         kImport,
         {"P", 0, 0, true, false},
         QString::fromUtf8(kReimport) + kProcessOrUndo,
         {"R", 3, 3, true, true}},
        {"import-finished-written",
         {},
         kImport,
         {"P", 3, 0, true, false},
         QString::fromUtf8(kReimport) + kProcessOrUndo,
         {"R", 3, 3, true, true}},
        {"processing-written",
         {kImport},
         kProcessOrUndo,
         {"I", 3, 0, true, true},
         QString::fromUtf8(kProcessOrUndo),
         {"R", 3, 3, true, true}},
        {"processing-committed",
         {kImport},
         kProcessOrUndo,
         {"R", 3, 3, true, true},
         {},
         {"R", 3, 3, true, true}},
        {"undo-written",
         {kImport, kProcessOrUndo},
         kProcessOrUndo,
         {"R", 3, 3, true, true},
         QString::fromUtf8(kProcessOrUndo),
         {"C", 3, 0, true, true}},
        {"undo-committed",
         {kImport, kProcessOrUndo},
         kProcessOrUndo,
         {"C", 3, 0, true, true},
         {},
         {"C", 3, 0, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        const HostRun host(GetParam());
        runOk(host, QStringLiteral("# creates the database\n"));
        for (const QString& step : c.before) runOk(host, step);

        std::unique_ptr<QProcess> killed =
            startArmed(host, QString::fromUtf8(c.killedIn), "NUBRA_FAULT_POINT", c.point);
        EXPECT_EQ(HostRun::finish(*killed).exitCode, -1) << "the fault point was never passed";
        EXPECT_EQ(stateOf(host), c.afterKill);

        if (!c.finish.isEmpty()) runOk(host, c.finish);
        EXPECT_EQ(stateOf(host), c.finished);
        if (c.finished.situation == QLatin1String("R")) expectEachSupplyBookedOnce(host, 3);
    }
}

// Killed in the middle of a large import: only whole lines are stored, the import is known as its file and
// says it was cut short, and importing the file again replaces its lines: every supply booked once.
TEST_P(NubraHostDrill, AnImportKilledMidwayIsImportedAgainWithoutBookingAnySupplyTwice) {
    const HostRun host(GetParam());
    runOk(host, QStringLiteral("# creates the database\n"));
    const QString file = supplyFile(host, "grande.txt", 3000);
    std::unique_ptr<QProcess> killed =
        startArmed(host, importScript(file), "NUBRA_FAULT_POINT", "import-line-stored:1500");
    ASSERT_EQ(HostRun::finish(*killed).exitCode, -1);
    const ImportState cut = stateOf(host);
    EXPECT_EQ(cut.situation, QStringLiteral("P"));
    EXPECT_LE(cut.lines, 1500);
    EXPECT_TRUE(cut.named);
    EXPECT_FALSE(cut.fileStored);
    EXPECT_EQ(scalar(host.database(),
                     "SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM "
                     "WHERE ENCERRANTE_BOMBA IS NULL OR MENSAGEM_ERRO IS NOT NULL")
                  .toInt(),
              0);

    const HostRun::Result again = host.run(
        QStringLiteral("click B_Alterar\ndump richProgresso\nfile grande.txt\nanswer yes\nclick B_Importar\n"
                       "expect message Atenção! Arquivo já importado! Desejá realmente sobrepor as "
                       "informações?\nanswer yes\nclick B_Processar\nclose\n"));
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_TRUE(again.output.contains(
        QStringLiteral("red\tA importação do arquivo grande foi interrompida antes do fim")))
        << again.output.toStdString();
    EXPECT_EQ(stateOf(host), (ImportState{"R", 3000, 3000, true, true}));
    expectEachSupplyBookedOnce(host, 3000);
}

// Workstation A has checked the import and is about to write when workstation B acts on the same import.
// A's write finds the import moved on, says so, and changes nothing: the import ends as B left it.
TEST_P(NubraHostDrill, AWorkstationActingOnAnImportAnotherJustChangedIsRefusedAndChangesNothing) {
    const struct {
        const char* name;
        const char* before;    // the import as both find it
        const char* pausedAt;  // where A stops
        const char* a;         // A's script
        const char* b;         // what B does meanwhile
        const char* aSays;     // part of A's warning
        ImportState end;
    } cases[] = {
        {"importing into what is processed",
         kImport,
         "run-checked",
         "click B_Alterar\nfile outro.txt\nanswer ok\nclick B_Importar\nclose\n",
         kProcessOrUndo,
         "alterada em outra estação",
         {"R", 3, 3, true, true}},
        {"processing what is imported into",
         kImport,
         "run-checked",
         "click B_Alterar\nanswer yes\nanswer ok\nclick B_Processar\nclose\n",
         "click B_Alterar\nfile epta/abastecimentos_com_erros.txt\nclick B_Importar\nclose\n",
         "alterada em outra estação",
         {"P", 3 + 8, 0, true, true}},
        {"deleting what is imported into",
         "click B_Adiciona\nfile epta/abastecimentos_com_erros.txt\n"
         "click B_Importar\nclose\n",
         "delete-confirmed",
         "answer yes\nanswer ok\nclick B_Excluir\n",
         kImportIntoCurrent,
         "alterada em outra estação",
         {"I", 8 + 3, 0, true, true}},
        {"importing into what is deleted",
         "click B_Adiciona\nfile epta/abastecimentos_com_erros.txt\n"
         "click B_Importar\nclose\n",
         "run-checked",
         "click B_Alterar\nfile outro.txt\nanswer ok\nclick B_Importar\n",
         "answer yes\nclick B_Excluir\n",
         "excluída em outra estação",
         {"", 0, 0, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun host(GetParam());
        runOk(host, QStringLiteral("# creates the database\n"));
        supplyFile(host, "outro.txt", 2);
        runOk(host, QString::fromUtf8(c.before));

        std::unique_ptr<QProcess> a =
            startArmed(host, QString::fromUtf8(c.a), "NUBRA_PAUSE_POINT", c.pausedAt, QStringLiteral("a"));
        ASSERT_TRUE(waitUntilPaused(*a)) << QString::fromUtf8(a->readAll()).toStdString();
        const HostRun::Result b = host.run(QString::fromUtf8(c.b));
        EXPECT_EQ(b.exitCode, 0) << b.output.toStdString();
        ::kill(pid_t(a->processId()), SIGCONT);
        const HostRun::Result doneA = HostRun::finish(*a);
        EXPECT_EQ(doneA.exitCode, 0) << doneA.output.toStdString();
        EXPECT_TRUE(doneA.output.contains(QString::fromUtf8(c.aSays))) << doneA.output.toStdString();
        EXPECT_EQ(stateOf(host), c.end);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBackend, NubraHostDrill, ::testing::ValuesIn(kBothBackends), backendParamName);
