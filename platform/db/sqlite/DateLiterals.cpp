/*
 * Rewrites each DATE or TIMESTAMP keyword that is followed by a string literal into a TO_DATE call
 * on that literal, copying every other token's text as it stands, and tokenizes the rebuilt text
 * again only when something changed.
 */
#include "DateLiterals.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

QList<SqlToken> withDateLiteralsRead(const QList<SqlToken>& tokens) {
    QString text;
    bool changed = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const bool date = tokens[i].isWord(u"DATE");
        // For any other token, literal stays equal to i, which sends that token through unchanged.
        const qsizetype literal = date || tokens[i].isWord(u"TIMESTAMP") ? nextSignificant(tokens, i + 1) : i;
        if (literal == i || literal == tokens.size() ||
            tokens[literal].kind != SqlToken::Kind::StringLiteral) {
            text += tokens[i].text;
            continue;
        }
        const QString mask = date ? u"'YYYY-MM-DD'"_s : u"'YYYY-MM-DD HH24:MI:SS'"_s;
        text += u"TO_DATE("_s + tokens[literal].text + u", "_s + mask + u')';
        changed = true;
        // Jumping to the literal drops the tokens between the keyword and the string.
        i = literal;
    }
    // Read again, so the depths and places of what follows count the call's parentheses.
    return changed ? SqlTokenizer::tokenize(text) : tokens;
}

}  // namespace db::sqlite
