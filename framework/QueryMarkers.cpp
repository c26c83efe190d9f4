/*
 * Line-level helpers for statements kept as string lists. They split entries into lines, find a
 * marker line, quote an identifier, and replace a statement's ordering from the ORDER BY marker
 * on.
 */
#include "QueryMarkers.h"

#include <QRegularExpression>

QStringList statementLines(const QStringList& sql) {
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    QStringList lines;
    for (const QString& entry : sql) lines += entry.split(lineBreak);
    return lines;
}

int markerLine(const QStringList& lines, const QString& marker) {
    // Scans from the end and stops before index 0, so a marker only on the first line gives 0, the
    // same result as no marker.
    for (qsizetype index = lines.size() - 1; index > 0; --index)
        if (lines[index].contains(marker)) return static_cast<int>(index);
    return 0;
}

QString quotedIdentifier(const QString& name) {
    QString doubled = name;
    // Embedded quotes are doubled, so a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QStringList orderedStatement(const QStringList& sql, const QString& fieldName, const QString& direction) {
    QStringList lines = statementLines(sql);
    // This check runs on the whole text, so here a WHERE marker on the first line does count.
    const bool hasWhereMarker = lines.join(QLatin1Char('\n')).contains(kWhereMarker);
    if (const int orderBy = markerLine(lines, kOrderByMarker); orderBy > 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    if (!hasWhereMarker) lines << kWhereMarker;
    QString orderLine = QStringLiteral("ORDER BY ") + quotedIdentifier(fieldName);
    // With direction DESC and field NOME, the line is ORDER BY "NOME" DESC.
    if (!direction.isEmpty()) orderLine += QLatin1Char(' ') + direction;
    return lines << kOrderByMarker << orderLine;
}
