#include <gtest/gtest.h>

#include <string>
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
    std::string expression;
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
                const QVariant value = answer(expected.expression.c_str());
                EXPECT_EQ(expected.raises, nullptr) << "answered " << value.toString().toStdString();
                if (!expected.raises) expectSame(value, expected.value);
            } catch (const DatabaseError& error) {
                ASSERT_NE(expected.raises, nullptr) << error.what();
                EXPECT_TRUE(error.message().startsWith(QLatin1String(expected.raises))) << error.what();
            }
        }
    }

    // ALTER SESSION and the like, run on the connection the answers are asked on.
    void runOnSession(const char* statement) { scratch.database().execute(QString::fromUtf8(statement)); }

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

// Oracle's date masks, from its SQL Language Reference ("Format Models"), in the session's default language
// (AMERICAN). Where Oracle's answer depends on the territory, the ERP's is BRAZIL: D counts the days of the
// week from Sunday (1) to Saturday (7), as AMERICA does; a territory whose weeks start on Monday (GERMANY,
// UNITED KINGDOM) would answer one less. 17/12/2026 is a Thursday, the 351st day of the year.
TEST_P(OracleAnswers, DateMasksWriteEveryElement) {
    expectAnswers({
        {"TO_CHAR(DATE '2026-12-17', 'DY DD MON YYYY')", u"THU 17 DEC 2026"_s},
        // names padded to the longest of their kind (WEDNESDAY, SEPTEMBER) unless FM
        {"TO_CHAR(DATE '2026-12-17', 'Day, DD \"de\" Month YYYY')", u"Thursday , 17 de December  2026"_s},
        {"TO_CHAR(DATE '2026-12-17', 'FMDay, DD Month YYYY')", u"Thursday, 17 December 2026"_s},
        {"TO_CHAR(DATE '2026-12-17', 'dy mon month')", u"thu dec december "_s},
        // FM turns padding off for what follows it, a second FM on again
        {"TO_CHAR(DATE '2026-01-05', 'FMDD/MM/FMYYYY MM')", u"5/1/2026 01"_s},
        {"TO_CHAR(DATE '2026-12-17', 'D DDD Q WW IW W J')", u"5 351 4 51 51 3 2461392"_s},
        {"TO_CHAR(DATE '2026-02-03', 'FMD DDD WW RR')", u"3 34 5 26"_s},
        {"TO_CHAR(TIMESTAMP '2026-12-17 13:05:09', 'HH24:MI:SS HH12 AM A.M. SSSSS')",
         u"13:05:09 01 PM P.M. 47109"_s},
        {"TO_CHAR(TIMESTAMP '2026-12-17 00:30:00', 'hh:mi am')", u"12:30 am"_s},
        {"TO_CHAR(DATE '2026-12-17', 'DD/ZZ')", {}, "ORA-01821"},
        {"TO_CHAR(DATE '2026-12-17', 'YYYY-MM-DDTHH24')", {}, "ORA-01821"},
    });
}

// Month and day names follow the session's NLS_DATE_LANGUAGE, in the case the mask spells them; MONTH and
// DAY pad to the longest name of the language (FEVEREIRO and SEGUNDA-FEIRA; SEPTIEMBRE and MIÉRCOLES).
TEST_P(OracleAnswers, MonthAndDayNamesFollowTheSessionLanguage) {
    struct InLanguage {
        const char* alterSession;
        std::vector<Answer> answers;
    };
    const InLanguage languages[] = {
        {"ALTER SESSION SET NLS_DATE_LANGUAGE = 'BRAZILIAN PORTUGUESE'",
         {
             {"TO_CHAR(DATE '2026-12-17', 'DY DD MON YYYY')", u"QUI 17 DEZ 2026"_s},
             {"TO_CHAR(DATE '2026-12-17', 'DAY|MONTH|')", u"QUINTA-FEIRA |DEZEMBRO |"_s},
             {"TO_CHAR(DATE '2026-03-21', 'FMDay dd \"de\" month')", u"Sábado 21 de março"_s},
             {"TO_CHAR(DATE '2026-12-19', 'dy')", u"sáb"_s},
             {"TO_CHAR(TO_DATE('17-dez-2026', 'DD-MON-YYYY'), 'YYYY-MM-DD')", u"2026-12-17"_s},
             {"TO_CHAR(TO_DATE('17 de Dezembro de 2026', 'DD \"de\" MONTH \"de\" YYYY'), 'YYYY-MM-DD')",
              u"2026-12-17"_s},
             {"TO_CHAR(TO_DATE('17-DEC-2026', 'DD-MON-YYYY'), 'YYYY-MM-DD')", {}, "ORA-01843"},
         }},
        {"ALTER SESSION SET NLS_DATE_LANGUAGE = SPANISH",
         {
             {"TO_CHAR(DATE '2026-12-17', 'DY DD MON YYYY')", u"JUE 17 DIC 2026"_s},
             {"TO_CHAR(DATE '2026-12-17', 'DAY|MONTH|')", u"JUEVES   |DICIEMBRE |"_s},
             {"TO_CHAR(DATE '2026-12-16', 'Dy')", u"Mié"_s},
             {"TO_CHAR(TO_DATE('17-DIC-2026', 'DD-MON-YYYY'), 'YYYY-MM-DD')", u"2026-12-17"_s},
         }},
        {"ALTER SESSION SET NLS_DATE_LANGUAGE = AMERICAN",
         {
             {"TO_CHAR(DATE '2026-12-17', 'DY DD MON YYYY')", u"THU 17 DEC 2026"_s},
             // a call's own language, whatever the session's
             {"TO_CHAR(DATE '2026-12-17', 'DY DD MON YYYY', 'NLS_DATE_LANGUAGE = SPANISH')",
              u"JUE 17 DIC 2026"_s},
             {"TO_CHAR(TO_DATE('17-dez-2026', 'DD-MON-YYYY', 'NLS_DATE_LANGUAGE = PORTUGUESE'), "
              "'YYYY-MM-DD')",
              u"2026-12-17"_s},
             {"TO_CHAR(DATE '2026-12-17', 'DY', 'NLS_DATE_LANGUAGE = KLINGON')", {}, "ORA-12702"},
         }},
    };
    for (const InLanguage& language : languages) {
        SCOPED_TRACE(language.alterSession);
        runOnSession(language.alterSession);
        expectAnswers(language.answers);
    }
    try {
        runOnSession("ALTER SESSION SET NLS_DATE_LANGUAGE = KLINGON");
        ADD_FAILURE() << "a language Oracle does not have was taken";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().startsWith(u"ORA-12705"_s)) << error.what();
    }
}

// TO_DATE reads what Oracle reads: names, two-digit years (YY in this century, RR in the nearest: these
// answers hold from 2000 to 2049), AM/PM, fewer digits than the element where punctuation follows, and
// refuses the rest with Oracle's codes.
TEST_P(OracleAnswers, DatesAreReadAsOracleReadsThem) {
    const auto read = [](const char* text, const char* mask) {
        return u"TO_CHAR(TO_DATE('%1', '%2'), 'YYYY-MM-DD HH24:MI:SS')"_s
            .arg(QString::fromUtf8(text), QString::fromUtf8(mask))
            .toStdString();
    };
    expectAnswers({
        {read("17/12/95", "DD/MM/RR"), u"1995-12-17 00:00:00"_s},
        {read("17/12/49", "DD/MM/RR"), u"2049-12-17 00:00:00"_s},
        {read("17/12/1995", "DD/MM/RR"), u"1995-12-17 00:00:00"_s},
        {read("17/12/95", "DD/MM/YY"), u"2095-12-17 00:00:00"_s},
        {read("17-dec-2026", "DD-MON-YYYY"), u"2026-12-17 00:00:00"_s},
        {read("17 December 2026", "DD MON YYYY"), u"2026-12-17 00:00:00"_s},
        {read("17/12/2026 01:05 PM", "DD/MM/YYYY HH:MI AM"), u"2026-12-17 13:05:00"_s},
        {read("17/12/2026 12:30 a.m.", "DD/MM/YYYY HH12:MI A.M."), u"2026-12-17 00:30:00"_s},
        {read("1/2/2024", "DD-MM-YYYY"), u"2024-02-01 00:00:00"_s},
        {read("17/12/2026", "DD/MM/YYYY HH24:MI"), u"2026-12-17 00:00:00"_s},
        {read("17/13/2026", "DD/MM/YYYY"), {}, "ORA-01843"},
        {read("17-XYZ-2026", "DD-MON-YYYY"), {}, "ORA-01843"},
        {read("31/02/2026", "DD/MM/YYYY"), {}, "ORA-01839"},
        {read("AB/12/2026", "DD/MM/YYYY"), {}, "ORA-01858"},
        {read("17/12/2026 10:00", "DD/MM/YYYY"), {}, "ORA-01830"},
        {read("17/12/2026 13:05", "DD/MM/YYYY HH:MI"), {}, "ORA-01849"},
        {read("17/12/2026 24:00", "DD/MM/YYYY HH24:MI"), {}, "ORA-01850"},
        {read("17/12/2026", "DD/MM/YYYY ZZ"), {}, "ORA-01821"},
    });
}

// Number masks with a sign, a currency or an exponent; widths as Oracle pads them (the mask's characters,
// plus one for the sign where S or MI gives it no place of its own).
TEST_P(OracleAnswers, NumberMasksPlaceSignsCurrencyAndExponents) {
    expectAnswers({
        {"TO_CHAR(1234.5, '$9,999.99')", u" $1,234.50"_s},
        {"TO_CHAR(-1234, '$9,999')", u"-$1,234"_s},
        {"TO_CHAR(12, '$9,999')", u"    $12"_s},
        {"TO_CHAR(12, 'S999')", u" +12"_s},
        {"TO_CHAR(-12, 'S999')", u" -12"_s},
        {"TO_CHAR(12, '999S')", u" 12+"_s},
        {"TO_CHAR(-12, 'FMS999')", u"-12"_s},
        {"TO_CHAR(-12, '999MI')", u" 12-"_s},
        {"TO_CHAR(12, '999MI')", u" 12 "_s},
        {"TO_CHAR(-12, 'FM999MI')", u"12-"_s},
        {"TO_CHAR(1234.5, '9.99EEEE')", u" 1.23E+03"_s},
        {"TO_CHAR(121.976, '99.99EEEE')", u"  1.22E+02"_s},
        {"TO_CHAR(9.99, '9.9EEEE')", u" 1.0E+01"_s},
        {"TO_CHAR(0.00012, 'FM9.9EEEE')", u"1.2E-04"_s},
        {"TO_CHAR(-1234.5, 'FM9.9EEEE')", u"-1.2E+03"_s},
    });
}

// TO_NUMBER reads a text as its mask describes it: the mask's width, $, MI and S included.
TEST_P(OracleAnswers, TextsAreReadAsTheirNumberMaskSays) {
    expectAnswers({
        {"TO_NUMBER('$1,234.50', '$9,999.99')", 1234.5},
        {"TO_NUMBER('12-', '99MI')", -12},
        {"TO_NUMBER('12', '99MI')", 12},
        {"TO_NUMBER('-12', 'S99')", -12},
        {"TO_NUMBER('1.2E+03', '9.9EEEE')", 1200},
        {"TO_NUMBER('1,234.5', '9G999D9')", 1234.5},
        {"TO_NUMBER('12345', '999')", {}, "ORA-01722"},
        {"TO_NUMBER('12.345', '99.99')", {}, "ORA-01722"},
        {"TO_NUMBER('1,234', '9999')", {}, "ORA-01722"},
        {"TO_NUMBER('12', 'Z99')", {}, "ORA-01481"},
    });
}

// ROUND and TRUNC of a date to a format: years round up on 1 July, quarters on the 16th of their second
// month, months on the 16th, days at noon; weeks start on the weekday of 1 January (WW), of the month's
// first day (W), on Monday (IW) and on Sunday (D, the BRAZIL territory's first day of the week).
TEST_P(OracleAnswers, DatesRoundAndTruncateToAFormat) {
    const auto at = [](const char* expression) {
        return u"TO_CHAR(%1, 'YYYY-MM-DD HH24:MI')"_s.arg(QString::fromUtf8(expression)).toStdString();
    };
    expectAnswers({
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'YYYY')"), u"2026-01-01 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'Q')"), u"2026-10-01 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'mm')"), u"2026-12-01 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'WW')"), u"2026-12-17 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'W')"), u"2026-12-15 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'IW')"), u"2026-12-14 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'D')"), u"2026-12-13 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'DD')"), u"2026-12-17 00:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'HH24')"), u"2026-12-17 15:00"_s},
        {at("TRUNC(TIMESTAMP '2026-12-17 15:47:31', 'MI')"), u"2026-12-17 15:47"_s},
        {at("ROUND(DATE '2026-07-01', 'YYYY')"), u"2027-01-01 00:00"_s},
        {at("ROUND(DATE '2026-06-30', 'YYYY')"), u"2026-01-01 00:00"_s},
        {at("ROUND(DATE '2026-11-16', 'Q')"), u"2027-01-01 00:00"_s},
        {at("ROUND(DATE '2026-11-15', 'Q')"), u"2026-10-01 00:00"_s},
        {at("ROUND(DATE '2026-12-16', 'MONTH')"), u"2027-01-01 00:00"_s},
        {at("ROUND(TIMESTAMP '2026-12-15 23:59:00', 'MM')"), u"2026-12-01 00:00"_s},
        {at("ROUND(TIMESTAMP '2026-12-17 12:00:00', 'DD')"), u"2026-12-18 00:00"_s},
        {at("ROUND(TIMESTAMP '2026-12-17 11:59:59', 'DD')"), u"2026-12-17 00:00"_s},
        {at("ROUND(TIMESTAMP '2026-12-16 12:00:00', 'D')"), u"2026-12-20 00:00"_s},
        {at("ROUND(TIMESTAMP '2026-12-17 15:30:00', 'HH')"), u"2026-12-17 16:00"_s},
        {at("TRUNC(DATE '2026-12-17', 'XX')"), {}, "ORA-01821"},
    });
}

// Every month's and every weekday's name, whole and short, in each language: the names are written once
// per driver, so a slip in one of them shows here rather than in a clerk's report.
TEST_P(OracleAnswers, EveryMonthAndWeekdayHasItsNameInEachLanguage) {
    const struct {
        const char* language;
        const char* months;    // MONTH/MON, January to December
        const char* weekdays;  // DAY/DY, Sunday to Saturday
    } languages[] = {
        {"BRAZILIAN PORTUGUESE",
         "JANEIRO/JAN FEVEREIRO/FEV MARÇO/MAR ABRIL/ABR MAIO/MAI JUNHO/JUN JULHO/JUL AGOSTO/AGO SETEMBRO/SET "
         "OUTUBRO/OUT NOVEMBRO/NOV DEZEMBRO/DEZ",
         "DOMINGO/DOM SEGUNDA-FEIRA/SEG TERÇA-FEIRA/TER QUARTA-FEIRA/QUA QUINTA-FEIRA/QUI SEXTA-FEIRA/SEX "
         "SÁBADO/SÁB"},
        {"SPANISH",
         "ENERO/ENE FEBRERO/FEB MARZO/MAR ABRIL/ABR MAYO/MAY JUNIO/JUN JULIO/JUL AGOSTO/AGO SEPTIEMBRE/SEP "
         "OCTUBRE/OCT NOVIEMBRE/NOV DICIEMBRE/DIC",
         "DOMINGO/DOM LUNES/LUN MARTES/MAR MIÉRCOLES/MIÉ JUEVES/JUE VIERNES/VIE SÁBADO/SÁB"},
        {"AMERICAN",
         "JANUARY/JAN FEBRUARY/FEB MARCH/MAR APRIL/APR MAY/MAY JUNE/JUN JULY/JUL AUGUST/AUG SEPTEMBER/SEP "
         "OCTOBER/OCT NOVEMBER/NOV DECEMBER/DEC",
         "SUNDAY/SUN MONDAY/MON TUESDAY/TUE WEDNESDAY/WED THURSDAY/THU FRIDAY/FRI SATURDAY/SAT"},
    };
    for (const auto& names : languages) {
        SCOPED_TRACE(names.language);
        runOnSession(u"ALTER SESSION SET NLS_DATE_LANGUAGE = '%1'"_s.arg(QString::fromLatin1(names.language))
                         .toUtf8()
                         .constData());
        std::vector<Answer> answers;
        const QStringList months = QString::fromUtf8(names.months).split(u' ');
        for (qsizetype month = 0; month < months.size(); ++month)
            answers.push_back({u"TO_CHAR(TO_DATE('2026-%1-01', 'YYYY-MM-DD'), 'FMMONTH/MON')"_s
                                   .arg(month + 1, 2, 10, QLatin1Char('0'))
                                   .toStdString(),
                               months[month]});
        const QStringList weekdays = QString::fromUtf8(names.weekdays).split(u' ');
        for (qsizetype day = 0; day < weekdays.size(); ++day)  // 13/12/2026 is a Sunday
            answers.push_back(
                {u"TO_CHAR(TO_DATE('2026-12-%1', 'YYYY-MM-DD'), 'FMDAY/DY')"_s.arg(13 + day).toStdString(),
                 weekdays[day]});
        expectAnswers(answers);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDriver, OracleAnswers, ::testing::Values("SQLITE", "POSTGRESQL"));
