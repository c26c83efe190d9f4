/*
 * Unit tests for the functions that turn a criterion row into one SQL condition line and a list of
 * them into a filtered statement. A criterion holds a connector word, a column, an operator word
 * and two values. kindOf gives each column of the test query its kind and throws InvalidCriteria
 * for any other name, and that throw is how unknown or injected column names get refused.
 * filteredStatement is checked on a statement split at the WHERE and ORDER BY marker lines.
 */
#include <gtest/gtest.h>

#include "framework/forms/QueryMarkers.h"
#include "framework/search/FilterCriteria.h"

namespace {

// The columns of the tests' query and their kinds.
forms::CriterionKind kindOf(const QString& column) {
    // The match is exact, so the " CODIGO " case can only pass if conditionLine trims the column
    // before asking.
    if (column == QLatin1String("NOME")) return forms::CriterionKind::Text;
    if (column == QLatin1String("DATA")) return forms::CriterionKind::DateTime;
    if (column == QLatin1String("CODIGO")) return forms::CriterionKind::Number;
    throw forms::InvalidCriteria();
}

}  // namespace

// Each case gives a criterion, whether it is the first line, and the expected text. The first line
// drops its connector but keeps the two leading spaces, while later lines start with AND or OR.
// Numbers are trimmed and left unquoted. Texts are quoted with inner quotes doubled. DENTRO splits
// on commas outside quotes and unquotes numbers. Dates are padded to DD/MM/YYYY, so 31/1/2024
// becomes 31/01/2024. NULO ignores both values.
TEST(FilterCriteria, EachOperatorWordMakesItsConditionLine) {
    const struct {
        forms::Criterion criterion;
        bool first;
        const char* line;
    } cases[] = {
        {{"E", "NOME", "CONTENDO", "silva", ""}, true, "  \"NOME\" LIKE '%silva%'"},
        {{"OU", "CODIGO", "IGUAL", "10", ""}, false, "OR  \"CODIGO\" = 10"},
        {{"E", " CODIGO ", "DIFERENTE", " -1.5e3 ", ""}, false, "AND  \"CODIGO\" <> -1.5e3"},
        {{"OU", "NOME", "IGUAL", "D'ÁGUA", ""},
         true,
         "  \"NOME\" = 'D''ÁGUA'"},  // the first connector never shows
        {{"E", "NOME", "INICIADO", "ABC", ""}, true, "  \"NOME\" LIKE 'ABC%'"},
        {{"E", "NOME", "FINALIZADO", "ABC", ""}, true, "  \"NOME\" LIKE '%ABC'"},
        {{"E", "NOME", "DENTRO", "A, 'B,C', D, 'O''NEIL'", ""},
         true,
         "  \"NOME\" IN ('A','B,C','D','O''NEIL')"},
        {{"E", "CODIGO", "DENTRO", "1,'2', 3", ""}, true, "  \"CODIGO\" IN (1,2,3)"},
        {{"E", "DATA", "ENTRE", "01/01/2024", " 31/1/2024"},
         true,
         "  \"DATA\" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND TO_DATE('31/01/2024', 'DD-MM-YYYY')"},
        {{"E", "CODIGO", "MAIOR IGUAL", "7", ""}, true, "  \"CODIGO\" >= 7"},
        {{"E", "NOME", "NULO", "x", "y"}, true, "  \"NOME\" IS NULL "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // fromUtf8 because some expected lines hold non-ASCII letters.
        EXPECT_EQ(forms::conditionLine(c.criterion, c.first, kindOf), QString::fromUtf8(c.line));
    }
}

// The first five cases must raise InvalidCriteria: a text operator on a number, a number followed
// by more SQL, an empty number, a name outside the query and an unknown operator. The date cases
// raise InvalidDate whether the day is impossible, the operator does not apply to dates or the
// format is ISO.
TEST(FilterCriteria, CriteriaThatCannotMakeAStatementAreRefused) {
    const struct {
        forms::Criterion criterion;
        bool invalidDate;
    } cases[] = {
        {{"E", "CODIGO", "INICIADO", "1", ""}, false},
        {{"E", "CODIGO", "IGUAL", "1 OR 1=1", ""}, false},
        {{"E", "CODIGO", "IGUAL", "", ""}, false},
        {{"E", "NOME\" FROM X --", "IGUAL", "A", ""}, false},  // not a column of the query
        {{"E", "NOME", "PARECIDO", "A", ""}, false},
        {{"E", "DATA", "ENTRE", "01/02/2024", "31/02/2024"}, true},
        {{"E", "DATA", "CONTENDO", "01/02/2024", ""}, true},
        {{"E", "DATA", "IGUAL", "2024-02-01", ""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.criterion.campo + QLatin1Char(' ') + c.criterion.valor1).toStdString());
        if (c.invalidDate)
            EXPECT_THROW(forms::conditionLine(c.criterion, true, kindOf), forms::InvalidDate);
        else
            EXPECT_THROW(forms::conditionLine(c.criterion, true, kindOf), forms::InvalidCriteria);
    }
}

// The old WHERE block between the markers is dropped, and "WHERE " with the new lines follows the
// WHERE marker. The ORDER BY marker and its lines come back separately as tail. With no criteria
// even the WHERE marker is gone, leaving only the SELECT line, and the tail is the same.
TEST(FilterCriteria, TheNewFilterReplacesTheOldOneAndKeepsTheOrderTail) {
    const QStringList sql{
        QStringLiteral("SELECT NOME, CODIGO FROM T"), forms::kWhereMarker,   QStringLiteral("WHERE "),
        QStringLiteral("  \"CODIGO\" = 1"),           forms::kOrderByMarker, QStringLiteral("ORDER BY NOME")};
    const forms::FilteredStatement two = forms::filteredStatement(
        sql, {{"E", "NOME", "CONTENDO", "silva", ""}, {"OU", "CODIGO", "IGUAL", "10", ""}}, kindOf);
    EXPECT_EQ(two.statement,
              QStringList({QStringLiteral("SELECT NOME, CODIGO FROM T"), forms::kWhereMarker,
                           QStringLiteral("WHERE "), QStringLiteral("  \"NOME\" LIKE '%silva%'"),
                           QStringLiteral("OR  \"CODIGO\" = 10")}));
    EXPECT_EQ(two.tail, QStringList({forms::kOrderByMarker, QStringLiteral("ORDER BY NOME")}));

    const forms::FilteredStatement none = forms::filteredStatement(sql, {}, kindOf);
    EXPECT_EQ(none.statement, QStringList({QStringLiteral("SELECT NOME, CODIGO FROM T")}));
    EXPECT_EQ(none.tail, two.tail);
}
