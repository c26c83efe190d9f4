#include <gtest/gtest.h>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"

// How long a workstation waits on the server for a row another one holds: the layer's bound, unless the
// server's settings for the database name another, and then a Busy failure rather than an endless wait.

using namespace db;

namespace {

QString lockWait(Database& database) {
    return database.connection()
        .execute(QStringLiteral("SHOW lock_timeout"), {})
        .rows.first()
        .at(0)
        .toString();
}

// The wait the server's settings name for the scratch database, as an administrator sets it.
void setDatabaseLockWait(const ScratchDatabase& scratch, const char* wait) {
    const QByteArray sql = QByteArray("DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET lock_timeout = ''") +
                           wait + "''', current_database()); END $$";
    scratch.exec(sql.constData());
}

}  // namespace

TEST(ServerLockWait, IsTheLayersBoundUnlessTheDatabaseNamesItsOwn) {
    ScratchDatabase layerBound(Backend::Postgres);
    EXPECT_EQ(lockWait(layerBound.database()), QStringLiteral("10s"));

    ScratchDatabase ownBound(Backend::Postgres);
    setDatabaseLockWait(ownBound, "300ms");
    EXPECT_EQ(lockWait(ownBound.database()), QStringLiteral("300ms"));
}

TEST(ServerLockWait, ARowHeldLongerThanTheWaitFailsAsBusyAndLeavesTheHolderAlone) {
    ScratchDatabase scratch(Backend::Postgres);
    setDatabaseLockWait(scratch, "100ms");
    Database other;
    other.setDatabaseName(QStringLiteral("Other_Workstation"));
    other.setDriverName(scratch.database().driverName());
    other.params() = scratch.params();

    scratch.database().connection().beginTransaction();
    scratch.database().connection().execute(
        QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = 'held' WHERE ID = 1"), {});
    try {
        other.connection().execute(
            QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = 'lost' WHERE ID = 1"), {});
        ADD_FAILURE() << "a row another workstation holds was written";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Busy) << error.message().toStdString();
        EXPECT_EQ(error.sqlState(), QStringLiteral("55P03"));
    }
    scratch.database().connection().commit();
    EXPECT_EQ(other.connection()
                  .execute(QStringLiteral("SELECT DESCRICAO FROM NUBRA_FRO.VEICULO WHERE ID = 1"), {})
                  .rows.first()
                  .at(0)
                  .toString(),
              QStringLiteral("held"));
}
