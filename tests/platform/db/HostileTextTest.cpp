#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <limits>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/OracleTranslator.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

using namespace db;

namespace {

const char* const kFileTables = R"sql(
    CREATE TABLE "NUBRA_FRO.LOG" (TEXTO VARCHAR2(20));
    CREATE TABLE "NUBRA_FRO.VALOR" (V NUMBER(5, 2), C CHAR(1), N NUMBER(3));
)sql";
const char* const kServerTables = R"sql(
    CREATE TABLE nubra_fro.log (texto NVARCHAR2(20));
    CREATE TABLE nubra_fro.valor (v NUMERIC(5, 2), c CHAR(1), n NUMERIC(3));
)sql";

// Statements and values as a hostile user or file could write them, run on a scratch database of the
// backend.
class HostileTextFixture : public ::testing::Test {
protected:
    explicit HostileTextFixture(Backend backend = Backend::Sqlite) : scratch(backend), backend(backend) {
        scratch.exec(backend == Backend::Sqlite ? kFileTables : kServerTables);
    }

    DriverConnection& connection() { return scratch.database().connection(); }
    QVariant scalar(const QString& sql, const QList<BoundValue>& params = {}) {
        const ResultSet result = connection().execute(sql, params);
        return result.rows.isEmpty() ? QVariant() : result.rows.first().first();
    }
    QString errorOf(const QString& sql, const QList<BoundValue>& params = {}) {
        try {
            connection().execute(sql, params);
        } catch (const DatabaseError& error) {
            return error.message();
        }
        return {};
    }

    // The result of `write` on field `name` of the first vehicle being edited: empty when it was taken.
    QString fieldError(const char* name, const std::function<void(Field&)>& write) {
        UpdateSql update;
        Query query;
        query.setUpdateObject(&update);
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSql({QStringLiteral(
            "SELECT ID, DESCRICAO, CAPACIDADE, DATA_COMPRA, OBSERVACAO FROM NUBRA_FRO.VEICULO")});
        query.setCachedUpdates(true);
        query.open();
        query.edit();
        try {
            write(query.fieldByName(QString::fromUtf8(name)));
        } catch (const DatabaseError& error) {
            return error.message();
        }
        return {};
    }

    ScratchDatabase scratch;
    const Backend backend;
};

// The same hostile texts on the embedded file and on the server.
using HostileTextTest = OnEveryBackend<HostileTextFixture>;
INSTANTIATE_TEST_SUITE_P(Backends, HostileTextTest, ::testing::ValuesIn(kBothBackends), backendParamName);

// What only the embedded file can hold: values no server column would take.
class HostileTextOnFileTest : public HostileTextFixture {};

// A statement that hides a second one from the dialect's tokenizer behind quotes the dialect has not
// (SQLite's back-ticks and brackets, the server's dollar quotes and escaped strings) never runs the second:
// the file refuses several statements, the server prepares one statement only.
TEST_P(HostileTextTest, ASecondStatementIsRefusedWhateverQuotesHideItsSemicolon) {
    enum Outcome { Runs, SeveralStatements, Refused };
    const struct {
        const char* sql;
        Outcome onFile;
        Outcome onServer;
    } cases[] = {
        {"SELECT 1 AS `a'`; DELETE FROM \"NUBRA_FRO.VEICULO\" --'`", SeveralStatements, Refused},
        {"SELECT 1 AS [a'];DELETE FROM \"NUBRA_FRO.VEICULO\"--']", SeveralStatements, Refused},
        {"SELECT 1 AS `a'`; garbage --'`", SeveralStatements, Refused},
        {"SELECT 1 AS `a'`; --'`", Runs, Refused},
        {"SELECT $$a'$$ FROM DUAL; DELETE FROM NUBRA_FRO.VEICULO --'", Refused, Refused},
        {"SELECT E'\\'' FROM DUAL; DELETE FROM NUBRA_FRO.VEICULO --'", Refused, Refused},
        {"SELECT 1 FROM DUAL; DELETE FROM NUBRA_FRO.VEICULO", SeveralStatements, SeveralStatements},
        {"SELECT 1 FROM DUAL; /* a closing comment */ ", Runs, Runs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString error = errorOf(QString::fromUtf8(c.sql));
        switch (backend == Backend::Sqlite ? c.onFile : c.onServer) {
            case Runs:
                EXPECT_EQ(error, QString());
                break;
            case SeveralStatements:
                EXPECT_EQ(error, kSeveralStatements);
                break;
            case Refused:
                EXPECT_NE(error, QString());
                break;
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO")).toInt(), 3);
}

// A NUL cuts a statement short in SQLite and hides the rest of a stored text; typed text never holds one,
// nor another control character but tab and line breaks.
TEST_P(HostileTextTest, TypedTextWithControlCharactersIsRefusedWithItsPosition) {
    const struct {
        const char* field;
        QString typed;
        const char* error;
    } cases[] = {
        {"DESCRICAO", QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
         "O texto contém o caractere de controle #0 na posição 2, que não pode ser gravado nem pesquisado."},
        {"DESCRICAO", QStringLiteral("\x1b[2J"),
         "O texto contém o caractere de controle #27 na posição 1, que não "
         "pode ser gravado nem pesquisado."},
        {"CAPACIDADE", QStringLiteral("1") + QChar(0),
         "O texto contém o caractere de controle #0 na posição 2, que "
         "não pode ser gravado nem pesquisado."},
        {"DESCRICAO", QStringLiteral("tab\there"), ""},
        {"OBSERVACAO", QStringLiteral("duas\r\nlinhas"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(fieldError(c.field, [&](Field& field) { field.setAsString(c.typed); }),
                  QString::fromUtf8(c.error));
    }
}

// Only finite numbers, and only day numbers of the dates the platform shows (years 1 to 9999).
TEST_P(HostileTextTest, NumbersAndDatesOutsideWhatThePlatformShowsAreRefused) {
    const struct {
        const char* field;
        QVariant written;
        const char* error;
    } cases[] = {
        {"CAPACIDADE", QStringLiteral("inf"), "'inf' is not a valid floating point value"},
        {"CAPACIDADE", QStringLiteral("nan"), "'nan' is not a valid floating point value"},
        {"CAPACIDADE", QStringLiteral("1e400"), "'1e400' is not a valid floating point value"},
        {"CAPACIDADE", std::numeric_limits<double>::infinity(), "'inf' is not a valid floating point value"},
        {"CAPACIDADE", QStringLiteral("1,5"), ""},
        {"DATA_COMPRA", 1e300, "'1.0000000000000001e+300' is not a valid date and time"},
        {"DATA_COMPRA", std::numeric_limits<double>::quiet_NaN(), "'nan' is not a valid date and time"},
        {"DATA_COMPRA", QDate(10000, 1, 1), "'01/01/10000 00:00:00' is not a valid date and time"},
        {"DATA_COMPRA", QStringLiteral("31/12/9999 23:59:59"), ""},
        {"DATA_COMPRA", QStringLiteral("1/2/-2026"), "'1/2/-2026' is not a valid date"},
        {"DATA_COMPRA", 2958465.5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.written.toString()));
        EXPECT_EQ(fieldError(c.field, [&](Field& field) { field.setValue(c.written); }),
                  QString::fromUtf8(c.error));
    }
}

TEST_F(HostileTextOnFileTest, AStoredDayNumberOutsideTheShownDatesFailsTheReadingQuery) {
    for (const char* stored : {"9e999", "1e300", "-1e7"}) {
        SCOPED_TRACE(stored);
        scratch.exec(
            (QByteArray("UPDATE \"NUBRA_FRO.VEICULO\" SET DATA_COMPRA = ") + stored + " WHERE ID = 1")
                .constData());
        try {
            scalar(QStringLiteral("SELECT DATA_COMPRA FROM NUBRA_FRO.VEICULO WHERE ID = 1"));
            ADD_FAILURE() << "read";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().endsWith(QStringLiteral("is not a valid date and time")))
                << qPrintable(error.message());
        }
    }
}

// SUBSTR and LPAD make at most the ERP's text limit: a huge length takes the rest, a huge width is its error.
TEST_F(HostileTextOnFileTest, BuiltinsKeepToTheTextLimit) {
    const struct {
        const char* expression;
        QVariant expected;
    } cases[] = {
        {"SUBSTR('ABC', 1, 1e300)", QStringLiteral("ABC")},
        {"SUBSTR('ABC', 2, 9223372036854775807)", QStringLiteral("BC")},
        // a length that is null, as a length that is no number
        {"SUBSTR('ABC', 2, NULL)", QVariant()},
        {"LENGTH(LPAD('x', 4000, '0'))", 4000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(c.expression))),
                  c.expected)
            << c.expression;
    for (const char* expression :
         {"LPAD('x', 4001)", "LPAD('x', 1e300, 'y')", "LPAD('x', 9223372036854775807)"})
        EXPECT_EQ(errorOf(QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(expression))),
                  QStringLiteral("ORA-01489: result of string concatenation is too long"))
            << expression;
}

// Nothing is stored that the ERP's database would refuse for its column: on the file with the ERP's own
// errors, on the server with the server's.
TEST_P(HostileTextTest, ValuesLargerThanTheirColumnAreRefusedWithTheErpsError) {
    const QString tooLong = QStringLiteral(
        "ORA-12899: value too large for column \"NUBRA_FRO\".\"LOG\".\"TEXTO\" (actual: %1, maximum: 20)");
    const QString tooLongOnServer = QStringLiteral("input value too long for type nvarchar2(20)");
    const QString tooPrecise =
        QStringLiteral("ORA-01438: value larger than specified precision allowed for this column");
    const QString tooPreciseOnServer = QStringLiteral("numeric field overflow");
    const struct {
        const char* sql;
        QVariant value;
        QString onFile;
        QString onServer;
    } cases[] = {
        {"INSERT INTO NUBRA_FRO.LOG (TEXTO) VALUES (:V)", QString(10'000'000, u'x'), tooLong.arg(10'000'000),
         tooLongOnServer},
        {"INSERT INTO NUBRA_FRO.LOG (TEXTO) VALUES (:V)", QString(21, u'x'), tooLong.arg(21),
         tooLongOnServer},
        {"INSERT INTO NUBRA_FRO.LOG (TEXTO) VALUES (:V)",
         QString(20, u'ç'),
         {},
         {}},  // characters, not bytes
        {"UPDATE NUBRA_FRO.LOG SET TEXTO = TEXTO || :V", QStringLiteral("y"), tooLong.arg(21),
         tooLongOnServer},
        {"INSERT INTO NUBRA_FRO.VALOR (V) VALUES (:V)", 999.99, {}, {}},
        {"INSERT INTO NUBRA_FRO.VALOR (V) VALUES (:V)", -999.994, {}, {}},
        {"INSERT INTO NUBRA_FRO.VALOR (V) VALUES (:V)", 999.995, tooPrecise, tooPreciseOnServer},
        {"INSERT INTO NUBRA_FRO.VALOR (V) VALUES (:V)", 1000, tooPrecise, tooPreciseOnServer},
        {"INSERT INTO NUBRA_FRO.VALOR (N) VALUES (:V)", 999.4, {}, {}},
        {"INSERT INTO NUBRA_FRO.VALOR (N) VALUES (:V)", 999.5, tooPrecise, tooPreciseOnServer},
        {"INSERT INTO NUBRA_FRO.VALOR (C) VALUES (:V)", QStringLiteral("ab"),
         QStringLiteral(
             "ORA-12899: value too large for column \"NUBRA_FRO\".\"VALOR\".\"C\" (actual: 2, maximum: 1)"),
         QStringLiteral("value too long for type character(1)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto type =
            c.value.typeId() == QMetaType::QString ? db::ParamType::Text : db::ParamType::Number;
        EXPECT_EQ(errorOf(QString::fromUtf8(c.sql), {{QStringLiteral("V"), c.value, type}}),
                  backend == Backend::Sqlite ? c.onFile : c.onServer);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(LENGTH(TEXTO)) FROM NUBRA_FRO.LOG")).toInt(), 20);
}

TEST_F(HostileTextOnFileTest, AnUpdateChecksTheValuesItChanges) {
    // A value stored too large by another program stays as it is while the columns beside it change.
    scratch.exec(R"sql(INSERT INTO "NUBRA_FRO.VALOR" (V, C, N) VALUES (1, 'abc', 1))sql");
    EXPECT_EQ(errorOf(QStringLiteral("UPDATE NUBRA_FRO.VALOR SET N = 2, C = C")), QString());
    EXPECT_EQ(
        errorOf(QStringLiteral("UPDATE NUBRA_FRO.VALOR SET C = 'ab'")),
        QStringLiteral(
            "ORA-12899: value too large for column \"NUBRA_FRO\".\"VALOR\".\"C\" (actual: 2, maximum: 1)"));
    EXPECT_EQ(errorOf(QStringLiteral("UPDATE NUBRA_FRO.VALOR SET N = 1000")),
              QStringLiteral("ORA-01438: value larger than specified precision allowed for this column"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT N FROM NUBRA_FRO.VALOR")).toInt(), 2);
}

// A table this connection creates, or a column it adds, is held to its limits from its first insert on.
TEST_F(HostileTextOnFileTest, ATableCreatedOnTheConnectionIsCheckedAtOnce) {
    ASSERT_EQ(errorOf(QStringLiteral("CREATE TABLE NUBRA_FRO.NOVA (SIGLA VARCHAR2(2))")), QString());
    EXPECT_EQ(errorOf(QStringLiteral("INSERT INTO NUBRA_FRO.NOVA (SIGLA) VALUES ('ABC')")),
              QStringLiteral("ORA-12899: value too large for column \"NUBRA_FRO\".\"NOVA\".\"SIGLA\" "
                             "(actual: 3, maximum: 2)"));
    ASSERT_EQ(errorOf(QStringLiteral("ALTER TABLE NUBRA_FRO.NOVA ADD NOTA NUMBER(1)")), QString());
    EXPECT_EQ(errorOf(QStringLiteral("INSERT INTO NUBRA_FRO.NOVA (SIGLA, NOTA) VALUES ('AB', 10)")),
              QStringLiteral("ORA-01438: value larger than specified precision allowed for this column"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.NOVA")).toInt(), 0);
}

}  // namespace
