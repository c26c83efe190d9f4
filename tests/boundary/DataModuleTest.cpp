/*
 * Checks Database1 as the data module declares it, and the connection set-up the shared routines
 * perform when they need it. The set-up enables the role NUBRA_USER and turns DEFAULT COMPANY into
 * the current company. It leaves no connection behind when it fails, and it refuses malformed role
 * passwords without showing them in the message. LibrarySession supplies the session each test
 * works in.
 */
#include <gtest/gtest.h>

#include "LibrarySession.h"
#include "boundary/LibraryError.h"
#include "boundary/SharedRoutines.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/InstallationSettings.h"

namespace {

QString enabledRole(LibrarySession& session) {
    return session.scalar(QStringLiteral("SELECT ROLE FROM SESSION_ROLES")).toString();
}

}  // namespace

TEST(DataModuleLibrary, Database1IsDataBaseAndCarriesNoServerOrCredentials) {
    TDataModule_Library module;
    EXPECT_EQ(db::Database::find(QStringLiteral("DATA_BASE")), &module.Database1);
    EXPECT_EQ(module.Database1.driverName(), QStringLiteral("ORACLE"));
    const db::ParameterList& params = module.Database1.params();
    // None of the server or credential keys is set by the module itself.
    for (const char* key : {"SERVER NAME", "USER NAME", "PASSWORD"})
        EXPECT_FALSE(params.contains(QLatin1String(key)));
    EXPECT_EQ(params.value(QStringLiteral("default company")), QStringLiteral("1"));
    EXPECT_EQ(params.value(QStringLiteral("SQLPASSTHRU MODE")), QStringLiteral("SHARED AUTOCOMMIT"));
    EXPECT_TRUE(params.contains(QStringLiteral("SCHEMA CACHE DIR")));
}

TEST(DataModuleLibrary, AnOwnConnectionEnablesTheRoleAndTheDefaultCompany) {
    const struct {
        const char* defaultCompany;  // null: the key is missing
        int company;
    } cases[] = {{nullptr, 1}, {"7", 7}, {" 12 ", 12}, {"", 1}, {"sete", 1}, {"nan", 1}};
    LibrarySession session;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultCompany ? c.defaultCompany : "(missing)");
        // Closing makes each case set the connection up again, so the new DEFAULT COMPANY is read
        // and the role is enabled afresh.
        session.database().close();
        if (c.defaultCompany)
            session.database().params().setValue(QStringLiteral("DEFAULT COMPANY"),
                                                 QLatin1String(c.defaultCompany));
        else
            session.database().params().remove(QStringLiteral("DEFAULT COMPANY"));
        EXPECT_EQ(EmpresaAtual(), QVariant(c.company));
        EXPECT_EQ(enabledRole(session), QStringLiteral("NUBRA_USER"));
    }
}

TEST(DataModuleLibrary, AWrongRolePasswordLeavesNoHalfSetUpConnection) {
    LibrarySession session;
    session.database().params().setValue(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("7"));
    db::setRolePassword(QStringLiteral("SENHAERRADA1"));
    EXPECT_THROW(UsuarioBanco(), db::DatabaseError);
    EXPECT_FALSE(session.database().isConnected());
    // A failed set-up is not remembered: the next routine retries and fails the same way, and once
    // the good password is restored, the next call succeeds.
    EXPECT_THROW(EmpresaAtual(), db::DatabaseError) << "each use tries the whole set-up again";
    EXPECT_FALSE(session.database().isConnected());

    db::setRolePassword(QLatin1String(LibrarySession::kRolePassword));
    EXPECT_EQ(EmpresaAtual(), QVariant(7));
    EXPECT_EQ(enabledRole(session), QStringLiteral("NUBRA_USER"));
}

TEST(DataModuleLibrary, AMissingOrMalformedRolePasswordIsRefusedWithoutRepeatingIt) {
    LibrarySession session;
    for (const char* password :
         {"", "SENHA COM ESPACO", "X\"; DROP TABLE T", "SENHA'--", "SENHAÇÃO1", "SENHA\n1"}) {
        SCOPED_TRACE(password);
        db::setRolePassword(QString::fromUtf8(password));
        try {
            UsuarioBanco();
            ADD_FAILURE() << "connected with a malformed role password";
        } catch (const LibraryError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("NUBRA_USER")));
            // Skipped for the empty password, since every message contains the empty string.
            if (*password) {
                EXPECT_FALSE(error.message().contains(QString::fromUtf8(password)));
            }
        }
        EXPECT_FALSE(session.database().isConnected());
    }
}

TEST(DataModuleLibrary, SetEmpresaChangesTheSessionCompany) {
    LibrarySession session;
    session.module().SetEmpresa(3);
    EXPECT_EQ(EmpresaAtual(), QVariant(3));
    session.module().SetEmpresa(5);
    EXPECT_EQ(EmpresaAtual(), QVariant(5));
}
