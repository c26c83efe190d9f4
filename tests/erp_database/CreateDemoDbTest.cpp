// The command nubra-create-demo-db and the installation setting that holds the role password.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ErpTestDatabase.h"
#include "ServerDatabase.h"
#include "erp_database/Routines.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    // Remembers the variable's current value, then sets it. A null QString unsets the variable,
    // which is how a case leaves it absent.
    void set(const char* name, const QString& value) {
        remember(name);
        value.isNull() ? qunsetenv(name) : qputenv(name, value.toLocal8Bit());
    }
    // Puts back every remembered variable. Those that were not set when first remembered were
    // stored as a null QByteArray and are unset again.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved) value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

private:
    // Only the first call per name records a value, so setting the same variable several times
    // still restores the value from before the first set. Names are compared by content with
    // qstrcmp, since two pointers to the same name may differ.
    void remember(const char* name) {
        for (const auto& saved : m_saved)
            if (qstrcmp(saved.first, name) == 0) return;
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    }
    // Pairs of name and saved value. The names are kept as raw pointers, and every caller here
    // passes a string literal that outlives the object.
    QList<std::pair<const char*, QByteArray>> m_saved;
};

TEST(InstallationSettings, ThePathComesFromTheEnvironmentElseTheUsersConfigFolder) {
    ScopedEnvironment environment;
    const struct {
        QString explicitPath;
        QString configHome;
        QString expected;
    } cases[] = {
        {"/etc/nubra/frota.ini", "/home/u/.cfg", "/etc/nubra/frota.ini"},
        {QString(), "/home/u/.cfg", "/home/u/.cfg/nubra/installation.ini"},
        {QString(), QString(), QDir::homePath() + "/.config/nubra/installation.ini"},
    };
    // One environment object spans all cases, so each set replaces the previous case's value, and
    // only the values from before the test are restored at the end.
    for (const auto& settings : cases) {
        environment.set("NUBRA_INSTALLATION_SETTINGS", settings.explicitPath);
        environment.set("XDG_CONFIG_HOME", settings.configHome);
        EXPECT_EQ(db::installationSettingsPath(), settings.expected);
    }
}

// Runs the demo-database command as a child process in a temporary folder. Its settings file is
// kept inside that folder, so no test touches the user's own settings.
class CreateDemoDbCommand : public ::testing::Test {
protected:
    struct Run {
        int exitCode;
        QString output;
        QString errors;
    };

    // The child inherits the current environment with only the settings path overridden. Its
    // working directory is the temporary folder, which is where a server run puts its sample
    // folder. waitForFinished(-1) waits without a timeout.
    Run run(const QString& databasePath) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUBRA_INSTALLATION_SETTINGS"), settingsPath());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(NUBRA_CREATE_DEMO_DB), {databasePath});
        process.waitForFinished(-1);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString settingsPath() const { return folder.filePath(QStringLiteral("config/installation.ini")); }
    // Reads the role password through the library by pointing the settings variable at this test's
    // file only for the length of the call.
    QString storedPassword() const {
        ScopedEnvironment environment;
        environment.set("NUBRA_INSTALLATION_SETTINGS", settingsPath());
        return db::rolePassword();
    }
    // Installs the ERP routines first, then opens a fresh SQLite connection as user NUBRA on the
    // given file. The caller owns the returned connection.
    static std::unique_ptr<db::DriverConnection> open(const QString& databasePath) {
        erp::installRoutines();
        return db::sqlite::SqliteDriver().connect(db::ParameterList(
            {QStringLiteral("SERVER NAME=") + databasePath, QStringLiteral("USER NAME=NUBRA")}));
    }
    // True when SET ROLE with the given password raises nothing. errorOf turns a failure into its
    // message, so an empty message means the role opened.
    static bool roleOpensWith(const QString& databasePath, const QString& password) {
        const auto connection = open(databasePath);
        return errorOf([&] {
                   query(*connection, QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY ") + password);
               })
            .isEmpty();
    }
    // Reads the supply folder named in the database's parameters. The temporary connection lives
    // only for this one statement.
    static QString supplyFolderOf(const QString& databasePath) {
        return scalar(*open(databasePath),
                      QStringLiteral("SELECT CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA"))
            .toString();
    }

    // Removed with its contents when the fixture is destroyed, taking the settings file and the
    // databases with it.
    QTemporaryDir folder;
};

// The database goes into a subfolder that does not yet exist, so the command must create it. With
// no stored password, the command generates 29 uppercase letters and digits, stores them and
// announces that it did without printing them. The settings file is left to its owner only. The
// sample files are written beside the database, and the parameters point there.
TEST_F(CreateDemoDbCommand, GeneratesAnUnprintedRolePasswordWhenNoneIsSetAndKeepsItOwnerOnly) {
    const QString database = folder.filePath(QStringLiteral("demo/erp.sqlite"));

    const Run created = run(database);

    ASSERT_EQ(created.exitCode, 0) << created.errors.toStdString();
    EXPECT_TRUE(created.output.contains(QStringLiteral("senha aleatória foi gerada")))
        << created.output.toStdString();
    const QString password = storedPassword();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z0-9]{29}$")).match(password).hasMatch());
    EXPECT_FALSE(created.output.contains(password) || created.errors.contains(password));
    // The user bits are masked out because Qt reports them for the current user, who is the owner
    // here. What remains must be exactly owner read and write, with no group or other bits.
    EXPECT_EQ(QFile::permissions(settingsPath()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(roleOpensWith(database, password));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("demo/epta/abastecimentos_validos.txt"))));
    EXPECT_EQ(supplyFolderOf(database), folder.filePath(QStringLiteral("demo/epta")));
}

// The password is stored before the command runs, inside its own scope so the environment is
// restored at once. The second run over the same file must fail with exit code 1 and leave the
// stored password as it was.
TEST_F(CreateDemoDbCommand, UsesTheConfiguredPasswordAndRefusesAnExistingDatabase) {
    {
        ScopedEnvironment environment;
        environment.set("NUBRA_INSTALLATION_SETTINGS", settingsPath());
        db::setRolePassword(QStringLiteral("SEOAY9GY7HBAHEEFNBD"));
    }
    const QString database = folder.filePath(QStringLiteral("erp.sqlite"));

    const Run created = run(database);
    const Run again = run(database);

    EXPECT_EQ(created.exitCode, 0) << created.errors.toStdString();
    EXPECT_FALSE(created.output.contains(QStringLiteral("gerada")));
    EXPECT_TRUE(roleOpensWith(database, QStringLiteral("SEOAY9GY7HBAHEEFNBD")));
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(QStringLiteral("já existe"))) << again.errors.toStdString();
    EXPECT_EQ(storedPassword(), QStringLiteral("SEOAY9GY7HBAHEEFNBD"));
}

// The log is a setting of the file: a host that opens a fresh database while another process writes to it
// must find it there already, not switch the file over itself.
TEST_F(CreateDemoDbCommand, MakesTheDatabaseInTheWriteAheadLog) {
    // The file is opened read-only with the plain SQLite API, not the project's driver, so the
    // mode read back is the one stored in the file, not one that a connection switched to.
    const QString database = folder.filePath(QStringLiteral("erp.sqlite"));
    ASSERT_EQ(run(database).exitCode, 0);

    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(database).constData(), &plain, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(plain, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const QString mode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(plain);
    EXPECT_EQ(mode, "wal");
}

// On a server: schema, packages and demo rows, the sample files in ./epta, and no role password anywhere
// (the administrator grants the role). A database that holds any of the ERP's schemas is left as it is.
TEST_F(CreateDemoDbCommand, CreatesTheDemoOnAServerDatabaseOnceAndWithoutARolePassword) {
    ServerDatabase server;

    // The first run fills the database. A row is then edited so the test can show that the refused
    // second run left existing data alone.
    const Run created = run(server.uri());
    server.exec("UPDATE nubra_fis.empresa SET razao_social = 'ALTERADA' WHERE codigo_empresa = 1");
    const Run again = run(server.uri());

    ASSERT_EQ(created.exitCode, 0) << created.errors.toStdString();
    // A server run prints the GRANT for the administrator instead of storing a password, so no
    // settings file may exist afterwards.
    EXPECT_TRUE(created.output.contains(QStringLiteral("GRANT nubra_user TO")))
        << created.output.toStdString();
    EXPECT_FALSE(QFile::exists(settingsPath())) << "no role password is generated or stored for a server";
    EXPECT_EQ(server.count("nubra_fro.parametro_placa_epta"), 4);
    const QString supplyFolder = folder.filePath(QStringLiteral("epta"));
    EXPECT_TRUE(QFile::exists(supplyFolder + QStringLiteral("/abastecimentos_validos.txt")));
    // Exactly one parameter row must name the sample folder made in the child's working directory.
    // The WHERE clause is built from the temporary path.
    EXPECT_EQ(server.count(("nubra_fro.parametro_epta WHERE caminho_arquivo_epta = '" + supplyFolder + "'")
                               .toUtf8()
                               .constData()),
              1);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(QStringLiteral("já contém o esquema do ERP")))
        << again.errors.toStdString();
    EXPECT_EQ(server.count("nubra_fis.empresa WHERE razao_social = 'ALTERADA'"), 1);

    // A database holding just one of the schemas is refused too, and the message names that schema
    // in parentheses. The count of schemas matching the two name patterns stays at the one made
    // here, so the command created nothing.
    ServerDatabase partial;
    partial.exec("CREATE SCHEMA nubra_fro");
    const Run refused = run(partial.uri());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("(NUBRA_FRO)"))) << refused.errors.toStdString();
    EXPECT_EQ(partial.count("pg_namespace WHERE nspname LIKE 'nubra%' OR nspname LIKE 'pkg%'"), 1);
}

}  // namespace
