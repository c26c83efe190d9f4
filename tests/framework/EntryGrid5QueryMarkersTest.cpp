#include <gtest/gtest.h>

#include "EntryGrid5Printers.h"
#include "framework/forms/QueryMarkers.h"

TEST(QueryMarkers, TheLastMarkerLineCountsAndTheFirstLineNever) {
    const struct {
        const char* name;
        QStringList lines;
        int expected;
    } cases[] = {
        {"absent", {"SELECT A FROM T", "ORDER BY A"}, 0},
        {"once", {"SELECT A FROM T", "/* Clausula ORDER BY */", "ORDER BY A"}, 1},
        {"the last of several",
         {"SELECT A", "/* Clausula ORDER BY */", "FROM T", "  /* Clausula ORDER BY */ "},
         3},
        {"on the first line only", {"/* Clausula ORDER BY */ SELECT A", "FROM T"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(forms::markerLine(c.lines, forms::kOrderByMarker), c.expected);
    }
}

TEST(QueryMarkers, OrderingReplacesOnlyTheTailFromTheOrderByMarker) {
    const QString where = forms::kWhereMarker;
    const QString orderBy = forms::kOrderByMarker;
    const struct {
        const char* name;
        QStringList sql;
        const char* field;
        const char* direction;
        QStringList expected;
    } cases[] = {
        {"no markers: both appended",
         {"SELECT A, B FROM T"},
         "B",
         "",
         {"SELECT A, B FROM T", where, orderBy, "ORDER BY \"B\""}},
        {"an order of the framework is replaced, the filter stays",
         {"SELECT A FROM T", where, "WHERE", "  \"A\" = 1", orderBy, "ORDER BY \"A\" ASC"},
         "A",
         "DESC",
         {"SELECT A FROM T", where, "WHERE", "  \"A\" = 1", orderBy, "ORDER BY \"A\" DESC"}},
        {"ordering again gives the same statement",
         {"SELECT A FROM T", where, orderBy, "ORDER BY \"A\""},
         "A",
         "",
         {"SELECT A FROM T", where, orderBy, "ORDER BY \"A\""}},
        {"a WHERE marker on the first line is kept and not added again",
         {"SELECT A FROM T " + where, orderBy, "ORDER BY A"},
         "A",
         "",
         {"SELECT A FROM T " + where, orderBy, "ORDER BY \"A\""}},
        {"an ORDER BY marker on the first line is no marker",
         {orderBy + " SELECT A FROM T"},
         "A",
         "",
         {orderBy + " SELECT A FROM T", where, orderBy, "ORDER BY \"A\""}},
        {"a statement given as one text with line breaks",
         {"SELECT A FROM T\n" + where + "\r\n" + orderBy + "\nORDER BY \"A\" DESC"},
         "A",
         "ASC",
         {"SELECT A FROM T", where, orderBy, "ORDER BY \"A\" ASC"}},
        {"a quote in the field name is doubled",
         {"SELECT 1 \"X\"\"Y\" FROM DUAL"},
         "X\"Y",
         "",
         {"SELECT 1 \"X\"\"Y\" FROM DUAL", where, orderBy, "ORDER BY \"X\"\"Y\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty direction adds no word after the quoted field, and a double quote inside the
        // field name is doubled, so ordering the same field twice gives the same statement.
        EXPECT_EQ(forms::orderedStatement(c.sql, QString::fromUtf8(c.field), QLatin1String(c.direction)),
                  c.expected);
    }
}
