#include "QueryMarkers.h"

#include <algorithm>

#include "platform/db/SqlTokenizer.h"

namespace forms {

namespace {

using Kind = db::SqlToken::Kind;

// The lines holding `marker` as a comment of its own, never inside a literal, a quoted name or another
// comment: the lines are read as one text by the tokenizer, so a line break inside a literal (a searched
// word) starts no line there. `wholeLine` asks for lines that hold nothing else.
QList<int> markerLines(const QStringList& lines, const QString& marker, bool wholeLine) {
    QList<qsizetype> starts;  // where each line begins in the joined text
    qsizetype offset = 0;
    for (const QString& line : lines) {
        starts << offset;
        offset += line.size() + 1;
    }
    QList<int> found;
    for (const db::SqlToken& token : db::SqlTokenizer::tokenize(lines.join(u'\n'))) {
        if (token.kind != Kind::Comment || token.text != marker) continue;
        const auto line = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), token.offset) -
                                           starts.begin() - 1);
        if (!wholeLine || lines[line].trimmed() == marker) found << line;
    }
    return found;
}

}  // namespace

// Split at the line breaks between tokens only: a literal keeps its line breaks, CR LF included.
QStringList statementLines(const QStringList& sql) {
    if (sql.isEmpty()) return {};
    QStringList lines{QString()};
    for (const db::SqlToken& token : db::SqlTokenizer::tokenize(sql.join(u'\n'))) {
        if (token.kind != Kind::Whitespace) {
            lines.last() += token.text;
            continue;
        }
        const QStringList pieces = token.text.split(u'\n');
        for (qsizetype index = 0; index < pieces.size(); ++index) {
            if (index > 0) lines << QString();
            const QString& piece = pieces[index];
            const bool beforeBreak = index + 1 < pieces.size();
            lines.last() += beforeBreak && piece.endsWith(u'\r') ? piece.chopped(1) : piece;
        }
    }
    return lines;
}

int markerLine(const QStringList& lines, const QString& marker) {
    const QList<int> found = markerLines(lines, marker, true);
    return found.isEmpty() ? 0 : found.last();
}

QString quotedIdentifier(const QString& name) {
    return db::quoted(name, u'"');
}

QStringList orderedStatement(const QStringList& sql, const QString& fieldName, const QString& direction) {
    QStringList lines = statementLines(sql);
    const bool hasWhereMarker = !markerLines(lines, kWhereMarker, false).isEmpty();
    if (const int orderBy = markerLine(lines, kOrderByMarker); orderBy > 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    if (!hasWhereMarker) lines << kWhereMarker;
    QString orderLine = QStringLiteral("ORDER BY ") + quotedIdentifier(fieldName);
    if (!direction.isEmpty()) orderLine += QLatin1Char(' ') + direction;
    return lines << kOrderByMarker << orderLine;
}

}  // namespace forms
