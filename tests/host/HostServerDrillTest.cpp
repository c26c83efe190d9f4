#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>

#include "HostDrill.h"
#include "platform/db/postgres/PostgresDriver.h"

// Drills of several workstations on one server database, each a real host: imports and processings at the
// same moment, and a workstation acting on an import another one is writing right then. Every moment that
// matters is reached through the hosts' pause points or the server's own view of who waits for a lock.

namespace {

const char* const kImportList = "cxGridImportacoesDBBandedTableView1";

QString processRow(int row) {
    return QStringLiteral("row %1 %2\nclick B_Alterar\nanswer yes\nclick B_Processar\nclose\n")
        .arg(QLatin1String(kImportList))
        .arg(row);
}

void resume(const QProcess& host) {
    ::kill(pid_t(host.processId()), SIGCONT);
}

void finishOk(QProcess& host) {
    const HostRun::Result result = HostRun::finish(host);
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
}

// Waits until a session of the host's database waits for a lock another one holds; false when none does
// within a minute.
bool waitUntilASessionWaitsForALock(const HostRun& host) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (scalar(host.database(),
                   "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                   "AND wait_event_type = 'Lock'")
                .toInt() > 0)
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Sessions of the host's database give up waiting for a lock after a second, not the layer's ten: a lock wait
// the database names comes first.
void shortenLockWait(const HostRun& host) {
    host.server().exec(
        ("ALTER DATABASE " + host.server().name().toUtf8() + " SET lock_timeout = '1s'").constData());
}

// The requisition numbers an import's lines were given.
struct Numbers {
    int lines;
    int distinct;
    qlonglong first;
    qlonglong last;
};

Numbers numbersOf(const HostRun& host, const char* file) {
    const QByteArray from =
        QByteArray(
            "FROM nubra_fro.importacao_dados_epta_item i JOIN nubra_fro.importacao_dados_epta h "
            "USING (id_importacao_dados_epta) WHERE h.nome_arquivo = '") +
        file + "'";
    const QString db = host.database();
    const auto read = [&](const char* what) { return scalar(db, what + (" " + from)); };
    return {read("SELECT COUNT(i.numero_requisicao)").toInt(),
            read("SELECT COUNT(DISTINCT i.numero_requisicao)").toInt(),
            read("SELECT MIN(i.numero_requisicao)").toLongLong(),
            read("SELECT MAX(i.numero_requisicao)").toLongLong()};
}

}  // namespace

// Two workstations import files of their own at the same moment (both paused once their headers are
// stored, then let go together): each import keeps every line of its file once, under keys of its own.
TEST(NubraHostServerDrill, TwoWorkstationsImportingAtOnceEachKeepEveryLineOnce) {
    constexpr int kLinesEach = 20000;
    const HostRun host(Backend::Postgres);
    const QString first = supplyFile(host, "posto_a.txt", kLinesEach);
    const QString second = supplyFile(host, "posto_b.txt", kLinesEach);
    std::unique_ptr<QProcess> a =
        startArmed(host, importScript(first), "NUBRA_PAUSE_POINT", "import-started", QStringLiteral("a"));
    std::unique_ptr<QProcess> b =
        startArmed(host, importScript(second), "NUBRA_PAUSE_POINT", "import-started", QStringLiteral("b"));
    ASSERT_TRUE(waitUntilPaused(*a)) << QString::fromUtf8(a->readAll()).toStdString();
    ASSERT_TRUE(waitUntilPaused(*b)) << QString::fromUtf8(b->readAll()).toStdString();
    resume(*a);
    resume(*b);
    finishOk(*a);
    finishOk(*b);

    const QString db = host.database();
    EXPECT_EQ(scalar(db,
                     "SELECT STRING_AGG(h.nome_arquivo || ':' || h.situacao || ':' || (SELECT COUNT(*) FROM "
                     "nubra_fro.importacao_dados_epta_item i WHERE i.id_importacao_dados_epta = "
                     "h.id_importacao_dados_epta), ' ' ORDER BY h.nome_arquivo) "
                     "FROM nubra_fro.importacao_dados_epta h")
                  .toString(),
              QStringLiteral("posto_a:I:%1 posto_b:I:%1").arg(kLinesEach));
    EXPECT_EQ(scalar(db,
                     "SELECT COUNT(DISTINCT id_importacao_dados_epta_item) FROM "
                     "nubra_fro.importacao_dados_epta_item")
                  .toInt(),
              2 * kLinesEach);
}

// Two imports on a server, posto_a and posto_b, each of kLines valid lines, for two workstations to process:
// the list shows the newest first, posto_b on row 1 and posto_a on row 2, whatever second each was made in.
class NubraHostServerProcessingDrill : public ::testing::Test {
protected:
    static constexpr int kLines = 40;

    NubraHostServerProcessingDrill() {
        runOk(host, importScript(supplyFile(host, "posto_a.txt", kLines)));
        runOk(host, importScript(supplyFile(host, "posto_b.txt", kLines)));
        host.server().exec(
            "UPDATE nubra_fro.importacao_dados_epta SET data_importacao = date_trunc('day', data_importacao) "
            "+ "
            "CASE nome_arquivo WHEN 'posto_a' THEN interval '0 s' ELSE interval '1 s' END");
    }

    // Workstation A processes posto_a and stops inside its transaction, holding the requisitions.
    std::unique_ptr<QProcess> startPausedA() {
        std::unique_ptr<QProcess> a =
            startArmed(host, processRow(2), "NUBRA_PAUSE_POINT", "processing-written", QStringLiteral("a"));
        EXPECT_TRUE(waitUntilPaused(*a)) << QString::fromUtf8(a->readAll()).toStdString();
        return a;
    }

    // Every requisition number is given once, each import's follow one another, and posto_b's come after
    // posto_a's.
    void expectNumberedOnceAndInTurn() const {
        const Numbers first = numbersOf(host, "posto_a");
        const Numbers second = numbersOf(host, "posto_b");
        for (const Numbers& numbers : {first, second}) {
            EXPECT_EQ(numbers.lines, kLines);
            EXPECT_EQ(numbers.distinct, kLines);
            EXPECT_EQ(numbers.last - numbers.first + 1, kLines);
        }
        EXPECT_EQ(second.first, first.last + 1);
        EXPECT_EQ(scalar(host.database(),
                         "SELECT COUNT(*) - COUNT(DISTINCT (ano_requisicao, numero_requisicao)) "
                         "FROM nubra_mat.requisicao")
                      .toInt(),
                  0);
    }

    const HostRun host{Backend::Postgres};
};

// Two workstations process two imports at the same moment: the second waits while the first holds the
// requisitions and, once the first commits, numbers its lines after the first's.
TEST_F(NubraHostServerProcessingDrill, TheSecondWorkstationWaitsForTheFirstAndNumbersItsRequisitionsAfterIt) {
    std::unique_ptr<QProcess> a = startPausedA();
    std::unique_ptr<QProcess> b = host.start(processRow(1), {}, QStringLiteral("b"));
    ASSERT_TRUE(waitUntilASessionWaitsForALock(host));
    resume(*a);
    finishOk(*a);
    finishOk(*b);
    expectNumberedOnceAndInTurn();
}

// When the first holds the requisitions past the lock wait, the second's processing is refused with the
// busy database's words and writes nothing; processed again afterwards, it numbers after the first.
TEST_F(NubraHostServerProcessingDrill,
       TheSecondWorkstationRefusedPastTheLockWaitWritesNothingAndProcessesLater) {
    shortenLockWait(host);
    std::unique_ptr<QProcess> a = startPausedA();
    const HostRun::Result refused = host.run(QStringLiteral("row %1 1\nclick B_Alterar\nanswer yes\nclick "
                                                            "B_Processar\ndump richProgresso\nclose\n")
                                                 .arg(QLatin1String(kImportList)));
    EXPECT_EQ(refused.exitCode, 0) << refused.output.toStdString();
    EXPECT_TRUE(refused.output.contains(
        QStringLiteral("O banco de dados está ocupado por outra operação. Tente novamente em instantes.")))
        << refused.output.toStdString();
    EXPECT_EQ(numbersOf(host, "posto_b").lines, 0);
    EXPECT_EQ(scalar(host.database(),
                     "SELECT situacao FROM nubra_fro.importacao_dados_epta "
                     "WHERE nome_arquivo = 'posto_b'")
                  .toString(),
              QStringLiteral("I"));
    resume(*a);
    finishOk(*a);
    runOk(host, processRow(1));
    expectNumberedOnceAndInTurn();
}

// Workstation A writes an import and is paused inside its transaction, holding the import; workstation B,
// with the same import open, tries to change it. B waits no longer than the server's lock wait, is told
// that another workstation is writing the import, and changes nothing: the import ends as A leaves it.
TEST(NubraHostServerDrill, AWorkstationActingOnAnImportAnotherIsWritingIsToldSoAndChangesNothing) {
    const QString busy = QStringLiteral(
        "message warning: Esta importação está sendo gravada em outra estação neste momento. Nada foi "
        "alterado; aguarde o término e repita a operação.");
    const char* const withErrors =
        "click B_Adiciona\nfile epta/abastecimentos_com_erros.txt\nclick B_Importar\nclose\n";
    const struct {
        const char* name;
        QStringList before;    // the import as both find it
        const char* a;         // A's script
        const char* pausedAt;  // where A holds the import
        const char* b;         // what B tries meanwhile
        ImportState end;
    } cases[] = {
        {"importing into what is being processed",
         {kImport},
         kProcessOrUndo,
         "processing-written",
         "click B_Alterar\nfile outro.txt\nanswer ok\nclick B_Importar\nclose\n",
         {"R", 3, 3, true, true}},
        {"deleting what is being processed",
         {kImport},
         kProcessOrUndo,
         "processing-written",
         "answer yes\nanswer ok\nclick B_Excluir\n",
         {"R", 3, 3, true, true}},
        {"undoing what is being undone",
         {kImport, kProcessOrUndo},
         kProcessOrUndo,
         "undo-written",
         "click B_Alterar\nanswer yes\nanswer ok\nclick B_Processar\nclose\n",
         {"C", 3, 0, true, true}},
        {"validating what is being validated",
         {withErrors},
         "click B_Alterar\nclick B_ValidarErros\nclose\n",
         "validation-written",
         "click B_Alterar\nanswer ok\nclick B_ValidarErros\nclose\n",
         {"P", 8, 0, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun host(Backend::Postgres);
        shortenLockWait(host);
        supplyFile(host, "outro.txt", 2);
        for (const QString& step : c.before) runOk(host, step);

        std::unique_ptr<QProcess> a =
            startArmed(host, QString::fromUtf8(c.a), "NUBRA_PAUSE_POINT", c.pausedAt, QStringLiteral("a"));
        ASSERT_TRUE(waitUntilPaused(*a)) << QString::fromUtf8(a->readAll()).toStdString();
        const HostRun::Result b = host.run(QString::fromUtf8(c.b));
        EXPECT_EQ(b.exitCode, 0) << b.output.toStdString();
        EXPECT_TRUE(b.output.contains(busy)) << b.output.toStdString();
        resume(*a);
        finishOk(*a);
        EXPECT_EQ(stateOf(host), c.end);
    }
}

namespace {

// A PostgreSQL server of the test's own (tools/test-postgres.sh), for a drill that restarts it: the run's
// server is shared by the tests running beside this one.
class PrivateServer {
public:
    PrivateServer() {
        // The server runs as its own user, which must reach the folder.
        QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeGroup |
                                                QFile::ExeOther | QFile::ReadGroup | QFile::ReadOther);
        EXPECT_EQ(script(QStringLiteral("start")), 0);
    }
    ~PrivateServer() { script(QStringLiteral("stop")); }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    QString folder() const { return m_dir.filePath(QStringLiteral("server")); }

    // Stops the server, ending every session, and starts it again.
    void restart() const {
        QStringList command{QStringLiteral("/usr/lib/postgresql/15/bin/pg_ctl"),
                            QStringLiteral("-D"),
                            folder() + QStringLiteral("/data"),
                            QStringLiteral("-m"),
                            QStringLiteral("fast"),
                            QStringLiteral("-w"),
                            QStringLiteral("restart")};
        if (::geteuid() == 0)
            command = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("postgres"),
                                  QStringLiteral("--")} +
                      command;
        EXPECT_EQ(runQuietly(command), 0);
    }

private:
    int script(const QString& action) const {
        return runQuietly({QStringLiteral(NUBRA_TEST_POSTGRES_SCRIPT), action, folder()});
    }

    static int runQuietly(QStringList command) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString program = command.takeFirst();
        process.start(program, command);
        process.waitForFinished(120000);
        const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        if (code != 0) ADD_FAILURE() << program.toStdString() << ": " << process.readAll().toStdString();
        return code;
    }

    QTemporaryDir m_dir;
};

}  // namespace

// The server restarts while a workstation has the window open: its next action tells the clerk, in the
// clerk's language, that the connection was lost, nothing of that action is stored, and a host opened
// afterwards connects again and does the work.
TEST(NubraHostServerDrill, AServerRestartedUnderAnOpenWindowIsToldAndNothingIsHalfWritten) {
    const PrivateServer server;
    const HostRun host(Backend::Postgres, server.folder());
    runOk(host, QString::fromUtf8(kImport));
    const struct {
        const char* language;
        const char* told;
    } cases[] = {
        {"1",
         "A conexão com o banco de dados foi perdida. Nada do que estava em andamento foi gravado. Feche a "
         "tela "
         "e abra-a novamente."},
        {"2",
         "Se perdió la conexión con la base de datos. No se grabó nada de lo que estaba en curso. Cierre la "
         "pantalla y ábrala de nuevo."},
        {"3",
         "The connection to the database was lost. Nothing of the work in progress was saved. Close the "
         "screen "
         "and open it again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Told where the processing failed, and again by the list the closed window goes back to.
        const QString told = QStringLiteral("expect text Memo1 %1\nclose\n").arg(QString::fromUtf8(c.told));
        std::unique_ptr<QProcess> a = startArmed(
            host,
            QStringLiteral("click B_Alterar\nanswer yes\nclick B_Processar\n") + told + "close\n" + told,
            "NUBRA_PAUSE_POINT", "run-checked", QStringLiteral("a"),
            {QStringLiteral("--language"), QLatin1String(c.language)});
        ASSERT_TRUE(waitUntilPaused(*a)) << QString::fromUtf8(a->readAll()).toStdString();
        server.restart();
        resume(*a);
        finishOk(*a);
        EXPECT_EQ(stateOf(host), (ImportState{"I", 3, 0, true, true}));
    }
    runOk(host, QString::fromUtf8(kProcessOrUndo));
    EXPECT_EQ(stateOf(host), (ImportState{"R", 3, 3, true, true}));
}

// A user the server refuses (a role that may log in but was never granted the application's role, or no
// such role) is told so at opening, in the workstation's language, without the password and before any
// window opens.
TEST(NubraHostServerDrill, AUserTheServerRefusesIsToldAtOpeningInTheirLanguage) {
    const HostRun host(Backend::Postgres);
    const QString withoutRights = QStringLiteral("sem_acesso_%1").arg(QCoreApplication::applicationPid());
    host.server().exec(("CREATE ROLE " + withoutRights.toUtf8() + " LOGIN").constData());
    const auto dropRole = qScopeGuard(
        [&] { host.server().exec(("DROP ROLE IF EXISTS " + withoutRights.toUtf8()).constData()); });
    const struct {
        QString user;
        const char* language;
        const char* told;
    } cases[] = {
        {withoutRights, "1", "O usuário desta estação não pode usar o banco de dados "},
        {withoutRights, "3", "This workstation's user may not use the database "},
        {QStringLiteral("ninguem_%1").arg(QCoreApplication::applicationPid()), "2",
         "El usuario de esta estación no puede usar la base de datos "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user.toStdString() + " in language " + c.language);
        const QString uri = host.server().uriAs(c.user).replace(c.user + QLatin1Char('@'),
                                                                c.user + QStringLiteral(":segredo@"));
        const HostRun::Result refused = host.run(
            QStringLiteral("close\n"),
            {QStringLiteral("--database"), uri, QStringLiteral("--language"), QLatin1String(c.language)});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.output.contains(QString::fromUtf8(c.told) + db::postgres::withoutPassword(uri)))
            << refused.output.toStdString();
        EXPECT_FALSE(refused.output.contains(QStringLiteral("segredo"))) << refused.output.toStdString();
        EXPECT_FALSE(refused.output.contains(QStringLiteral("window "))) << refused.output.toStdString();
    }
}
