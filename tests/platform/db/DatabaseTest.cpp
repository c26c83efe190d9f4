/*
 * Tests of the Database component that queries reach by name. A Query finds its component through
 * setDatabaseName, and the test spells that name in different letter cases. The component connects
 * lazily, on the first statement, and then runs its after-connect handler once. It can instead
 * attach to a handle that the Engine opened, and it runs statements and units of work. It also
 * tracks the data sets opened on it, so it can close them all on detach or on request.
 */
#include <gtest/gtest.h>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

using namespace db;

namespace {

// Opens a query on the scratch component and returns the first field of the first row. The
// lower-case name only resolves because lookup ignores case, and the open call is what makes the
// component connect on first use.
QVariant scalar(const QString& sql) {
    Query query;
    query.setDatabaseName(QStringLiteral("data_base"));
    query.setSql(sql);
    query.open();
    return query.field(0).value();
}

}  // namespace

TEST(Database, IsFoundByItsNameWithoutRegardToCase) {
    ScratchDatabase scratch;
    EXPECT_EQ(Database::find(QStringLiteral("Data_Base")), &scratch.database());
    EXPECT_EQ(Database::find(QStringLiteral("DATA_BASE")), &scratch.database());
    EXPECT_EQ(Database::find(QStringLiteral("other")), nullptr);
}

TEST(Database, OpensItsOwnConnectionOnFirstUseAndRunsTheAfterConnectHandlerThere) {
    ScratchDatabase scratch;
    int runs = 0;
    scratch.database().setAfterConnect([&runs](Database& database) {
        ++runs;
        // The handler already runs its statements on the new connection.
        Query query;
        query.setDatabaseName(database.databaseName());
        query.setSql(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO"));
        query.open();
    });
    // The scratch database's default parameters log in as TESTER, so this shows the statement ran
    // on the component's own connection.
    EXPECT_EQ(scalar(QStringLiteral("SELECT USER FROM DUAL")).toString(), QStringLiteral("TESTER"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO")).toInt(), 3);
    // Three statements ran (two here and one inside the handler), yet the handler ran once. It
    // runs once per connection, and its own query does not start it again.
    EXPECT_EQ(runs, 1);
    // A connection the component opened for itself is never reported as attached.
    EXPECT_FALSE(scratch.database().isAttached());
}

// What a screen runs without a data set: a statement on the component's connection, opened on first use, and
// a unit of work made from the component.
TEST(Database, RunsStatementsAndUnitsOfWorkOnItsOwnConnection) {
    ScratchDatabase scratch;
    Database& database = scratch.database();
    const auto vehicles = [&database] {
        return database.execute(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO")).rows.first().at(0);
    };
    EXPECT_EQ(vehicles().toInt(), 3);
    EXPECT_TRUE(database.isConnected());
    {
        // The unit is left at the end of the block without commit, so the delete below must be
        // undone when the unit is destroyed.
        UnitOfWork unit(database, QStringLiteral("remove_vehicle"));
        EXPECT_EQ(database
                      .execute(QStringLiteral("DELETE FROM NUBRA_FRO.VEICULO WHERE ID = :ID"),
                               {{QStringLiteral("ID"), 3, ParamType::Number}})
                      .rowsAffected,
                  1);
        // The unit opened a transaction on the component's connection, so the delete is not yet
        // final.
        EXPECT_TRUE(database.inTransaction());
    }
    EXPECT_EQ(vehicles().toInt(), 3) << "a unit left uncommitted is undone";
    UnitOfWork unit(database, QStringLiteral("remove_vehicle"));
    database.execute(QStringLiteral("DELETE FROM NUBRA_FRO.VEICULO WHERE ID = 3"));
    // Committing ends the transaction, so the count below drops from 3 to 2.
    unit.commit();
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(vehicles().toInt(), 2);
}

TEST(Database, AFailingAfterConnectHandlerLeavesNoConnectionBehind) {
    ScratchDatabase scratch;
    int runs = 0;
    scratch.database().setAfterConnect([&runs](Database&) {
        // Fails only on the first run, so the retry below can succeed and show that set-up runs
        // from the start.
        if (++runs == 1)
            throw DatabaseError(QStringLiteral("ORA-01979: missing or invalid password for role"));
    });
    EXPECT_THROW(scalar(QStringLiteral("SELECT 1 FROM DUAL")), DatabaseError);
    // A failed handler must not leave a half set-up connection that later statements would reuse.
    EXPECT_FALSE(scratch.database().isConnected());
    // The next use connects anew and runs the whole set-up again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT 1 FROM DUAL")).toInt(), 1);
    EXPECT_EQ(runs, 2);
}

TEST(Database, AttachesToAHostHandleWithoutRunningAfterConnectAndNeverClosesIt) {
    ScratchDatabase scratch;
    bool afterConnectRan = false;
    scratch.database().setAfterConnect([&afterConnectRan](Database&) { afterConnectRan = true; });
    const DatabaseHandle host =
        Engine::instance().openHandle(QStringLiteral("ORACLE"), scratch.params(QStringLiteral("HOST")));
    // Inserted through the host's connection before attaching, so the count of 4 at the end (3
    // seeded rows plus ID 9) is read back through that same handle.
    Engine::instance().connection(host).execute(
        QStringLiteral("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (9, 'HST 0A00')"), {});

    scratch.database().attach(host);
    EXPECT_TRUE(scratch.database().isAttached());
    // Returns HOST, so after attach the component's queries run on the host's connection and not
    // on a new one.
    EXPECT_EQ(scalar(QStringLiteral("select user \"USER\" from dual")).toString(), QStringLiteral("HOST"));
    Query open;
    open.setDatabaseName(QStringLiteral("Data_Base"));
    open.setSql(QStringLiteral("SELECT * FROM NUBRA_FRO.VEICULO"));
    open.open();

    scratch.database().detach();
    EXPECT_FALSE(open.isActive()) << "detaching closes the data sets of the component";
    scratch.database().close();
    // Neither attach nor close ran the handler, because a host handle comes already set up.
    EXPECT_FALSE(afterConnectRan);
    // The host's connection is still usable.
    EXPECT_EQ(Engine::instance()
                  .connection(host)
                  .execute(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO"), {})
                  .rows.first()
                  .first()
                  .toInt(),
              4);
    // The host owns the handle, so the host closes it and the component never does.
    Engine::instance().closeHandle(host);
}

TEST(Database, RefusesAHandleTheEngineDidNotHandOut) {
    ScratchDatabase scratch;
    const DatabaseHandle host = Engine::instance().openHandle(QStringLiteral("ORACLE"), scratch.params());
    Engine::instance().closeHandle(host);
    // A later connection never makes the closed handle valid again.
    const DatabaseHandle later = Engine::instance().openHandle(QStringLiteral("ORACLE"), scratch.params());
    // Three handles to reject: one that was closed, a value with every bit set that was never
    // handed out, and None. Each must raise the same error.
    for (DatabaseHandle foreign : {host, static_cast<DatabaseHandle>(~quintptr{0}), DatabaseHandle::None}) {
        try {
            scratch.database().attach(foreign);
            FAIL() << "a foreign handle was accepted";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Database handle owned by a different session"));
        }
    }
    Engine::instance().closeHandle(later);
}

TEST(Database, TransactionsCommitAndRollBack) {
    ScratchDatabase scratch;
    Database& database = scratch.database();
    Query insert;
    insert.setDatabaseName(QStringLiteral("Data_Base"));
    insert.setSql(QStringLiteral("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (:ID, :PLACA)"));

    // Rollback must discard the insert of ID 10, which leaves the seeded count of 3.
    database.startTransaction();
    EXPECT_TRUE(database.inTransaction());
    insert.paramByName(QStringLiteral("ID")).setAsInteger(10);
    insert.paramByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("RBK 1A11"));
    insert.execSql();
    database.rollback();
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(scratch.count("NUBRA_FRO.VEICULO"), 3);

    database.startTransaction();
    // The parameters set before the rollback stay on the query, so this inserts ID 10 again and
    // the count becomes 4.
    insert.execSql();
    database.commit();
    EXPECT_EQ(scratch.count("NUBRA_FRO.VEICULO"), 4);

    // A block that commits ends the transaction, as in the ERP's database: the screen's own commit that
    // follows has nothing left to do.
    database.startTransaction();
    Query block;
    block.setDatabaseName(QStringLiteral("Data_Base"));
    // Deletes ID 10 and commits inside the block, so the count returns to 3 even though the
    // screen's transaction is still nominally open.
    block.setSql(QStringLiteral("BEGIN DELETE NUBRA_FRO.VEICULO WHERE ID = 10; COMMIT; END;"));
    block.execSql();
    EXPECT_NO_THROW(database.commit());
    EXPECT_EQ(scratch.count("NUBRA_FRO.VEICULO"), 3);
}

TEST(Database, ClosesEveryDataSetOnItsConnection) {
    ScratchDatabase scratch;
    Query first, second;
    for (Query* query : {&first, &second}) {
        query->setDatabaseName(QStringLiteral("DATA_BASE"));
        query->setSql(QStringLiteral("SELECT * FROM NUBRA_FRO.VEICULO"));
        query->open();
    }
    // Each open query registered itself with the component it found by name, so both are listed.
    EXPECT_EQ(scratch.database().dataSets().size(), 2);
    // Closes every listed data set and empties the list.
    scratch.database().closeDataSets();
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(second.isActive());
    EXPECT_TRUE(scratch.database().dataSets().isEmpty());
}
