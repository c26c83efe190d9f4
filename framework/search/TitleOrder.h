#pragma once

#include <QString>

// Re-ordering of a caller's own statement by a click on a column title (the plain search dialog): the
// statement's WHERE and ORDER BY clauses are found at its outer level only. A "where" or "order by" inside
// parentheses (a sub-query, a window function), in a literal, a comment or a quoted name belongs to the
// text around them.

namespace forms::search {

// A statement cut at its own WHERE and ORDER BY keywords.
struct OuterClauses {
    QString head;       // everything before WHERE, or before ORDER BY without a WHERE
    QString condition;  // after WHERE up to ORDER BY, trimmed; empty without a WHERE
    QString order;      // after ORDER BY, trimmed; empty without an ORDER BY
};

OuterClauses outerClauses(const QString& sql);

// The statement ordered by a click on the title of column `fieldName`, keeping its condition:
// "<head> where <condition> order by "<fieldName>" ASC /* ORDER ASC */". A click on the column the statement
// is already ordered by ascending in this way orders it descending (" DESC /* ORDER DESC */"), any other
// click ascending, so successive clicks on one title alternate. When the old order was exactly the quoted
// column name and nothing else, the new statement has no order at all.
QString alternatingTitleOrder(const QString& sql, const QString& fieldName);

}  // namespace forms::search
