#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/GroupCommit.h"
#include "platform/db/Query.h"

using namespace db;

namespace {

const char* const kUnits =
    R"sql(CREATE TABLE "NUBRA_FRO.UNIDADE" (NUMERO INTEGER NOT NULL, PARTE INTEGER NOT NULL);)sql";

// The units found in the table, each with how many of its rows are there.
QMap<int, int> storedUnits(const QString& path) {
    sqlite3* connection = nullptr;
    sqlite3_open(path.toUtf8().constData(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT NUMERO, COUNT(*) FROM \"NUBRA_FRO.UNIDADE\" GROUP BY NUMERO", -1,
                       &statement, nullptr);
    QMap<int, int> units;
    while (sqlite3_step(statement) == SQLITE_ROW)
        units.insert(sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return units;
}

class GroupCommitTest : public ::testing::Test {
protected:
    void insertUnitRow(int unit) {
        Query insert;
        insert.setDatabaseName(QStringLiteral("Data_Base"));
        insert.setSql(QStringLiteral("INSERT INTO NUBRA_FRO.UNIDADE (NUMERO, PARTE) VALUES (:N, 1)"));
        insert.paramByName(QStringLiteral("N")).setAsInteger(unit);
        insert.execSql();
    }

    ScratchDatabase scratch{kUnits};
};

}  // namespace

TEST_F(GroupCommitTest, AFailingUnitIsUndoneAloneAndTheOthersAreCommittedAtTheEnd) {
    Database& database = scratch.database();
    {
        GroupCommit group(database, std::chrono::hours(1));
        for (int unit = 1; unit <= 4; ++unit) {
            const auto work = [&] {
                insertUnitRow(unit);
                if (unit == 2) throw DatabaseError(QStringLiteral("unit 2 fails"));
            };
            if (unit == 2)
                EXPECT_THROW(group.run(work), DatabaseError);
            else
                group.run(work);
        }
        EXPECT_TRUE(storedUnits(scratch.path()).isEmpty())
            << "nothing committed before the interval or the end";
        group.finish();
        EXPECT_FALSE(database.inTransaction());
        EXPECT_EQ(storedUnits(scratch.path()).keys(), (QList<int>{1, 3, 4}));
        EXPECT_EQ(group.storedUnits(), 3);
        group.run([&] { insertUnitRow(5); });
    }  // leaving the scope keeps the finished units too
    EXPECT_EQ(storedUnits(scratch.path()).keys(), (QList<int>{1, 3, 4, 5}));

    // Inside the caller's transaction the units keep their savepoints, and the caller decides.
    database.startTransaction();
    {
        GroupCommit joined(database);
        joined.run([&] { insertUnitRow(6); });
        EXPECT_THROW(joined.run([&] {
            insertUnitRow(7);
            throw DatabaseError(QStringLiteral("unit 7 fails"));
        }),
                     DatabaseError);
        joined.finish();
        EXPECT_TRUE(database.inTransaction());
    }
    database.rollback();
    EXPECT_EQ(storedUnits(scratch.path()).keys(), (QList<int>{1, 3, 4, 5}));
}

// A writer stopped dead right after its fifth group commit, as a kill would stop it: the file opens again
// and every unit is there whole or not at all.
TEST_F(GroupCommitTest, AProcessKilledInTheMiddleLosesNoCommittedUnitAndLeavesNoHalfUnit) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NUBRA_FAULT_POINT"), QStringLiteral("group-committed:5"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(NUBRA_GROUP_COMMIT_CHILD), {scratch.path()});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();

    const QMap<int, int> units = storedUnits(scratch.path());
    ASSERT_FALSE(units.isEmpty());
    for (int unit = 1; unit <= units.lastKey(); ++unit) {
        if (unit % 5 == 0)
            EXPECT_FALSE(units.contains(unit)) << "failed unit " << unit << " left rows behind";
        else
            EXPECT_EQ(units.value(unit), 3) << "unit " << unit;
    }
    // And the layer opens the file as it was left.
    Query check;
    check.setDatabaseName(QStringLiteral("Data_Base"));
    check.setSql(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.UNIDADE"));
    check.open();
    EXPECT_EQ(check.field(0).asInteger(), 3 * (units.lastKey() - units.lastKey() / 5));
}

// A unit whose failure ends the whole transaction (as a full disk does) takes the group's earlier units with
// it. Run alone again, every unit before the one that cannot be stored is kept, and storedUnits() says so.
TEST_F(GroupCommitTest, ALostGroupKeepsEveryUnitBeforeTheOneThatCannotBeStored) {
    Database& database = scratch.database();
    const struct {
        GroupCommit::LostGroup lostGroup;
        QList<int> stored;
    } cases[] = {
        {GroupCommit::LostGroup::RunUnitsAlone, {1, 2, 3}},
        {GroupCommit::LostGroup::Fail, {}},
    };
    for (const auto& c : cases) {
        scratch.exec(R"sql(DELETE FROM "NUBRA_FRO.UNIDADE")sql");
        GroupCommit group(database, std::chrono::hours(1), {}, c.lostGroup);
        for (int unit = 1; unit <= 3; ++unit) group.run([this, unit] { insertUnitRow(unit); });
        // Unit 4 cannot be stored, alone or not: it ends the transaction as SQLite does on a full disk.
        EXPECT_THROW(group.run([&] {
            insertUnitRow(4);
            database.rollback();
            throw DatabaseError(QStringLiteral("database or disk is full"));
        }),
                     DatabaseError);
        group.finish();
        EXPECT_EQ(storedUnits(scratch.path()).keys(), c.stored);
        EXPECT_EQ(group.storedUnits(), c.stored.size());
    }
}

// A unit that failed only for the size of its group (the journal of a large group filling the disk) is
// stored once it runs alone, and the run goes on.
TEST_F(GroupCommitTest, AUnitThatFitsAloneIsStoredAfterItsGroupWasLost) {
    Database& database = scratch.database();
    GroupCommit group(database, std::chrono::hours(1), {}, GroupCommit::LostGroup::RunUnitsAlone);
    group.run([this] { insertUnitRow(1); });
    bool groupTooLarge = true;
    group.run([&] {
        insertUnitRow(2);
        if (std::exchange(groupTooLarge, false)) {
            database.rollback();
            throw DatabaseError(QStringLiteral("database or disk is full"));
        }
    });
    group.run([this] { insertUnitRow(3); });
    group.finish();
    EXPECT_EQ(storedUnits(scratch.path()).keys(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(group.storedUnits(), 3);
}

// Every transaction of the group runs the caller's check first: once it fails, nothing more is written.
TEST_F(GroupCommitTest, TheBeginCheckGuardsEveryTransactionOfTheGroup) {
    Database& database = scratch.database();
    int checks = 0;
    bool stillAllowed = true;
    GroupCommit group(database, std::chrono::milliseconds(0), [&] {
        ++checks;
        if (!stillAllowed) throw DatabaseError(QStringLiteral("moved on"));
    });
    group.run([this] { insertUnitRow(1); });
    group.run([this] { insertUnitRow(2); });
    stillAllowed = false;
    EXPECT_THROW(group.run([this] { insertUnitRow(3); }), DatabaseError);
    EXPECT_FALSE(database.inTransaction());
    group.finish();
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(storedUnits(scratch.path()).keys(), (QList<int>{1, 2}));
}

// A real full disk (SQLite's page limit) in the middle of a long run: what storedUnits() reports is exactly
// what the file holds, and no unit is there in part.
TEST_F(GroupCommitTest, AFullDiskStopsTheRunWithEveryReportedUnitStored) {
    Database& database = scratch.database();
    Query limit;
    limit.setDatabaseName(QStringLiteral("Data_Base"));
    limit.setSql(QStringLiteral("PRAGMA max_page_count = 60"));
    limit.execSql();
    // Rows of a page each, so that the limit comes after a few dozen units.
    Query insert;
    insert.setDatabaseName(QStringLiteral("Data_Base"));
    insert.setSql(QStringLiteral("INSERT INTO NUBRA_FRO.UNIDADE (NUMERO, PARTE) VALUES (:N, :LARGE)"));
    insert.paramByName(QStringLiteral("LARGE")).setAsString(QString(3000, QLatin1Char('x')));
    GroupCommit group(database, std::chrono::hours(1), {}, GroupCommit::LostGroup::RunUnitsAlone);
    try {
        for (int unit = 1; unit <= 1000; ++unit)
            group.run([&insert, unit] {
                insert.paramByName(QStringLiteral("N")).setAsInteger(unit);
                insert.execSql();
            });
        FAIL() << "the page limit was never reached";
    } catch (const DatabaseError&) {
    }
    group.finish();
    const QMap<int, int> units = storedUnits(scratch.path());
    ASSERT_GT(units.size(), 0);
    EXPECT_EQ(units.size(), group.storedUnits());
    EXPECT_EQ(units.lastKey(), group.storedUnits());
}
