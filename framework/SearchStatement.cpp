/*
 * Builds and edits the marker-laid-out search statement. Lines are located by the last marker
 * found after the first line.
 */
#include "SearchStatement.h"

#include "SearchPredicate.h"

namespace search {

QStringList searchStatement(const QString& sql, const QString& orderField) {
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kWhereMarker,
                      kOrderByMarker};
    // The field is trimmed before quoting, so " NOME " orders by NOME.
    if (!orderField.isEmpty()) lines << QStringLiteral("ORDER BY ") + quotedName(orderField.trimmed());
    return lines;
}

int lastMarkerLine(const QStringList& lines, const QString& marker) {
    for (qsizetype line = lines.size() - 1; line > 0; --line)
        if (lines.at(line).contains(marker)) return static_cast<int>(line);
    return 0;
}

QStringList withSearchCondition(QStringList lines, const QString& condition) {
    const int where = lastMarkerLine(lines, kWhereMarker);
    const int orderBy = lastMarkerLine(lines, kOrderByMarker);
    // On a fresh statement, where is 3 and orderBy is 4. Only the marker is removed, then it is
    // reinserted with the condition at 4, and the ORDER BY marker moves to 5. The next search
    // finds 3 and 5 and removes both the marker and the old condition.
    if (orderBy > where) lines.remove(where, orderBy - where);  // the marker and the previous condition
    lines.insert(where, kWhereMarker);
    lines.insert(where + 1, condition);
    return lines;
}

QStringList withTitleOrder(QStringList lines, const QString& fieldName) {
    // With no marker after the first line, nothing is removed and the order is appended.
    if (const int orderBy = lastMarkerLine(lines, kOrderByMarker); orderBy > 0)
        lines.remove(orderBy, lines.size() - orderBy);
    lines << kOrderByMarker << QStringLiteral("ORDER BY ") + quotedName(fieldName);
    return lines;
}

}  // namespace search
