// The routines' statements on a raw connection: whatever fails between preparing and finishing, the
// statement is finalized, so the connection still closes (an open statement makes sqlite3_close fail with
// SQLITE_BUSY).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>
#include <functional>

#include "erp_database/SqlStatement.h"
#include "platform/db/DatabaseError.h"

// Each case opens its own in-memory database, makes a statement fail, and then checks that no
// statement remains and that sqlite3_close succeeds.
TEST(SqlStatement, AStatementThatFailsIsFinalizedAndTheConnectionCloses) {
    const struct {
        const char* failure;
        std::function<void(sqlite3*)> work;
    } cases[] = {
        {"a bind past the statement's parameters",
         [](sqlite3* connection) {
             // "SELECT ?" has one parameter, so binding the second value fails. The throw leaves
             // the constructor, so no destructor runs for the statement, and the constructor's own
             // failure path must finalize it.
             erp::SqlStatement statement(connection, QStringLiteral("SELECT ?"), {1, 2});
         }},
        {"a bind of a value that is no number",
         [](sqlite3* connection) {
             // A QStringList is the only value to bind; the case's label says this bind fails.
             erp::SqlStatement statement(connection, QStringLiteral("SELECT ?"),
                                         {QVariant(QStringList{"um"})});
         }},
        {"a step that breaks a key",
         [](sqlite3* connection) {
             // T already holds ID 1 from the setup, so the failure comes at the step and not at
             // preparing or binding.
             erp::execute(connection, QStringLiteral("INSERT INTO T VALUES (?)"), {1});
         }},
        {"a statement that does not parse",
         [](sqlite3* connection) { erp::selectValue(connection, QStringLiteral("SELEC 1")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        sqlite3* connection = nullptr;
        // A fresh database for each case, so a statement left open by one case cannot spoil the
        // next.
        ASSERT_EQ(sqlite3_open(":memory:", &connection), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(connection, "CREATE TABLE T (ID INTEGER PRIMARY KEY); INSERT INTO T VALUES (1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        EXPECT_THROW(c.work(connection), db::DatabaseError);
        // Called with nullptr, sqlite3_next_stmt returns the connection's first unfinalized
        // statement, so nullptr means none is left.
        EXPECT_EQ(sqlite3_next_stmt(connection, nullptr), nullptr) << "a statement is still open";
        const int closed = sqlite3_close(connection);
        EXPECT_EQ(closed, SQLITE_OK);
        // If a statement kept the close from working, sqlite3_close_v2 defers it until that
        // statement is finalized, and the loop goes on.
        if (closed != SQLITE_OK) sqlite3_close_v2(connection);
    }
}

// A routine's cached statement runs again from its start with its new parameters, also after a run that left
// rows unread or broke a key, and the cache leaves no statement open behind it.
TEST(StatementCache, AStatementAskedAgainRunsAfreshWithItsNewParameters) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, "CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME TEXT)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    {
        // The cache lives inside this block, so it is destroyed before the check for open
        // statements after the block.
        erp::StatementCache statements(connection);
        const auto insert = [&](int id, const char* name) {
            statements(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {id, QString::fromUtf8(name)})
                .runToEnd();
        };
        const auto nextId = [&] {
            return statements(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM T")).firstValue();
        };
        // On the empty table nextId gives COALESCE(NULL, 0) + 1 = 1, then 2 after the first
        // insert.
        insert(nextId().toInt(), "um");
        insert(nextId().toInt(), "dois");
        // ID 1 exists, so the step breaks the key; the next line has to reuse the same cached
        // insert and get ID 3.
        EXPECT_THROW(insert(1, "repetido"), db::DatabaseError);
        insert(nextId().toInt(), "três");

        // Only the first of two rows ("dois", "três") is read, so the statement is left
        // mid-result.
        erp::SqlStatement& names =
            statements(QStringLiteral("SELECT NOME FROM T WHERE ID >= ? ORDER BY ID"), {2});
        ASSERT_TRUE(names.next());
        EXPECT_EQ(names.value(0), QVariant(QStringLiteral("dois")));
        // The same SQL text with 1 has to start over from the first row and give "um", not "três",
        // the row next in line from the earlier run.
        erp::SqlStatement& again =
            statements(QStringLiteral("SELECT NOME FROM T WHERE ID >= ? ORDER BY ID"), {1});
        ASSERT_TRUE(again.next());
        EXPECT_EQ(again.value(0), QVariant(QStringLiteral("um")));
        // Three rows with IDs 1 to 3 give 4; the broken insert added no row.
        EXPECT_EQ(nextId(), QVariant(4));
    }
    EXPECT_EQ(sqlite3_next_stmt(connection, nullptr), nullptr) << "a statement is still open";
    EXPECT_EQ(sqlite3_close(connection), SQLITE_OK);
}
