#include "DateLiterals.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

QList<SqlToken> withDateLiteralsRead(const QList<SqlToken>& tokens) {
    QList<SqlToken> out;
    bool changed = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const bool date = tokens[i].isWord(u"DATE");
        const qsizetype literal = date || tokens[i].isWord(u"TIMESTAMP") ? nextSignificant(tokens, i + 1) : i;
        if (literal == i || literal == tokens.size() ||
            tokens[literal].kind != SqlToken::Kind::StringLiteral) {
            out.append(tokens[i]);
            continue;
        }
        const QString mask = date ? u"'YYYY-MM-DD'"_s : u"'YYYY-MM-DD HH24:MI:SS'"_s;
        out += SqlTokenizer::tokenize(u"TO_DATE("_s + tokens[literal].text + u", "_s + mask + u')');
        changed = true;
        i = literal;
    }
    return changed ? SqlTokenizer::tokenize([&] {
        QString text;
        for (const SqlToken& token : out) text += token.text;
        return text;
    }())
                   : tokens;
}

}  // namespace db::sqlite
