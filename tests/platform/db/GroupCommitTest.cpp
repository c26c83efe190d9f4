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

// A writer killed at any moment: the file opens again, what a reader saw committed is still there, and
// every unit is there whole or not at all.
TEST_F(GroupCommitTest, AProcessKilledInTheMiddleLosesNoCommittedUnitAndLeavesNoHalfUnit) {
    QProcess child;
    child.start(QStringLiteral(NUBRA_GROUP_COMMIT_CHILD), {scratch.path()});
    ASSERT_TRUE(child.waitForStarted());
    QMap<int, int> seen;
    QElapsedTimer waiting;
    waiting.start();
    while (seen.size() < 40 && waiting.elapsed() < 20000) {
        QThread::msleep(20);
        seen = storedUnits(scratch.path());
    }
    ASSERT_GE(seen.size(), 40) << "the writer committed too little: "
                               << child.readAllStandardError().toStdString();
    QThread::msleep(37);  // somewhere inside a later group
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    const QMap<int, int> units = storedUnits(scratch.path());
    EXPECT_GE(units.lastKey(), seen.lastKey()) << "a committed unit was lost";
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
