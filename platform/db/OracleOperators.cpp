#include "OracleOperators.h"

#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace db {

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

// The expression being read and the dialect's spelling of what it rewrites.
struct Reader {
    const Tokens& tokens;
    const OperatorSpelling& spelling;

    Tokens asNumber(const Piece& piece) const {
        return piece.isTextLiteral ? spelling.textAsNumber(piece.tokens) : piece.tokens;
    }
    Tokens arithmetic(const Piece& left, qsizetype rightBegin, const Piece& right) const;
    std::optional<Piece> factor(qsizetype begin) const;
    std::optional<Piece> term(qsizetype begin) const;
    std::optional<Piece> sum(qsizetype begin) const;
};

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
Tokens Reader::arithmetic(const Piece& left, qsizetype rightBegin, const Piece& right) const {
    return asNumber(left) + tokens.sliced(left.end, rightBegin - left.end) + asNumber(right);
}

std::optional<Piece> Reader::factor(qsizetype begin) const {
    qsizetype operand = begin;
    while (operand < tokens.size() &&
           (tokens[operand].isPunctuation(u"-") || tokens[operand].isPunctuation(u"+")))
        operand = nextSignificant(tokens, operand + 1);
    const qsizetype end = operandEnd(tokens, operand);
    if (end < 0) return std::nullopt;
    // The operand's first token starts it; whatever it holds (arguments, a group, a CASE) is read again.
    Tokens rewritten = tokens.sliced(begin, operand - begin + 1);
    rewritten.append(rewriteOperators(tokens.sliced(operand + 1, end - operand - 1), spelling));
    return Piece{rewritten, end, operand == begin && tokens[operand].kind == SqlToken::Kind::StringLiteral};
}

std::optional<Piece> Reader::term(qsizetype begin) const {
    std::optional<Piece> product = factor(begin);
    if (!product) return std::nullopt;
    while (const auto op = operatorAt(tokens, product->end, {u"*", u"/"})) {
        const qsizetype nextBegin = nextSignificant(tokens, *op + 1);
        const auto next = factor(nextBegin);
        if (!next) return std::nullopt;
        product->tokens = tokens[*op].text == u"/" ? spelling.division(product->tokens, next->tokens)
                                                   : arithmetic(*product, nextBegin, *next);
        product->end = next->end;
        product->isTextLiteral = false;
    }
    return product;
}

std::optional<Piece> Reader::sum(qsizetype begin) const {
    std::optional<Piece> total = term(begin);
    if (!total) return std::nullopt;
    QList<Tokens> concatenated;  // the parts of the chain of || being read
    while (const auto op = operatorAt(tokens, total->end, {u"+", u"-", u"||"})) {
        const qsizetype nextBegin = nextSignificant(tokens, *op + 1);
        const auto next = term(nextBegin);
        if (!next) return std::nullopt;
        if (tokens[*op].text == u"||") {
            if (concatenated.isEmpty()) concatenated.append(total->tokens);
            concatenated.append(next->tokens);
        } else {
            if (!concatenated.isEmpty()) total->tokens = spelling.concatenation(concatenated);
            concatenated.clear();
            total->tokens = arithmetic(*total, nextBegin, *next);
        }
        total->end = next->end;
        total->isTextLiteral = false;
    }
    if (!concatenated.isEmpty()) total->tokens = spelling.concatenation(concatenated);
    return total;
}

}  // namespace

Tokens callTokens(const QString& function, const QList<Tokens>& arguments) {
    Tokens out{SqlToken{SqlToken::Kind::Identifier, function}, SqlToken{SqlToken::Kind::Punctuation, u"("_s}};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0) out.append(SqlToken{SqlToken::Kind::Punctuation, u", "_s});
        out.append(arguments[i]);
    }
    out.append(SqlToken{SqlToken::Kind::Punctuation, u")"_s});
    return out;
}

Tokens rewriteOperators(const Tokens& tokens, const OperatorSpelling& spelling) {
    const bool rewritable = std::any_of(tokens.begin(), tokens.end(), [](const SqlToken& t) {
        return t.isPunctuation(u"||") || t.isPunctuation(u"/") || t.kind == SqlToken::Kind::StringLiteral;
    });
    if (!rewritable) return tokens;
    const Reader reader{tokens, spelling};
    Tokens out;
    for (qsizetype i = 0; i < tokens.size();) {
        const std::optional<Piece> expression = tokens[i].isSignificant() ? reader.sum(i) : std::nullopt;
        if (!expression) {
            out.append(tokens[i++]);
            continue;
        }
        // A rewritten call right after a parameter, a name or a stray ':' must not read as part of it.
        if (!out.isEmpty() && readsAsOne(out.last().text.back(), expression->tokens.first().text.front()))
            out.append(SqlToken{SqlToken::Kind::Whitespace, u" "_s});
        out.append(expression->tokens);
        i = expression->end;
    }
    return out;
}

}  // namespace db
