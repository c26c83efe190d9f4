/*
 * Rewrites each TRIM(... FROM ...) in a token list into SQLite's LTRIM, RTRIM or TRIM(source,
 * characters). rewriteTrim rebuilds the statement as text, hands the inside of each TRIM( ... ) to
 * trimCall and tokenizes again, so the returned depths are new ones.
 */
#include "OracleTrim.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

using Tokens = QList<SqlToken>;

QString textOf(const Tokens& tokens) {
    QString text;
    for (const SqlToken& token : tokens) text += token.text;
    return text.trimmed();
}

// The SQLite call for the inside of TRIM( ... ), or nothing when it holds no FROM of its own.
std::optional<QString> trimCall(const Tokens& inside, int depth) {
    // Only a FROM at the call's own depth counts: a FROM in a nested subquery or call is not this
    // TRIM's.
    const auto from = std::find_if(inside.begin(), inside.end(), [depth](const SqlToken& t) {
        return t.depth == depth && t.isWord(u"FROM");
    });
    if (from == inside.end()) return std::nullopt;
    const qsizetype fromIndex = from - inside.begin();
    const qsizetype first = nextSignificant(inside, 0);
    QString function = u"TRIM"_s;
    qsizetype character = first;
    for (const auto& [side, call] :
         {std::pair{u"LEADING", u"LTRIM"}, std::pair{u"TRAILING", u"RTRIM"}, std::pair{u"BOTH", u"TRIM"}}) {
        // TRIM(LEADING 'x' FROM s): LEADING sets LTRIM and moves past itself, so the characters
        // are 'x' and the result is LTRIM(s, 'x').
        if (!inside[first].isWord(side)) continue;
        function = QString::fromUtf16(call);
        character = first + 1;
    }
    QString trimmed = textOf(inside.sliced(character, fromIndex - character));
    // TRIM(TRAILING FROM s) names no characters, so a blank is trimmed: RTRIM(s, ' ').
    if (trimmed.isEmpty()) trimmed = u"' '"_s;
    // The source is rewritten first, so a TRIM nested inside it changes too.
    const QString source = textOf(rewriteTrim(inside.sliced(fromIndex + 1)));
    return function + u'(' + source + u", "_s + trimmed + u')';
}

}  // namespace

Tokens rewriteTrim(const Tokens& tokens) {
    if (std::none_of(tokens.begin(), tokens.end(), [](const SqlToken& t) { return t.isWord(u"TRIM"); }))
        return tokens;
    QString out;
    bool rewritten = false;
    for (qsizetype i = 0; i < tokens.size();) {
        const qsizetype open = nextSignificant(tokens, i + 1);
        const qsizetype close =
            tokens[i].isWord(u"TRIM") && open < tokens.size() && tokens[open].isPunctuation(u"(")
                ? closingParenthesis(tokens, open)
                : -1;
        const auto call = close < 0
                              ? std::nullopt
                              : trimCall(tokens.sliced(open + 1, close - open - 1), tokens[open].depth + 1);
        if (!call) {
            out += tokens[i++].text;
            continue;
        }
        out += *call;
        rewritten = true;
        i = close + 1;
    }
    // Untouched input comes back as the same tokens, its depths kept.
    return rewritten ? SqlTokenizer::tokenize(out) : tokens;
}

}  // namespace db::sqlite
