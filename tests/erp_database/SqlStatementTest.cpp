// The routines' statements on a raw connection: whatever fails between preparing and finishing, the
// statement is finalized, so the connection still closes (an open statement makes sqlite3_close fail with
// SQLITE_BUSY).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>
#include <functional>

#include "erp_database/SqlStatement.h"
#include "platform/db/DatabaseError.h"

TEST(SqlStatement, AStatementThatFailsIsFinalizedAndTheConnectionCloses) {
    const struct {
        const char* failure;
        std::function<void(sqlite3*)> work;
    } cases[] = {
        {"a bind past the statement's parameters",
         [](sqlite3* connection) {
             erp::SqlStatement statement(connection, QStringLiteral("SELECT ?"), {1, 2});
         }},
        {"a bind of a value that is no number",
         [](sqlite3* connection) {
             erp::SqlStatement statement(connection, QStringLiteral("SELECT ?"),
                                         {QVariant(QStringList{"um"})});
         }},
        {"a step that breaks a key",
         [](sqlite3* connection) {
             erp::execute(connection, QStringLiteral("INSERT INTO T VALUES (?)"), {1});
         }},
        {"a statement that does not parse",
         [](sqlite3* connection) { erp::selectValue(connection, QStringLiteral("SELEC 1")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &connection), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(connection, "CREATE TABLE T (ID INTEGER PRIMARY KEY); INSERT INTO T VALUES (1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        EXPECT_THROW(c.work(connection), db::DatabaseError);
        EXPECT_EQ(sqlite3_next_stmt(connection, nullptr), nullptr) << "a statement is still open";
        const int closed = sqlite3_close(connection);
        EXPECT_EQ(closed, SQLITE_OK);
        if (closed != SQLITE_OK) sqlite3_close_v2(connection);
    }
}
