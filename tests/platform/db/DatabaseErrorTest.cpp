// A database error keeps what SQLite said (its result code and its text) and says what kind of failure it
// was, so code can tell a busy, read-only, full or missing database from a broken rule or a broken statement
// without reading the message, which stays the text users have always seen.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <mutex>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SqliteDriver.h"

using namespace db;

namespace {

// Connections of this user give up on a lock at once instead of waiting the driver's ten seconds.
const QString kImpatientUser = QStringLiteral("IMPATIENT");

void makeImpatientUsersGiveUpAtOnce() {
    // Every fixture constructor calls this, and call_once makes sure the connection hook is added
    // only once per process.
    static std::once_flag installed;
    std::call_once(installed, [] {
        sqlite::addConnectionSetup([](sqlite3* connection, const sqlite::ConnectionInfo& info) {
            // A busy timeout of zero makes SQLite return SQLITE_BUSY at once when another
            // connection holds the lock.
            if (info.userName == kImpatientUser) sqlite3_busy_timeout(connection, 0);
        });
    });
}

class DatabaseErrorTest : public ::testing::Test {
protected:
    DatabaseErrorTest() { makeImpatientUsersGiveUpAtOnce(); }
    // Releases a write lock if a case is left while still holding it. sqlite3_close does nothing
    // when lockHolder is null.
    ~DatabaseErrorTest() override { sqlite3_close(lockHolder); }

    std::unique_ptr<DriverConnection> connect() const {
        // Connects as kImpatientUser, so a locked file fails at once instead of after the driver's
        // wait.
        return sqlite::SqliteDriver().connect(scratch.params(kImpatientUser));
    }
    // Another workstation writing: it holds the file's write lock until the test ends.
    void anotherConnectionWrites() {
        sqlite3_open(scratch.path().toUtf8().constData(), &lockHolder);
        // BEGIN IMMEDIATE takes the write lock straight away, so the test connection's next write
        // meets SQLITE_BUSY.
        ASSERT_EQ(sqlite3_exec(lockHolder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void run(const char* sql) { connection->execute(QString::fromUtf8(sql), {}); }

    ScratchDatabase scratch;
    // Members are initialised in declaration order, so scratch must stay declared above this line
    // for params() to have a file to point at.
    std::unique_ptr<DriverConnection> connection = connect();
    sqlite3* lockHolder = nullptr;
};

}  // namespace

TEST_F(DatabaseErrorTest, EachKindOfFailureIsToldApartAndKeepsWhatTheDatabaseSaid) {
    const QString missingFile = scratch.path() + QStringLiteral(".nada/nada.sqlite");
    struct Case {
        const char* failure;
        std::function<void()> work;
        ErrorKind kind;
        int primaryCode;  // SQLite's primary result code; 0 when the layer raised the failure itself
        QString message;
        QString databaseText;
    } cases[] = {
        {"a write while another connection writes",
         [&] {
             anotherConnectionWrites();
             run("UPDATE NUBRA_FRO.VEICULO SET CAPACIDADE = 1 WHERE ID = 1");
         },
         ErrorKind::Busy, SQLITE_BUSY, "database is locked", "database is locked"},
        {"a write to a database open for reading only",
         [&] {
             run("PRAGMA query_only = ON");
             run("UPDATE NUBRA_FRO.VEICULO SET CAPACIDADE = 1 WHERE ID = 1");
         },
         ErrorKind::ReadOnly, SQLITE_READONLY, "attempt to write a readonly database",
         "attempt to write a readonly database"},
        {"a write the database has no room for",
         [&] {
             run("PRAGMA max_page_count = 1");  // no page beyond the ones it has
             // hex of a 100000-byte zero blob is a 200000-character text, which needs pages the
             // one-page limit forbids.
             run("UPDATE NUBRA_FRO.VEICULO SET OBSERVACAO = hex(zeroblob(100000)) WHERE ID = 1");
         },
         ErrorKind::Full, SQLITE_FULL, "database or disk is full", "database or disk is full"},
        // A sequence's next value is a function that writes: its own failure reaches the caller with its
        // kind.
        {"the next value of a sequence that is not there",
         [&] { run("SELECT NUBRA_FRO.SQ_NADA.NEXTVAL FROM DUAL"); }, ErrorKind::Statement, SQLITE_ERROR,
         "ORA-02289: sequence does not exist", "ORA-02289: sequence does not exist"},
        {"the next value of a sequence in a database open for reading only",
         [&] {
             run("PRAGMA query_only = ON");
             run("SELECT NUBRA_FRO.SQ_VEICULO.NEXTVAL FROM DUAL");
         },
         ErrorKind::ReadOnly, SQLITE_READONLY, "attempt to write a readonly database",
         "attempt to write a readonly database"},
        {"the next value of a sequence while another connection writes",
         [&] {
             anotherConnectionWrites();
             run("SELECT NUBRA_FRO.SQ_VEICULO.NEXTVAL FROM DUAL");
         },
         ErrorKind::Busy, SQLITE_BUSY, "database is locked", "database is locked"},
        {"a key that is already there",
         [&] { run("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (1, 'NOVA 1234')"); },
         ErrorKind::Constraint, SQLITE_CONSTRAINT, "UNIQUE constraint failed: NUBRA_FRO.VEICULO.ID",
         "UNIQUE constraint failed: NUBRA_FRO.VEICULO.ID"},
        {"a missing value the column requires", [&] { run("INSERT INTO NUBRA_FRO.VEICULO (ID) VALUES (9)"); },
         ErrorKind::Constraint, SQLITE_CONSTRAINT, "NOT NULL constraint failed: NUBRA_FRO.VEICULO.PLACA",
         "NOT NULL constraint failed: NUBRA_FRO.VEICULO.PLACA"},
        {"a statement that does not parse", [&] { run("SELEC PLACA FROM NUBRA_FRO.VEICULO"); },
         ErrorKind::Statement, SQLITE_ERROR, "near \"SELEC\": syntax error", "near \"SELEC\": syntax error"},
        {"a table that is not there", [&] { run("SELECT * FROM NUBRA_FRO.NADA"); }, ErrorKind::Statement,
         SQLITE_ERROR, "no such table: NUBRA_FRO.NADA", "no such table: NUBRA_FRO.NADA"},
        {"a second transaction",
         [&] {
             // The second begin is refused by the layer itself, so the expected native code is 0
             // and there is no database text.
             connection->beginTransaction();
             connection->beginTransaction();
         },
         ErrorKind::Transaction, 0, "A transaction is already active", ""},
        {"a savepoint that was never made", [&] { connection->releaseSavepoint(QStringLiteral("nenhum")); },
         ErrorKind::Transaction, SQLITE_ERROR, "no such savepoint: nenhum", "no such savepoint: nenhum"},
        {"a file that cannot be opened",
         [&] {
             ParameterList params = scratch.params();
             // Points the file at a path inside a directory that does not exist (scratch path plus
             // ".nada/"), so SQLite cannot open it.
             params.setValue(QStringLiteral("SERVER NAME"), missingFile);
             sqlite::SqliteDriver().connect(params);
         },
         ErrorKind::CannotOpen, SQLITE_CANTOPEN,
         QStringLiteral("Cannot open database %1: unable to open database file").arg(missingFile),
         "unable to open database file"},
        {"a connection to no file at all",
         [&] {
             ParameterList params = scratch.params();
             // Without SERVER NAME the layer refuses before SQLite is called, so the native code
             // is 0.
             params.remove(QStringLiteral("SERVER NAME"));
             sqlite::SqliteDriver().connect(params);
         },
         ErrorKind::Connection, 0, "Connection parameter SERVER NAME is missing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        connection = connect();
        try {
            c.work();
            // Reached only when the work threw nothing, which fails the case.
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            // SQLite's extended result codes keep the primary code in their low byte, so masking
            // compares only the primary code.
            EXPECT_EQ(error.nativeCode() & 0xff, c.primaryCode);
            EXPECT_EQ(error.message().toStdString(), c.message.toStdString());
            EXPECT_EQ(error.databaseText().toStdString(), c.databaseText.toStdString());
        }
        // Frees the other writer's lock so the next case can write. Clearing the pointer keeps the
        // destructor from closing it a second time.
        sqlite3_close(lockHolder);
        lockHolder = nullptr;
    }
}

// The role's statement holds its password: no error of that statement may carry it, whichever text it keeps.
TEST_F(DatabaseErrorTest, NoErrorOfTheRoleStatementCarriesItsPassword) {
    const QString password = QStringLiteral("SETTJJJ7RC9LMAWZ");
    // The password appears bare, quoted, and in a statement with no role name, so no single way of
    // stripping it passes every shape.
    for (const QString& statement : {QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY ") + password,
                                     QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY \"") + password + u'"',
                                     QStringLiteral("SET ROLE IDENTIFIED BY ") + password}) {
        SCOPED_TRACE(statement.toStdString());
        try {
            connection->execute(statement, {});
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& error) {
            EXPECT_FALSE(error.message().contains(password)) << error.what();
            EXPECT_FALSE(error.databaseText().contains(password)) << error.databaseText().toStdString();
        }
    }
}
