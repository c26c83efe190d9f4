#include "OracleOperators.h"

#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

using Tokens = QList<SqlToken>;

// Words that are never an operand by themselves (NULL is a value and stays out of this list).
bool isKeyword(const SqlToken& token) {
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
    for (qsizetype i = open + 1; i < tokens.size(); ++i)
        if (tokens[i].isPunctuation(u")") && tokens[i].depth == tokens[open].depth) return i;
    return -1;
}

// The END closing the CASE at `begin` (nested CASEs counted), or -1.
qsizetype caseEnd(const Tokens& tokens, qsizetype begin) {
    int open = 0;
    for (qsizetype i = begin; i < tokens.size(); ++i) {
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
    if (next < tokens.size() && tokens[next].isPunctuation(u"(")) {
        const qsizetype close = closingParenthesis(tokens, next);
        return close < 0 ? -1 : close + 1;
    }
    return end;
}

// A piece of an expression rewritten: its tokens, where it ends in the source and whether it is a text
// literal alone (which arithmetic reads as a number).
struct Piece {
    Tokens tokens;
    qsizetype end = -1;
    bool isTextLiteral = false;
};

SqlToken token(SqlToken::Kind kind, const QString& text) {
    SqlToken made;
    made.kind = kind;
    made.text = text;
    return made;
}

Tokens call(const QString& function, const QList<Tokens>& arguments) {
    Tokens out{token(SqlToken::Kind::Identifier, function), token(SqlToken::Kind::Punctuation, u"("_s)};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0) out.append(token(SqlToken::Kind::Punctuation, u", "_s));
        out.append(arguments[i]);
    }
    out.append(token(SqlToken::Kind::Punctuation, u")"_s));
    return out;
}

Tokens asNumber(const Piece& piece) {
    return piece.isTextLiteral ? call(u"TO_NUMBER"_s, {piece.tokens}) : piece.tokens;
}

// The operator at the first significant token from `from`, when it is one of `operators`.
std::optional<qsizetype> operatorAt(const Tokens& tokens, qsizetype from,
                                    std::initializer_list<QStringView> operators) {
    const qsizetype at = nextSignificant(tokens, from);
    if (at >= tokens.size()) return std::nullopt;
    for (QStringView op : operators)
        if (tokens[at].isPunctuation(op)) return at;
    return std::nullopt;
}

// left op right, read as numbers, with the source's own spacing around the operator.
Tokens arithmetic(const Tokens& tokens, const Piece& left, qsizetype rightBegin, const Piece& right) {
    return asNumber(left) + tokens.sliced(left.end, rightBegin - left.end) + asNumber(right);
}

std::optional<Piece> factor(const Tokens& tokens, qsizetype begin) {
    qsizetype operand = begin;
    while (operand < tokens.size() &&
           (tokens[operand].isPunctuation(u"-") || tokens[operand].isPunctuation(u"+")))
        operand = nextSignificant(tokens, operand + 1);
    const qsizetype end = operandEnd(tokens, operand);
    if (end < 0) return std::nullopt;
    // The operand's first token starts it; whatever it holds (arguments, a group, a CASE) is read again.
    Tokens rewritten = tokens.sliced(begin, operand - begin + 1);
    rewritten.append(rewriteOperators(tokens.sliced(operand + 1, end - operand - 1)));
    return Piece{rewritten, end, operand == begin && tokens[operand].kind == SqlToken::Kind::StringLiteral};
}

std::optional<Piece> term(const Tokens& tokens, qsizetype begin) {
    std::optional<Piece> product = factor(tokens, begin);
    if (!product) return std::nullopt;
    while (const auto op = operatorAt(tokens, product->end, {u"*", u"/"})) {
        const qsizetype nextBegin = nextSignificant(tokens, *op + 1);
        const auto next = factor(tokens, nextBegin);
        if (!next) return std::nullopt;
        product->tokens = tokens[*op].text == u"/" ? call(u"ORA_DIV"_s, {product->tokens, next->tokens})
                                                   : arithmetic(tokens, *product, nextBegin, *next);
        product->end = next->end;
        product->isTextLiteral = false;
    }
    return product;
}

std::optional<Piece> sum(const Tokens& tokens, qsizetype begin) {
    std::optional<Piece> total = term(tokens, begin);
    if (!total) return std::nullopt;
    QList<Tokens> concatenated;  // the parts of the chain of || being read
    while (const auto op = operatorAt(tokens, total->end, {u"+", u"-", u"||"})) {
        const qsizetype nextBegin = nextSignificant(tokens, *op + 1);
        const auto next = term(tokens, nextBegin);
        if (!next) return std::nullopt;
        if (tokens[*op].text == u"||") {
            if (concatenated.isEmpty()) concatenated.append(total->tokens);
            concatenated.append(next->tokens);
        } else {
            if (!concatenated.isEmpty()) total->tokens = call(u"ORA_CONCAT"_s, concatenated);
            concatenated.clear();
            total->tokens = arithmetic(tokens, *total, nextBegin, *next);
        }
        total->end = next->end;
        total->isTextLiteral = false;
    }
    if (!concatenated.isEmpty()) total->tokens = call(u"ORA_CONCAT"_s, concatenated);
    return total;
}

}  // namespace

Tokens rewriteOperators(const Tokens& tokens) {
    const bool rewritable = std::any_of(tokens.begin(), tokens.end(), [](const SqlToken& t) {
        return t.isPunctuation(u"||") || t.isPunctuation(u"/") || t.kind == SqlToken::Kind::StringLiteral;
    });
    if (!rewritable) return tokens;
    Tokens out;
    for (qsizetype i = 0; i < tokens.size();) {
        const std::optional<Piece> expression = tokens[i].isSignificant() ? sum(tokens, i) : std::nullopt;
        if (!expression) {
            out.append(tokens[i++]);
            continue;
        }
        // A stray ':' before a rewritten call must not read as a parameter named after the call.
        const bool gluesToColon = !out.isEmpty() && out.last().isPunctuation(u":") &&
                                  expression->tokens.first().kind == SqlToken::Kind::Identifier;
        if (gluesToColon) out.append(SqlToken{SqlToken::Kind::Whitespace, u" "_s});
        out.append(expression->tokens);
        i = expression->end;
    }
    return out;
}

}  // namespace db::sqlite
