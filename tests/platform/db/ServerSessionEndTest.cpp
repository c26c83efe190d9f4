#include <gtest/gtest.h>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/postgres/PostgresDriver.h"

// How the server driver tells a session that ended under its user (lost: its open work is gone) from a
// connection that could not be made, and a server that refused the user from one it could not reach.

using namespace db;

TEST(ServerSessionEnd, ASessionTheServerEndsIsLostForEveryStatementAfter) {
    ScratchDatabase scratch(Backend::Postgres);
    DriverConnection& connection = scratch.database().connection();
    const QString pid = connection.execute(QStringLiteral("SELECT pg_backend_pid() FROM DUAL"), {})
                            .rows.first()
                            .at(0)
                            .toString();
    scratch.exec(("SELECT pg_terminate_backend(" + pid.toUtf8() + ")").constData());
    // The first statement reads the server's farewell, the next finds the connection closed.
    for (int statement = 1; statement <= 2; ++statement) {
        SCOPED_TRACE(statement);
        try {
            connection.execute(QStringLiteral("SELECT 1 FROM DUAL"), {});
            ADD_FAILURE() << "a statement ran on an ended session";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::ConnectionLost) << error.message().toStdString();
        }
    }
}

TEST(ServerSessionEnd, AConnectionNotMadeSaysWhetherTheServerRefusedOrWasNotThere) {
    ScratchDatabase scratch(Backend::Postgres);
    const QString uri = scratch.params().value(QStringLiteral("SERVER NAME"));
    const struct {
        const char* what;
        QString uri;
        const char* sqlState;
    } cases[] = {
        {"no such role",
         QString(uri).replace(QStringLiteral("postgres@"), QStringLiteral("ninguem:segredo@")), "08004"},
        {"no such database", QString(uri).replace(QStringLiteral("@/"), QStringLiteral("@/falta_")), "08004"},
        {"no server there", QStringLiteral("postgresql://postgres:segredo@/erp?host=/nonexistent"), "08001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParameterList params;
        params.setValue(QStringLiteral("SERVER NAME"), c.uri);
        try {
            postgres::PostgresDriver().connect(params);
            ADD_FAILURE() << "connected";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Connection);
            EXPECT_EQ(error.sqlState(), QLatin1String(c.sqlState)) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QStringLiteral("segredo")));
        }
    }
}
