/*
 * Tests two string functions used for title clicks. `alternatingTitleOrder` rewrites only the
 * outer WHERE and ORDER BY of a statement. It lowercases those keywords, quotes the clicked field
 * and appends ASC together with a marker comment. A later click on the same field swaps ASC and
 * DESC through that marker. An order on exactly the quoted field without a marker is dropped.
 * `outerClauses` splits a statement into head, condition and order, ignoring matches inside
 * sub-queries, literals, comments and quoted names.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "framework/search/TitleOrder.h"

namespace {

// Each case gives the input statement, the clicked field and the exact statement expected after
// the click.
struct OrderCase {
    const char* sql;
    const char* field;
    const char* expected;
};

// Only the statement's own WHERE and ORDER BY count; those of sub-queries, window functions, literals,
// comments and quoted names belong to the text around them.
const OrderCase kOrders[] = {
    {"SELECT A, B FROM T", "A", "SELECT A, B FROM T order by \"A\" ASC /* ORDER ASC */"},
    {"SELECT A, B FROM T\nWHERE B LIKE :WordSearch\n", "B",
     "SELECT A, B FROM T where B LIKE :WordSearch order by \"B\" ASC /* ORDER ASC */"},
    {"SELECT A FROM T where A > 1 order by \"A\" ASC /* ORDER ASC */", "A",
     "SELECT A FROM T where A > 1 order by \"A\" DESC /* ORDER DESC */"},
    {"SELECT A FROM T where A > 1 order by \"A\" DESC /* ORDER DESC */", "A",
     "SELECT A FROM T where A > 1 order by \"A\" ASC /* ORDER ASC */"},
    {"SELECT A, B FROM T ORDER BY \"A\" ASC /* ORDER ASC */", "B",
     "SELECT A, B FROM T order by \"B\" ASC /* ORDER ASC */"},
    // Already ordered by exactly the quoted column: the click drops the order.
    {"SELECT A FROM T WHERE A > 1 ORDER BY \"A\"", "A", "SELECT A FROM T where A > 1"},
    {"SELECT A FROM T ORDER BY A", "A", "SELECT A FROM T order by \"A\" ASC /* ORDER ASC */"},
    {"SELECT A FROM (SELECT A FROM T WHERE A > 1 ORDER BY A) X", "A",
     "SELECT A FROM (SELECT A FROM T WHERE A > 1 ORDER BY A) X order by \"A\" ASC /* ORDER ASC */"},
    {"SELECT A FROM (SELECT A FROM T WHERE A > 1) X WHERE A < 9", "A",
     "SELECT A FROM (SELECT A FROM T WHERE A > 1) X where A < 9 order by \"A\" ASC /* ORDER ASC */"},
    {"SELECT A, ROW_NUMBER() OVER (ORDER BY B) N FROM T", "N",
     "SELECT A, ROW_NUMBER() OVER (ORDER BY B) N FROM T order by \"N\" ASC /* ORDER ASC */"},
    {"SELECT 'where x order by y' A, \"WHERE\" FROM T /* where */ WHERE A = ' order by '", "WHERE",
     "SELECT 'where x order by y' A, \"WHERE\" FROM T /* where */ where A = ' order by ' "
     "order by \"WHERE\" ASC /* ORDER ASC */"},
    // A line comment at the end of a part must not swallow what follows it.
    {"SELECT A FROM T -- materiais\nWHERE A > 1 -- ativos\n", "A",
     "SELECT A FROM T -- materiais\nwhere A > 1 -- ativos\norder by \"A\" ASC /* ORDER ASC */"},
    {"SELECT \"Nome \"\"x\"\"\" FROM T", "Nome \"x\"",
     "SELECT \"Nome \"\"x\"\"\" FROM T order by \"Nome \"\"x\"\"\" ASC /* ORDER ASC */"},
};

TEST(PesquisaGlobalOrdenacao, TitleClicksOrderTheOuterQuery) {
    // Each case is checked independently, and a failure prints the input statement.
    for (const OrderCase& c : kOrders)
        EXPECT_EQ(forms::search::alternatingTitleOrder(QString::fromUtf8(c.sql), QString::fromUtf8(c.field)),
                  QString::fromUtf8(c.expected))
            << c.sql;
}

// Three clicks on A give ASC, DESC and ASC again, because each click reads the marker comment left
// by the previous one.
TEST(PesquisaGlobalOrdenacao, ClicksOnOneTitleAlternate) {
    QString sql = QStringLiteral("SELECT A, B FROM T WHERE B = :X");
    QStringList directions;
    for (int click = 0; click < 3; ++click) {
        sql = forms::search::alternatingTitleOrder(sql, QStringLiteral("A"));
        // `order` holds the text after the ORDER BY keywords, including the direction and its
        // marker comment.
        directions << forms::search::outerClauses(sql).order;
    }
    EXPECT_EQ(directions, (QStringList{"\"A\" ASC /* ORDER ASC */", "\"A\" DESC /* ORDER DESC */",
                                       "\"A\" ASC /* ORDER ASC */"}));
    // The condition survives every click, and it is returned without its WHERE keyword.
    EXPECT_EQ(forms::search::outerClauses(sql).condition, QStringLiteral("B = :X"));
}

TEST(PesquisaGlobalOrdenacao, OuterClausesOfAStatement) {
    const forms::search::OuterClauses parts = forms::search::outerClauses(
        QStringLiteral("SELECT * FROM (SELECT A FROM T WHERE A = 1) where A > 0 ORDER  BY A DESC"));
    // The head keeps the blank before the outer WHERE. The WHERE inside the parentheses stays part
    // of the head.
    EXPECT_EQ(parts.head, QStringLiteral("SELECT * FROM (SELECT A FROM T WHERE A = 1) "));
    EXPECT_EQ(parts.condition, QStringLiteral("A > 0"));
    // ORDER BY is recognised even with two blanks between its words.
    EXPECT_EQ(parts.order, QStringLiteral("A DESC"));

    const forms::search::OuterClauses none =
        forms::search::outerClauses(QStringLiteral("SELECT ORDER_ID FROM T"));
    EXPECT_EQ(none.head, QStringLiteral("SELECT ORDER_ID FROM T"));
    EXPECT_TRUE(none.condition.isEmpty());
    EXPECT_TRUE(none.order.isEmpty());
}

}  // namespace
