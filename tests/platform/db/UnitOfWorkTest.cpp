#include <gtest/gtest.h>

#include <sqlite3.h>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/UnitOfWork.h"

using namespace db;

namespace {

// Unit 99 is refused by a trigger that ends the whole transaction, as the ERP's database does when a rule
// raises with ROLLBACK.
const char* const kUnits = R"sql(
CREATE TABLE "NUBRA_FRO.UNIDADE" (NUMERO INTEGER NOT NULL);
CREATE TRIGGER UNIDADE_RECUSADA BEFORE INSERT ON "NUBRA_FRO.UNIDADE" WHEN NEW.NUMERO = 99
BEGIN SELECT RAISE(ROLLBACK, 'unidade recusada'); END;
)sql";

// The units another connection sees: only what was committed.
QList<int> committedUnits(const QString& path) {
    sqlite3* connection = nullptr;
    sqlite3_open(path.toUtf8().constData(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT NUMERO FROM \"NUBRA_FRO.UNIDADE\" ORDER BY NUMERO", -1, &statement,
                       nullptr);
    QList<int> units;
    while (sqlite3_step(statement) == SQLITE_ROW) units.append(sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return units;
}

void insertUnit(DriverConnection& connection, int unit) {
    connection.execute(QStringLiteral("INSERT INTO NUBRA_FRO.UNIDADE (NUMERO) VALUES (:N)"),
                       {{QStringLiteral("N"), unit, ParamType::Number}});
}

// How the unit's work ends after it stored unit 2.
enum class Ending {
    Commit,
    Throw,            // the work throws before commit
    TriggerRollback,  // a statement ends the whole transaction and fails
    BlockCommit,      // an anonymous block stores unit 3 and commits everything
};

}  // namespace

// The caller, when it has a transaction, stores unit 1 in it first, and commits whatever is still open at
// the end: what the guard committed, undid or left alone shows in what is committed then.
TEST(UnitOfWorkTest, CommitsOrUndoesItsOwnWorkAndNeverEndsTheCallersTransaction) {
    struct Case {
        const char* name;
        bool callerTransaction;
        UnitOfWork::Opening opening;
        Ending ending;
        const char* error;          // the error the caller sees; empty for none
        bool transactionOpenAfter;  // the caller's, for it to commit
        QList<int> committed;
    };
    constexpr auto kTransaction = UnitOfWork::Opening::Transaction;
    constexpr auto kSavepoint = UnitOfWork::Opening::Savepoint;
    const Case cases[] = {
        {"own, committed", false, kTransaction, Ending::Commit, "", false, {2}},
        {"own, thrown", false, kTransaction, Ending::Throw, "a unidade falhou", false, {}},
        {"own, ended by a trigger",
         false,
         kTransaction,
         Ending::TriggerRollback,
         "unidade recusada",
         false,
         {}},
        {"own, ended by a block's commit", false, kTransaction, Ending::BlockCommit, "", false, {2, 3}},
        {"own savepoint, committed", false, kSavepoint, Ending::Commit, "", false, {2}},
        {"own savepoint, thrown", false, kSavepoint, Ending::Throw, "a unidade falhou", false, {}},
        {"own savepoint, ended by a trigger",
         false,
         kSavepoint,
         Ending::TriggerRollback,
         "unidade recusada",
         false,
         {}},
        {"joined, committed", true, kTransaction, Ending::Commit, "", true, {1, 2}},
        {"joined, thrown", true, kTransaction, Ending::Throw, "a unidade falhou", true, {1}},
        {"joined, ended by a trigger",
         true,
         kTransaction,
         Ending::TriggerRollback,
         "unidade recusada",
         false,
         {}},
        {"joined, ended by a block's commit", true, kTransaction, Ending::BlockCommit, "", false, {1, 2, 3}},
        {"joined savepoint, thrown", true, kSavepoint, Ending::Throw, "a unidade falhou", true, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDatabase scratch{kUnits};
        DriverConnection& connection = scratch.database().connection();
        if (c.callerTransaction) {
            connection.beginTransaction();
            insertUnit(connection, 1);
        }
        QString error;
        try {
            UnitOfWork unit(connection, QStringLiteral("unidade"), c.opening);
            EXPECT_EQ(unit.joined(), c.callerTransaction);
            insertUnit(connection, 2);
            switch (c.ending) {
                case Ending::Commit:
                    break;
                case Ending::Throw:
                    throw DatabaseError(QStringLiteral("a unidade falhou"));
                case Ending::TriggerRollback:
                    insertUnit(connection, 99);
                    break;
                case Ending::BlockCommit:
                    connection.execute(
                        QStringLiteral(
                            "BEGIN\n  INSERT INTO NUBRA_FRO.UNIDADE (NUMERO) VALUES (3);\n  COMMIT;\nEND;"),
                        {});
                    break;
            }
            unit.commit();
        } catch (const DatabaseError& failure) {
            error = failure.message();
        }

        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(connection.inTransaction(), c.transactionOpenAfter);
        if (connection.inTransaction()) {
            EXPECT_EQ(committedUnits(scratch.path()), QList<int>())
                << "the guard committed the caller's work";
            connection.commit();
        }
        EXPECT_EQ(committedUnits(scratch.path()), c.committed);
    }
}

// A guard that goes without commit undoes its work, and only its own, also when nothing was thrown.
TEST(UnitOfWorkTest, AGuardLeftUncommittedUndoesOnlyItsOwnWork) {
    ScratchDatabase scratch{kUnits};
    DriverConnection& connection = scratch.database().connection();
    connection.beginTransaction();
    insertUnit(connection, 1);
    {
        UnitOfWork outer(connection, QStringLiteral("unidade"));
        insertUnit(connection, 2);
        {
            UnitOfWork inner(connection, QStringLiteral("unidade"));
            insertUnit(connection, 3);
        }
        outer.commit();
    }
    connection.commit();
    EXPECT_EQ(committedUnits(scratch.path()), (QList<int>{1, 2}));
}

// Opened through its savepoint, a unit that only reads takes no write lock: it runs while another
// workstation holds one.
TEST(UnitOfWorkTest, AUnitOpenedThroughItsSavepointReadsWhileAnotherConnectionWrites) {
    ScratchDatabase scratch{kUnits};
    DriverConnection& connection = scratch.database().connection();  // opened first: the file is in WAL mode
    sqlite3* writer = nullptr;
    sqlite3_open(scratch.path().toUtf8().constData(), &writer);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        UnitOfWork unit(connection, QStringLiteral("leitura"), UnitOfWork::Opening::Savepoint);
        EXPECT_FALSE(unit.joined());
        EXPECT_EQ(
            connection.execute(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.UNIDADE"), {}).rows.size(), 1);
        unit.commit();
    }
    EXPECT_FALSE(connection.inTransaction());
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}
