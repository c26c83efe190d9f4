// What a connection keeps to itself (company, session rows, role) and what depends on its database user; the
// first three on both backends.

#include <gtest/gtest.h>

#include <QFile>

#include "ErpTestDatabase.h"

namespace {

// The package function returns null until SET_EMPRESA has run on this same connection.
QVariant currentCompany(db::DriverConnection& connection) {
    return scalar(connection, QStringLiteral("select NUBRA.PKG_NUBRA.Get_Empresa EMPRESA from dual"));
}

// The company is passed as the named number parameter :empresa.
void setCompany(db::DriverConnection& connection, double company) {
    query(connection, QStringLiteral("BEGIN NUBRA.PKG_NUBRA.SET_EMPRESA(:empresa); END;"),
          {number(QStringLiteral("empresa"), company)});
}

// Reads the current company's logo. A missing row or a null LOGOTIPO gives a null scalar.
QVariant currentLogo(db::DriverConnection& connection) {
    return scalar(connection, QStringLiteral("SELECT LOGOTIPO FROM NUBRA_FIS.EMPRESA\n"
                                             " WHERE CODIGO_EMPRESA = NUBRA.PKG_NUBRA.GET_EMPRESA"));
}

using Backend = ErpTestDatabase::Backend;

// Runs each TEST_P once per backend in kBothBackends, named by backendName. Each test gets a new
// database for its backend.
class SessionOnEachBackend : public ::testing::TestWithParam<Backend> {
protected:
    ErpTestDatabase database{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Backends, SessionOnEachBackend, ::testing::ValuesIn(kBothBackends),
                         [](const auto& info) { return backendName(info.param); });

TEST_P(SessionOnEachBackend, EachConnectionHasItsOwnCompanyAndNoneBeforeSetEmpresa) {
    const auto first = database.connect();
    const auto second = database.connect();
    // Checked before any SET_EMPRESA: a new connection starts with no company.
    EXPECT_TRUE(currentCompany(*first).isNull());

    setCompany(*first, 1);
    setCompany(*second, 2);

    EXPECT_EQ(currentCompany(*first), QVariant(1));
    EXPECT_EQ(currentCompany(*second), QVariant(2));
    EXPECT_TRUE(currentLogo(*first).toByteArray().startsWith("BM"));
    // Different companies give different logos, so the logo query follows each connection's own
    // company.
    EXPECT_NE(currentLogo(*first), currentLogo(*second));
    // Changing the second connection's company must leave the first connection's company
    // unchanged.
    setCompany(*second, 3);
    EXPECT_TRUE(currentLogo(*second).isNull()) << "the branch has no logo";
    EXPECT_EQ(currentCompany(*first), QVariant(1));
}

TEST_P(SessionOnEachBackend, SessionRowsArePrivateToTheirConnection) {
    const auto host = database.connect();
    const auto otherWorkstation = database.connect();
    // The row is written on one connection. The other must neither see it nor be able to delete
    // it.
    query(*host, QStringLiteral("INSERT INTO nubra.nubra_session (name, c_value, n_value) "
                                "VALUES ('*BDE*LANGUAGE', '1', 1)"));
    const QString read =
        QStringLiteral("select * from nubra.nubra_session where name like '*BDE*%' order by n_value");

    EXPECT_TRUE(query(*otherWorkstation, read).rows.isEmpty());
    // This delete must remove nothing, since the host still reads its row afterwards.
    query(*otherWorkstation, QStringLiteral("delete nubra.nubra_session where name like '*BDE*%'"));

    const db::ResultSet rows = query(*host, read);
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows.first()[1].toString(), QStringLiteral("1"));
}

struct UserRestrictions {
    const char* user;
    int noInsert;
    int noUpdate;
    int noDelete;
};

// Only OPERADOR's row is inserted here. CONSULTA's flags must already exist in the database, and
// NUBRA has no row. OPERADOR's NULL NO_UPDATE reads as 0 through NVL.
TEST(SessionRoutines, RestrictionFlagsFollowTheConnectionsDatabaseUser) {
    ErpTestDatabase database;
    query(*database.connect(),
          QStringLiteral("INSERT INTO NUBRA.RESTRICAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, "
                         "NO_DELETE) VALUES ('OPERADOR', 0, NULL, 1)"));
    const UserRestrictions cases[] = {
        {"CONSULTA", 1, 1, 1},
        {"consulta", 1, 1, 1},  // database users are named without regard to case
        {"OPERADOR", 0, 0, 1},
        {"NUBRA", 0, 0, 0},  // no row: everything allowed
    };
    for (const UserRestrictions& expected : cases) {
        // Each case opens a connection as that database user, so the flags follow the user and not
        // the connection that inserted the row.
        const auto connection = database.connect(QLatin1String(expected.user));
        const db::ResultSet flags =
            query(*connection, QStringLiteral("SELECT NVL(nubra.pkg_nubra.get_NO_INSERT,0) NO_INSERT, "
                                              "NVL(nubra.pkg_nubra.get_NO_UPDATE,0) NO_UPDATE, "
                                              "NVL(nubra.pkg_nubra.get_NO_DELETE,0) NO_DELETE from DUAL"));
        EXPECT_EQ(flags.rows.first(), QVariantList({expected.noInsert, expected.noUpdate, expected.noDelete}))
            << expected.user;
    }
}

// On the server the password is not checked: the role is granted to the workstation's user.
TEST_P(SessionOnEachBackend, TheAfterConnectSequenceRunsWithTheInstallationsRolePassword) {
    const auto connection = database.connect();

    // Replays the after-connect order: role, NLS parameters, then company.
    query(*connection, QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY ") + ErpTestDatabase::kRolePassword);
    query(*connection, QStringLiteral("BEGIN NUBRA.SET_NLS_PARAMETERS; END;"));
    setCompany(*connection, 1);

    EXPECT_EQ(scalar(*connection, QStringLiteral("SELECT ROLE FROM SESSION_ROLES")), QVariant("NUBRA_USER"));
    EXPECT_EQ(currentCompany(*connection), QVariant(1));
    // The role reaches what the screens use: registers, session rows, sequences and the packages.
    EXPECT_TRUE(currentLogo(*connection).toByteArray().startsWith("BM"));
    query(*connection,
          QStringLiteral("INSERT INTO nubra.nubra_session (name, c_value) VALUES ('*BDE*X', 'x')"));
    EXPECT_EQ(scalar(*connection, QStringLiteral("SELECT c_value FROM nubra.nubra_session")), QVariant("x"));
    // Expects 5 as the first NEXTVAL on this new database.
    EXPECT_EQ(
        scalar(*connection, QStringLiteral("SELECT NUBRA_FRO.SQ_PARAMETRO_PLACA_EPTA.NEXTVAL FROM DUAL"))
            .toInt(),
        5);
    // MENSAGEM_ERRO gives the message without its 'ORA-20001: ' prefix, as the expected 'x' shows.
    EXPECT_EQ(
        scalar(*connection, QStringLiteral("SELECT NUBRA.PKG_ERRO.MENSAGEM_ERRO('ORA-20001: x') FROM DUAL")),
        QVariant("x"));
}

// Rows an ended session left behind are never a new session's, even on the same server process or when the
// ended session's mark is by chance the number of some relation, and a connection's start deletes them.
TEST(ServerSession, NeverSeesTheRowsOfAnEndedSessionAndClearsThemAtTheStart) {
    // Uses the Postgres backend only, since the test writes straight to the shared table behind
    // nubra_session.
    ErpTestDatabase database(Backend::Postgres);
    const auto connection = database.connect();
    const QString process =
        scalar(*connection, QStringLiteral("SELECT pg_backend_pid() FROM DUAL")).toString();
    // The trigger is disabled so rows can be given marks other than this connection's: its own
    // backend pid, 0, and the table's own oid.
    database.server().exec("ALTER TABLE nubra.nubra_session_de_todas DISABLE TRIGGER marca_sessao");
    database.server().exec(QStringLiteral("INSERT INTO nubra.nubra_session_de_todas (sessao, name) VALUES "
                                          "(%1, '*BDE*DEIXADA'), (0, '*BDE*ENCERRADA'), "
                                          "('nubra.nubra_session_de_todas'::regclass, '*BDE*OUTRA')")
                               .arg(process)
                               .toUtf8()
                               .constData());
    // Re-enabled so the connection's own insert below is marked as usual.
    database.server().exec("ALTER TABLE nubra.nubra_session_de_todas ENABLE TRIGGER marca_sessao");
    const QString read = QStringLiteral("select * from nubra.nubra_session where name like '*BDE*%'");

    // None of the three rows left behind is visible, not even the one carrying this backend's pid.
    EXPECT_TRUE(query(*connection, read).rows.isEmpty());
    query(*connection, QStringLiteral("INSERT INTO nubra.nubra_session (name) VALUES ('*BDE*PROPRIA')"));
    EXPECT_EQ(query(*connection, read).rows.size(), 1);

    // After SET_NLS_PARAMETERS only the connection's own row remains in the shared table, so the
    // three rows left behind are deleted there.
    query(*connection, QStringLiteral("BEGIN NUBRA.SET_NLS_PARAMETERS; END;"));
    EXPECT_EQ(database.server().count("nubra.nubra_session_de_todas"), 1);
}

TEST(SessionRoutines, AWrongRolePasswordIsRefusedAndEnablesNothing) {
    ErpTestDatabase database;
    const auto connection = database.connect();
    const QString refusal = QStringLiteral("ORA-01979: missing or invalid password for role 'NUBRA_USER'");
    const struct {
        QString statement;
        QString error;
    } cases[] = {
        {QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY SENHAERRADA"), refusal},
        {QStringLiteral("SET ROLE nubra_user IDENTIFIED BY ") +
             QString::fromLatin1(ErpTestDatabase::kRolePassword).toLower(),
         refusal},
        {QStringLiteral("SET ROLE NUBRA_USER"), refusal},
        {QStringLiteral("SET ROLE NUBRA_ADMIN IDENTIFIED BY X"),
         QStringLiteral("ORA-01919: role 'NUBRA_ADMIN' does not exist")},
    };
    for (const auto& attempt : cases) {
        // The error text must equal the expected message exactly, including the role name's case.
        EXPECT_EQ(errorOf([&] { query(*connection, attempt.statement); }), attempt.error)
            << attempt.statement.toStdString();
    }
    // After all four refusals the session still has no role.
    EXPECT_TRUE(query(*connection, QStringLiteral("SELECT ROLE FROM SESSION_ROLES")).rows.isEmpty());
}

TEST(SessionRoutines, TheRolePasswordIsNotStoredInTheDatabaseFile) {
    ErpTestDatabase database;
    QFile file(database.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The password must not appear in the file either as its bytes or as their hex text.
    EXPECT_FALSE(content.contains(ErpTestDatabase::kRolePassword));
    EXPECT_FALSE(content.contains(QByteArray(ErpTestDatabase::kRolePassword).toHex()));
}

}  // namespace
