/*
 * Finds a statement's outer WHERE and ORDER BY with the SQL tokenizer and rebuilds the statement
 * for a title click. outerClauses keeps only keywords at depth 0. alternatingTitleOrder puts the
 * head, the condition and a new order clause back together through appendClause, choosing the
 * direction from the old order text.
 */
#include "TitleOrder.h"

#include "SearchPredicate.h"
#include "platform/db/SqlTokenizer.h"

namespace forms::search {

namespace {

using Kind = db::SqlToken::Kind;

// The comments make the order text recognizable, so the next click on the same title can tell it
// apart and switch direction.
const QString kAscending = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDescending = QStringLiteral(" DESC /* ORDER DESC */");

qsizetype endOf(const db::SqlToken& token) {
    return token.offset + token.text.size();
}

// `text` followed by `clause` after one blank, or on a line of its own when `text` ends with a line comment
// (which would otherwise swallow the clause).
QString appendClause(const QString& text, const QString& clause) {
    const QString trimmed = text.trimmed();
    const QList<db::SqlToken> tokens = db::SqlTokenizer::tokenize(trimmed);
    const bool endsWithLineComment = !tokens.isEmpty() && tokens.last().kind == Kind::Comment &&
                                     tokens.last().text.startsWith(QLatin1String("--"));
    return trimmed + (endsWithLineComment ? u'\n' : u' ') + clause;
}

}  // namespace

OuterClauses outerClauses(const QString& sql) {
    const QList<db::SqlToken> tokens = db::SqlTokenizer::tokenize(sql);
    qsizetype where = -1, whereEnd = -1, order = -1, orderEnd = -1;
    // Only the first outer WHERE counts, and the scan stops at the first outer ORDER BY.
    for (qsizetype index = 0; index < tokens.size() && order < 0; ++index) {
        const db::SqlToken& token = tokens.at(index);
        if (token.depth != 0) continue;
        if (where < 0 && token.isWord(u"WHERE")) {
            where = token.offset;
            whereEnd = endOf(token);
        } else if (token.isWord(u"ORDER")) {
            // ORDER counts only when BY is the next significant token; otherwise it stays part of
            // the surrounding text.
            const qsizetype by = db::nextSignificant(tokens, index + 1);
            if (by < tokens.size() && tokens.at(by).isWord(u"BY")) {
                order = token.offset;
                orderEnd = endOf(tokens.at(by));
            }
        }
    }
    const qsizetype conditionEnd = order >= 0 ? order : sql.size();
    OuterClauses parts;
    // Example: "SELECT * FROM T WHERE A = 1 ORDER BY B" gives the head "SELECT * FROM T ", the
    // condition "A = 1" and the order "B".
    parts.head = sql.left(where >= 0 ? where : conditionEnd);
    if (where >= 0) parts.condition = sql.mid(whereEnd, conditionEnd - whereEnd).trimmed();
    if (order >= 0) parts.order = sql.mid(orderEnd).trimmed();
    return parts;
}

QString alternatingTitleOrder(const QString& sql, const QString& fieldName) {
    const OuterClauses parts = outerClauses(sql);
    const QString column = quotedIdentifier(fieldName);
    QString statement = parts.head.trimmed();
    if (!parts.condition.isEmpty())
        statement = appendClause(statement, QStringLiteral("where ") + parts.condition);
    if (parts.order != column) {
        const QString direction = parts.order == column + kAscending ? kDescending : kAscending;
        statement = appendClause(statement, QStringLiteral("order by ") + column + direction);
    }
    return statement;
}

}  // namespace forms::search
