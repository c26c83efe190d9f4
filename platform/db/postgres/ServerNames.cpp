/*
 * Rewrites a token list for the server's name rules in one pass. Each token is copied, a quoted
 * all-capital name is lowered, and a ROWID forming a whole select-list item is followed by AS
 * "rowid". The added tokens take the ROWID's offset and depth, so depth-based scans place them in
 * the same clause.
 */
#include "ServerNames.h"

#include <QRegularExpression>

#include "TokenScan.h"

using namespace Qt::Literals::StringLiterals;

namespace db::postgres {

namespace {

using Tokens = QList<SqlToken>;

// "NOME" -> "nome": a quoted name that Oracle would read the same unquoted.
bool isQuotedCapitalName(const SqlToken& token) {
    // Only a capital first, then capitals, digits, _, $ or #: "NOME" and "COD_1" match, while
    // "nome" and "Código" do not.
    static const QRegularExpression capitalName(u"^\"[A-Z][A-Z0-9_$#]*\"$"_s);
    return token.kind == SqlToken::Kind::QuotedIdentifier && capitalName.match(token.text).hasMatch();
}

// ROWID or alias.ROWID as a whole item of a select list.
bool isSelectedRowId(const Tokens& tokens, qsizetype index) {
    if (!tokens[index].isWord(u"ROWID")) return false;
    const qsizetype next = nextSignificant(tokens, index + 1);
    // ROWID must be followed by a comma, FROM or nothing, so "ROWID + 1" or an aliased ROWID is
    // left alone.
    if (next < tokens.size() && !tokens[next].isPunctuation(u",") && !tokens[next].isWord(u"FROM"))
        return false;
    const qsizetype clause = scan::clauseOf(tokens, index);
    // The nearest clause word at the same depth must be SELECT, so a ROWID in a WHERE gets no
    // alias.
    return clause >= 0 && tokens[clause].isWord(u"SELECT");
}

}  // namespace

Tokens withServerCaseNames(const Tokens& tokens) {
    Tokens out;
    out.reserve(tokens.size());
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        SqlToken token = tokens[i];
        if (isQuotedCapitalName(token)) token.text = token.text.toLower();
        out.append(token);
        if (!isSelectedRowId(tokens, i)) continue;
        out.append({SqlToken::Kind::Whitespace, u" "_s, token.offset, token.depth});
        out.append({SqlToken::Kind::Identifier, u"AS"_s, token.offset, token.depth});
        out.append({SqlToken::Kind::Whitespace, u" "_s, token.offset, token.depth});
        out.append({SqlToken::Kind::QuotedIdentifier, u"\"rowid\""_s, token.offset, token.depth});
    }
    return out;
}

}  // namespace db::postgres
