#include <gtest/gtest.h>

#include <vector>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

// The screens write expressions in the ERP database's dialect and read what that database answers: every
// driver must give Oracle's documented answer, whatever its engine would say by itself.

using namespace db;
using namespace Qt::Literals::StringLiterals;

namespace {

// An expression and Oracle's answer to SELECT <expression> FROM DUAL: a number, a text, null, or the error
// it raises (its ORA- code).
struct Answer {
    const char* expression;
    QVariant value;
    const char* raises = nullptr;
};

const QVariant kNull;

// The driver under test is the parameter: each driver the build has answers the same table.
class OracleAnswers : public ::testing::TestWithParam<const char*> {
protected:
    QVariant answer(const char* expression) {
        Query query;
        query.setDatabaseName(u"Data_Base"_s);
        query.setSql({u"SELECT %1 RESPOSTA FROM DUAL"_s.arg(QString::fromUtf8(expression))});
        query.open();
        return query.field(0).value();
    }

    void expectAnswers(const std::vector<Answer>& answers) {
        for (const Answer& expected : answers) {
            SCOPED_TRACE(expected.expression);
            try {
                const QVariant value = answer(expected.expression);
                EXPECT_EQ(expected.raises, nullptr) << "answered " << value.toString().toStdString();
                if (!expected.raises) expectSame(value, expected.value);
            } catch (const DatabaseError& error) {
                ASSERT_NE(expected.raises, nullptr) << error.what();
                EXPECT_TRUE(error.message().startsWith(QLatin1String(expected.raises))) << error.what();
            }
        }
    }

    // A number equals a number of the same value, a text the same text; null only null.
    static void expectSame(const QVariant& actual, const QVariant& expected) {
        if (expected.isNull()) {
            EXPECT_TRUE(actual.isNull()) << actual.toString().toStdString();
        } else if (expected.typeId() == QMetaType::QString) {
            EXPECT_EQ(actual.typeId(), QMetaType::QString) << actual.typeName();
            EXPECT_EQ(actual.toString().toStdString(), expected.toString().toStdString());
        } else {
            EXPECT_TRUE(actual.typeId() == QMetaType::Double || actual.typeId() == QMetaType::LongLong)
                << actual.typeName();
            EXPECT_EQ(actual.toDouble(), expected.toDouble());
        }
    }

    ScratchDatabase scratch{ScratchDatabase::backendOf(QString::fromLatin1(GetParam()))};
};

}  // namespace

TEST_P(OracleAnswers, DivisionIsDecimalAndByZeroIsAnError) {
    expectAnswers({
        {"10/4", 2.5},
        {"-7/2", -3.5},
        {"7/2*2", 7},
        {"1/3*3", 1},  // a double's 1/3 times 3 rounds back to exactly 1, as Oracle's 38 digits do
        {"1 - 1/4", 0.75},
        {"(1 + 2)/4", 0.75},
        {"2 + 1/8", 2.125},
        {"7/0", {}, "ORA-01476"},
        {"7/(2 - 2)", {}, "ORA-01476"},
        {"NULL/0", kNull},
        {"MOD(7, 0)", 7},
        {"MOD(-7, 2)", -1},
        {"MOD(7.5, 2)", 1.5},
        {"'abc' + 1", {}, "ORA-01722"},
        {"'3' * 2", 6},
        {"10 / 'x'", {}, "ORA-01722"},
    });
}

TEST_P(OracleAnswers, AnEmptyTextIsNullEverywhere) {
    expectAnswers({
        {"LENGTH('')", kNull},
        {"LENGTH('ação')", 4},
        {"INSTR('abc', '')", kNull},
        {"NVL('', 'vazio')", u"vazio"_s},
        {"'' || ''", kNull},
    });
}

TEST_P(OracleAnswers, ConcatenationRanksWithAdditionOverWholeExpressions) {
    expectAnswers({
        {"'a' || 10/4", u"a2.5"_s},
        {"'a' || 2 * 3", u"a6"_s},
        {"1 + 2 || 3", u"33"_s},
        {"1e3 || -0.5", u"1000-.5"_s},
        {"1 || 0.5", u"1.5"_s},
        {"'x' || NULL || 'y'", u"xy"_s},
        {"'(' || (1 || 2) || ')'", u"(12)"_s},
    });
}

TEST_P(OracleAnswers, NumbersBecomeTextAsOracleWritesThem) {
    expectAnswers({
        {"TO_CHAR(0.5)", u".5"_s},
        {"TO_CHAR(-0.5)", u"-.5"_s},
        {"TO_CHAR(2.50)", u"2.5"_s},
        {"TO_CHAR(1e20)", u"100000000000000000000"_s},
        {"TO_CHAR(0.1 + 0.2)", u".3"_s},
        {"TO_CHAR(0.001)", u".001"_s},
        {"TO_CHAR(-12.25)", u"-12.25"_s},
        {"TO_CHAR(1.5, 'FM999.99')", u"1.5"_s},
        {"TO_CHAR(1, 'FM999.99')", u"1."_s},
        {"TO_CHAR(0.5, 'FM990.99')", u"0.5"_s},
        {"TO_CHAR(1.5, 'FM990.00')", u"1.50"_s},
        {"TO_CHAR(1.005, '999.99')", u"   1.01"_s},
        {"TO_CHAR(9.999, 'FM99.99')", u"10."_s},
        {"TO_CHAR(-0.125, 'FM0.99')", u"-0.13"_s},
    });
}

TEST_P(OracleAnswers, FunctionsTakeEveryOneOfOraclesForms) {
    expectAnswers({
        {"TRUNC(15.79, 1)", 15.7},
        {"TRUNC(-15.79)", -15},
        {"TRUNC(15.79, -1)", 10},
        {"ROUND(15.193, -1)", 20},
        {"ROUND(1.005, 2)", 1.01},
        {"ROUND(-2.5)", -3},
        {"INSTR('CORPORATE FLOOR', 'OR', 3, 2)", 14},
        {"INSTR('CORPORATE FLOOR', 'OR', -3, 2)", 2},
        {"INSTR('CORPORATE FLOOR', 'OR', 3)", 5},
        {"INSTR('abc', 'z')", 0},
        {"RPAD('ab', 5, 'xy')", u"abxyx"_s},
        {"RPAD('abcdef', 3)", u"abc"_s},
        {"CONCAT('a', NULL)", u"a"_s},
        {"CONCAT(1, 0.5)", u"1.5"_s},
        {"TRIM(LEADING '0' FROM '0012300')", u"12300"_s},
        {"TRIM(TRAILING '0' FROM '0012300')", u"00123"_s},
        {"TRIM(BOTH '0' FROM '0012300')", u"123"_s},
        {"TRIM('  x  ')", u"x"_s},
        {"UPPER('straße')", u"STRAßE"_s},
        {"LOWER('AÇÃO')", u"ação"_s},
        {"DECODE('01', 1, 'um', 'outro')", u"um"_s},
        {"DECODE(1, '01', 'um', 'outro')", u"outro"_s},
        {"DECODE(NULL, NULL, 'nulo', 'outro')", u"nulo"_s},
    });
}

TEST_P(OracleAnswers, UntypedLiteralsAndNullsAnswerAsInOracle) {
    expectAnswers({
        {"NVL(NULL, 7)", 7},
        {"NVL(NULL, NULL)", kNull},
        {"NVL('a', 'b')", u"a"_s},
        {"NVL2(NULL, 'sim', 'não')", u"não"_s},
        {"UPPER('abc')", u"ABC"_s},
        {"LPAD('7', 3, '0')", u"007"_s},
        {"SUBSTR('abcdef', 2, 3)", u"bcd"_s},
        {"LENGTH('abc')", 3},
        {"ROUND(NULL)", kNull},
        {"ROUND('2.5')", 3},
        {"TRUNC('15.79', 1)", 15.7},
        {"TO_CHAR(NULL)", kNull},
        {"INSTR('', 'a')", kNull},
        {"'a' || ''", u"a"_s},
        {"'' || NULL", kNull},
        {"LENGTH('' || '')", kNull},
        {"REPLACE('abc', 'b', NULL)", u"ac"_s},
        {"REPLACE('abc', 'b')", u"ac"_s},
        {"REPLACE('abc', NULL, 'x')", u"abc"_s},
        {"REPLACE(NULL, 'a', 'b')", kNull},
        {"REPLACE('abc', 'b', '')", u"ac"_s},
    });
}

TEST_P(OracleAnswers, AMaskTooNarrowForTheNumberIsFilledWithHashes) {
    expectAnswers({
        {"TO_CHAR(1234, '99')", u"###"_s},
        {"TO_CHAR(1234.5, '99.9')", u"#####"_s},
        {"TO_CHAR(-12, '9')", u"##"_s},
        {"TO_CHAR(-5, '9')", u"-5"_s},
        {"TO_CHAR(99, '99')", u" 99"_s},
    });
}

INSTANTIATE_TEST_SUITE_P(EveryDriver, OracleAnswers, ::testing::Values("SQLITE", "POSTGRESQL"));
