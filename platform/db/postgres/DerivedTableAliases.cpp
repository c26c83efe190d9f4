#include "DerivedTableAliases.h"

#include "TokenScan.h"

using namespace Qt::Literals::StringLiterals;

namespace db::postgres {

namespace {

using Tokens = QList<SqlToken>;
using scan::isOneOf;

// A '(' that opens a table source: after FROM, JOIN, or a comma of a FROM list, holding a query.
bool opensTableSource(const Tokens& tokens, qsizetype open) {
    const qsizetype before = scan::previousSignificant(tokens, open);
    const qsizetype inside = nextSignificant(tokens, open + 1);
    if (before < 0 || inside == tokens.size() || !isOneOf(tokens[inside], {u"SELECT", u"WITH"})) return false;
    if (isOneOf(tokens[before], {u"FROM", u"JOIN"})) return true;
    if (!tokens[before].isPunctuation(u",")) return false;
    const qsizetype clause = scan::clauseOf(tokens, before);
    return clause >= 0 && tokens[clause].isWord(u"FROM");
}

// What may follow a table source that has no name: the end, a closing or separating mark, or a clause word.
bool endsUnnamedSource(const Tokens& tokens, qsizetype next) {
    if (next == tokens.size()) return true;
    const SqlToken& token = tokens[next];
    if (token.kind == SqlToken::Kind::Punctuation) return true;
    return isOneOf(token, {u"WHERE",  u"GROUP",   u"ORDER",   u"HAVING",   u"UNION", u"INTERSECT", u"MINUS",
                           u"EXCEPT", u"CONNECT", u"START",   u"JOIN",     u"INNER", u"LEFT",      u"RIGHT",
                           u"FULL",   u"CROSS",   u"NATURAL", u"ON",       u"USING", u"FETCH",     u"OFFSET",
                           u"LIMIT",  u"FOR",     u"WINDOW",  u"RETURNING"});
}

}  // namespace

Tokens withDerivedTableAliases(const Tokens& tokens) {
    Tokens out;
    out.reserve(tokens.size());
    QList<int> openSources;  // the depths of the table sources being copied
    int named = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        out.append(token);
        if (token.isPunctuation(u"(") && opensTableSource(tokens, i)) openSources.append(token.depth);
        const bool closesSource =
            token.isPunctuation(u")") && !openSources.isEmpty() && openSources.last() == token.depth;
        if (!closesSource) continue;
        openSources.removeLast();
        if (!endsUnnamedSource(tokens, nextSignificant(tokens, i + 1))) continue;
        out.append({SqlToken::Kind::Whitespace, u" "_s, token.offset, token.depth});
        out.append({SqlToken::Kind::Identifier, u"nubra_subquery_"_s + QString::number(++named), token.offset,
                    token.depth});
    }
    return out;
}

}  // namespace db::postgres
