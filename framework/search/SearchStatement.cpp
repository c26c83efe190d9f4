/*
 * Builds the wrapped statement of the numbered dialogs as a list of lines and swaps the word
 * search's condition in it.
 */
#include "SearchStatement.h"

#include "SearchPredicate.h"

namespace forms::search {

QStringList searchStatement(const QString& sql, const QString& orderField) {
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kWhereMarker,
                      kOrderByMarker};
    if (!orderField.isEmpty()) lines << QStringLiteral("ORDER BY ") + quotedIdentifier(orderField.trimmed());
    return lines;
}

QStringList withSearchCondition(QStringList lines, const QString& condition) {
    const int where = markerLine(lines, kWhereMarker);
    const int orderBy = markerLine(lines, kOrderByMarker);
    if (orderBy > where) lines.remove(where, orderBy - where);  // the marker and the previous condition
    lines.insert(where, kWhereMarker);
    lines.insert(where + 1, condition);
    return lines;
}

}  // namespace forms::search
