/*
 * Tests that the SQLite driver accepts the Oracle-style SQL the screens send: schema-qualified
 * names, DUAL, SYSDATE, sequence NEXTVAL, NVL, LPAD, SUBSTR, TO_DATE, and BEGIN…END blocks. It
 * also checks how bound empty texts and cleared dates are stored, and how a failing block rolls
 * back. The fixture builds a scratch database with an extra log table and opens its own connection
 * to it through the driver. Statements run on that connection, while scratch.exec and
 * scratch.count reach the same file through the scratch database.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SqliteDriver.h"

using namespace db;

namespace {

class SqliteDriverTest : public ::testing::Test {
protected:
    // Returns the first cell of the first row, or a null QVariant when the statement gives no
    // rows.
    QVariant scalar(const QString& sql, const QList<BoundValue>& params = {}) {
        const ResultSet result = connection->execute(sql, params);
        return result.rows.isEmpty() ? QVariant() : result.rows.first().first();
    }
    void run(const QString& sql, const QList<BoundValue>& params = {}) { connection->execute(sql, params); }

    // Declared before connection so it is built first and its params exist when connection is
    // initialised; it is also destroyed after the connection. The table is created under the
    // quoted dotted name, which the tests' unquoted NUBRA_FRO.LOG must reach.
    ScratchDatabase scratch{R"sql(CREATE TABLE "NUBRA_FRO.LOG" (TEXTO VARCHAR2(20));)sql"};
    std::unique_ptr<DriverConnection> connection = sqlite::SqliteDriver().connect(scratch.params());
};

}  // namespace

// SQLite on its own reads a double-quoted word that names no column as a string literal; the
// driver must raise DatabaseError instead, both in the select list and in ORDER BY.
TEST_F(SqliteDriverTest, ADoubleQuotedNameThatIsNoColumnIsAnErrorNotAString) {
    EXPECT_THROW(scalar(QStringLiteral("SELECT \"NO_SUCH_COLUMN\" FROM NUBRA_FRO.VEICULO")), DatabaseError);
    EXPECT_THROW(scalar(QStringLiteral("SELECT ID FROM NUBRA_FRO.VEICULO ORDER BY \"NO_SUCH_COLUMN\"")),
                 DatabaseError);
}

// SQLite's own LIKE ignores ASCII case; here only the exact-case plate matches. The counts 1 and 2
// depend on the scratch VEICULO rows.
TEST_F(SqliteDriverTest, LikeRespectsCase) {
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO WHERE PLACA LIKE 'ABC%'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO WHERE UPPER(PLACA) LIKE 'ABC%'"))
                  .toInt(),
              2);
}

TEST_F(SqliteDriverTest, SysdateIsTheLocalClockToTheSecond) {
    // A zone three hours behind UTC, where a UTC clock would fail the ERP's clock check.
    const QByteArray previous = qgetenv("TZ");
    // tzset makes the C library reread TZ. TZ is restored before any assertion, so a failure
    // leaves the process zone as it was.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    const QDateTime sysdate = scalar(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")).toDateTime();
    const QDateTime local = QDateTime::currentDateTime();
    qputenv("TZ", previous);
    tzset();
    // Five seconds of slack covers the time between the query and reading the clock, and a zero
    // millisecond part shows SYSDATE is cut to the second.
    EXPECT_LT(std::abs(sysdate.secsTo(local)), 5);
    EXPECT_EQ(sysdate.time().msec(), 0);
}

TEST_F(SqliteDriverTest, SequencesGiveTheirNextValueAndAnUnknownOneIsAnError) {
    // Each NEXTVAL moves the sequence up by one, and the lower-case spelling reaches the same
    // sequence.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUBRA_FRO.SQ_VEICULO.NEXTVAL SEQUENCIAL FROM DUAL")).toInt(),
              101);
    EXPECT_EQ(scalar(QStringLiteral("SELECT nubra_fro.sq_veiculo.nextval SEQUENCIAL FROM DUAL")).toInt(),
              102);
    try {
        scalar(QStringLiteral("SELECT NUBRA_FRO.SQ_NADA.NEXTVAL FROM DUAL"));
        FAIL();
    } catch (const DatabaseError& error) {
        // An unknown sequence must fail with a message carrying this error code, not any generic
        // failure.
        EXPECT_TRUE(error.message().contains(QStringLiteral("ORA-02289"))) << error.what();
    }
}

TEST_F(SqliteDriverTest, OracleFunctionsBehaveAsTheScreensExpect) {
    // Traced cases: LPAD('123456', 3) cuts to the first 3 characters, and SUBSTR start 0 acts as
    // 1. A zero length gives null. 13:45:10 is 49510 s, so the date difference is 49510 / 86400 ≈
    // 0.573 of a day. 0.99999 of a day is about 86399 s (23:59:59), later than 23:59:00, so the
    // comparison is 1.
    struct Case {
        const char* expression;
        QVariant expected;
    } cases[] = {
        {"NVL(NULL, 0)", 0},
        {"NVL('a', 'b')", QStringLiteral("a")},
        {"NVL('', 'b')", QStringLiteral("b")},  // an empty text is null
        {"LPAD('123', 14, '0')", QStringLiteral("00000000000123")},
        {"LPAD(123.0, 5, '0')", QStringLiteral("00123")},
        {"LPAD('123456', 3)", QStringLiteral("123")},
        {"SUBSTR('ABCDEF', 0, 2)", QStringLiteral("AB")},
        {"SUBSTR('ABCDEF', -2)", QStringLiteral("EF")},
        {"SUBSTR('ABCDEF', 3, 0)", QVariant()},
        {"UPPER('ação')", QStringLiteral("AÇÃO")},
        {"TO_DATE('1/2/2026', 'DD/MM/YYYY')", QDateTime(QDate(2026, 2, 1), QTime(0, 0))},
        // the filter builder's literal: any punctuation of the text stands for the format's
        {"TO_DATE('01/02/2024', 'DD-MM-YYYY')", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
        {"TO_DATE('01.02.2024 13-45', 'DD/MM/YYYY HH24:MI')", QDateTime(QDate(2024, 2, 1), QTime(13, 45))},
        {"TO_DATE('01/02/2026 13:45:10', 'DD/MM/YYYY HH24:MI:SS') - TO_DATE('01/02/2026', 'DD/MM/YYYY')",
         (13 * 3600 + 45 * 60 + 10) / 86400.0},
        {"TO_DATE('31/01/2026', 'DD/MM/YYYY') + 0.99999 > TO_DATE('31/01/2026 23:59:00', 'DD/MM/YYYY "
         "HH24:MI:SS')",
         1},
    };
    for (const Case& c : cases) {
        const QVariant value =
            scalar(QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(c.expression)));
        // A date difference is a fraction of a day, so doubles are compared within 1e-9;
        // everything else must match exactly, type included.
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(value.toDouble(), c.expected.toDouble(), 1e-9) << c.expression;
        else
            EXPECT_EQ(value, c.expected) << c.expression;
    }
    // 31 February must be an error rather than rolling over into March.
    EXPECT_THROW(scalar(QStringLiteral("SELECT TO_DATE('31/02/2026', 'DD/MM/YYYY') FROM DUAL")),
                 DatabaseError);
}

TEST_F(SqliteDriverTest, AnEmptyTextIsStoredAsNull) {
    // A null QString bound as Text must land as SQL NULL.
    run(QStringLiteral("INSERT INTO NUBRA_FRO.LOG (TEXTO) VALUES (:T)"),
        {{QStringLiteral("T"), QString(), ParamType::Text}});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.LOG WHERE TEXTO IS NULL")).toInt(), 1);
}

// A cleared date (a null QDateTime or QDate) is no date at all, not 30/12/1899.
TEST_F(SqliteDriverTest, AnEmptyDateIsStoredAsNull) {
    // Three ways of binding a cleared date: a null QDateTime with or without a declared type, and
    // a null QDate.
    const QList<BoundValue> cleared = {
        {QStringLiteral("D"), QDateTime(), ParamType::DateTime},
        {QStringLiteral("D"), QDateTime(), ParamType::Unknown},
        {QStringLiteral("D"), QDate(), ParamType::DateTime},
    };
    for (const BoundValue& value : cleared) {
        // Sets a real date first on each pass, so a null read afterwards can only come from the
        // value just bound.
        run(QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET DATA_COMPRA = 46000 WHERE ID = 1"));
        run(QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET DATA_COMPRA = :D WHERE ID = 1"), {value});
        EXPECT_TRUE(scalar(QStringLiteral("SELECT DATA_COMPRA FROM NUBRA_FRO.VEICULO WHERE ID = 1")).isNull())
            << value.value.typeName() << ", bound as type " << int(value.type);
    }
}

TEST_F(SqliteDriverTest, ABlockStoppedByAStatementThatRollsEverythingBackKeepsItsMessage) {
    // RAISE(ROLLBACK, …) ends the whole transaction in SQLite. The test expects the trigger's text
    // as the error message, no open transaction afterwards, and the earlier 'um' insert gone as
    // well.
    scratch.exec(R"sql(CREATE TRIGGER BLOQUEIO BEFORE INSERT ON "NUBRA_FRO.LOG" WHEN NEW.TEXTO = 'bloqueado'
                       BEGIN SELECT RAISE(ROLLBACK, 'Texto bloqueado'); END;)sql");
    try {
        run(
            QStringLiteral("BEGIN INSERT INTO NUBRA_FRO.LOG VALUES ('um'); INSERT INTO NUBRA_FRO.LOG VALUES "
                           "('bloqueado'); END;"));
        FAIL() << "the trigger did not stop the block";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message().toStdString(), "Texto bloqueado");
    }
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(scratch.count("NUBRA_FRO.LOG"), 0);
}

TEST_F(SqliteDriverTest, AnonymousBlocksRunWholeOrNotAtAllAndTheirCommitIsFinal) {
    // The second insert targets a table that does not exist, so the whole block must fail and its
    // first insert must be undone.
    const QString failing = QStringLiteral(
        "begin INSERT INTO NUBRA_FRO.LOG VALUES ('um'); INSERT INTO NUBRA_FRO.NADA VALUES (1); end;");
    EXPECT_THROW(run(failing), DatabaseError);
    EXPECT_EQ(scratch.count("NUBRA_FRO.LOG"), 0);

    // The block's commit, written in lower case with spaces before ';', must commit this outer
    // transaction too, 'antes' included. The rollback that follows then has nothing to undo, so
    // the log keeps 1 row and the delete of ID 3 stays.
    connection->beginTransaction();
    run(QStringLiteral("INSERT INTO NUBRA_FRO.LOG VALUES ('antes')"));
    run(QStringLiteral("BEGIN DELETE NUBRA_FRO.VEICULO WHERE ID = :ID; commit ; END ;"),
        {{QStringLiteral("ID"), 3, ParamType::Number}});
    EXPECT_FALSE(connection->inTransaction()) << "the block's commit ends the transaction";
    connection->rollback();
    EXPECT_EQ(scratch.count("NUBRA_FRO.LOG"), 1);
    EXPECT_EQ(scratch.count("NUBRA_FRO.VEICULO"), 2);
}
