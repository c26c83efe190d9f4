/*
 * Turns each || chain in a token list into one ORA_CONCAT call by walking the tokens left to
 * right. At each significant token, operandEnd measures the operand starting there, and chainFrom
 * gathers the operands that follow each ||. A chain of two or more operands is emitted as a call,
 * and each argument is rewritten again, so chains inside parentheses, calls or CASE are converted
 * too. Other tokens are copied unchanged.
 */
#include "OracleConcatenation.h"

#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace db {

namespace {

using Tokens = QList<SqlToken>;

// Words that are never an operand by themselves (NULL is a value and stays out of this list).
bool isKeyword(const SqlToken& token) {
    // The set is built once and holds upper-case words, so select and Select are matched as
    // keywords too.
    static const QSet<QString> keywords{
        u"SELECT"_s, u"FROM"_s,     u"WHERE"_s,   u"AND"_s,    u"OR"_s,     u"NOT"_s,       u"IN"_s,
        u"IS"_s,     u"LIKE"_s,     u"BETWEEN"_s, u"THEN"_s,   u"ELSE"_s,   u"WHEN"_s,      u"END"_s,
        u"AS"_s,     u"ON"_s,       u"BY"_s,      u"GROUP"_s,  u"ORDER"_s,  u"HAVING"_s,    u"UNION"_s,
        u"ALL"_s,    u"DISTINCT"_s, u"INTO"_s,    u"VALUES"_s, u"SET"_s,    u"RETURNING"_s, u"ESCAPE"_s,
        u"EXISTS"_s, u"JOIN"_s,     u"LEFT"_s,    u"RIGHT"_s,  u"INNER"_s,  u"OUTER"_s,     u"FULL"_s,
        u"CROSS"_s,  u"ASC"_s,      u"DESC"_s,    u"WITH"_s,   u"INSERT"_s, u"UPDATE"_s,    u"DELETE"_s,
        u"BEGIN"_s,  u"COMMIT"_s,   u"ANY"_s,     u"SOME"_s,   u"MINUS"_s,  u"INTERSECT"_s, u"PRIOR"_s,
    };
    return token.kind == SqlToken::Kind::Identifier && keywords.contains(token.text.toUpper());
}

bool isName(const SqlToken& token) {
    return (token.kind == SqlToken::Kind::Identifier && !isKeyword(token)) ||
           token.kind == SqlToken::Kind::QuotedIdentifier;
}

// The ')' closing the '(' at `open`, or -1.
qsizetype closingParenthesis(const Tokens& tokens, qsizetype open) {
    // No counting is needed here: the first later ')' whose depth equals the '(' token's depth is
    // taken as its close.
    for (qsizetype i = open + 1; i < tokens.size(); ++i)
        if (tokens[i].isPunctuation(u")") && tokens[i].depth == tokens[open].depth) return i;
    return -1;
}

// The END closing the CASE at `begin` (nested CASEs counted), or -1.
qsizetype caseEnd(const Tokens& tokens, qsizetype begin) {
    int open = 0;
    for (qsizetype i = begin; i < tokens.size(); ++i) {
        // Only tokens at the CASE's own depth count. For CASE WHEN x THEN CASE WHEN y THEN 1 END
        // END, the counter goes 1, 2, 1, 0, and the second END is returned.
        if (tokens[i].depth != tokens[begin].depth) continue;
        if (tokens[i].isWord(u"CASE")) ++open;
        if (tokens[i].isWord(u"END") && --open == 0) return i;
    }
    return -1;
}

// The index just after the operand that starts at `begin`, or -1 when no operand starts there.
qsizetype operandEnd(const Tokens& tokens, qsizetype begin) {
    if (begin >= tokens.size()) return -1;
    const SqlToken& first = tokens[begin];
    switch (first.kind) {
        case SqlToken::Kind::StringLiteral:
        case SqlToken::Kind::Number:
        case SqlToken::Kind::Parameter:
            return begin + 1;
        default:
            break;
    }
    if (first.isPunctuation(u"(")) {
        const qsizetype close = closingParenthesis(tokens, begin);
        return close < 0 ? -1 : close + 1;
    }
    if (first.isWord(u"CASE")) {
        const qsizetype end = caseEnd(tokens, begin);
        return end < 0 ? -1 : end + 1;
    }
    if (!isName(first)) return -1;
    qsizetype end = begin + 1;
    while (end + 1 < tokens.size() && tokens[end].isPunctuation(u".") && isName(tokens[end + 1])) end += 2;
    const qsizetype next = nextSignificant(tokens, end);
    // A '(' as the next significant token makes the name a function call that ends after its ')'.
    if (next < tokens.size() && tokens[next].isPunctuation(u"(")) {
        const qsizetype close = closingParenthesis(tokens, next);
        return close < 0 ? -1 : close + 1;
    }
    return end;
}

struct Operand {
    qsizetype begin;
    qsizetype end;
};

// The operands of the chain whose first operand is [begin, end): empty unless at least two are joined.
QList<Operand> chainFrom(const Tokens& tokens, qsizetype begin, qsizetype end) {
    QList<Operand> operands{{begin, end}};
    for (;;) {
        const qsizetype op = nextSignificant(tokens, operands.last().end);
        if (op >= tokens.size() || !tokens[op].isPunctuation(u"||")) break;
        const qsizetype next = nextSignificant(tokens, op + 1);
        const qsizetype nextEnd = operandEnd(tokens, next);
        // An unreadable operand after a || drops the whole chain. The caller then copies only the
        // first token and tries again from the next one.
        if (nextEnd < 0) return {};
        operands.append({next, nextEnd});
    }
    return operands.size() >= 2 ? operands : QList<Operand>{};
}

SqlToken token(SqlToken::Kind kind, const QString& text) {
    SqlToken made;
    made.kind = kind;
    made.text = text;
    return made;
}

}  // namespace

Tokens rewriteConcatenation(const Tokens& tokens) {
    // Without any || the list is returned as it is.
    if (std::none_of(tokens.begin(), tokens.end(), [](const SqlToken& t) { return t.isPunctuation(u"||"); }))
        return tokens;
    Tokens out;
    for (qsizetype i = 0; i < tokens.size();) {
        // Tokens that are not significant never start an operand.
        const qsizetype end = tokens[i].isSignificant() ? operandEnd(tokens, i) : -1;
        const QList<Operand> chain = end < 0 ? QList<Operand>{} : chainFrom(tokens, i, end);
        if (chain.isEmpty()) {
            // Copying a single token lets a chain nested in a larger expression, such as inside a
            // '(' with no || after it, be found on a later step.
            out.append(tokens[i++]);
            continue;
        }
        out.append(token(SqlToken::Kind::Identifier, u"ORA_CONCAT"_s));
        out.append(token(SqlToken::Kind::Punctuation, u"("_s));
        for (const Operand& operand : chain) {
            // Only the first operand starts at chain.first().begin, so 'a' || b || NULL becomes
            // ORA_CONCAT('a', b, NULL).
            if (operand.begin != chain.first().begin) out.append(token(SqlToken::Kind::Punctuation, u", "_s));
            // Recursion catches chains inside an operand, as in (x || y) || z.
            out.append(rewriteConcatenation(tokens.sliced(operand.begin, operand.end - operand.begin)));
        }
        out.append(token(SqlToken::Kind::Punctuation, u")"_s));
        // Resuming after the last operand skips the || tokens and the spacing between operands,
        // which the separators have replaced.
        i = chain.last().end;
    }
    return out;
}

}  // namespace db
