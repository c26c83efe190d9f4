#pragma once

#include <QList>
#include <QStringView>
#include <initializer_list>

#include "../SqlTokenizer.h"

// Reading a statement's tokens around one of them, for the server's rewrites.
namespace db::postgres::scan {

inline bool isOneOf(const SqlToken& token, std::initializer_list<QStringView> words) {
    for (QStringView word : words)
        if (token.isWord(word)) return true;
    return false;
}

// The significant token before `index`, or -1.
inline qsizetype previousSignificant(const QList<SqlToken>& tokens, qsizetype index) {
    while (--index >= 0)
        if (tokens[index].isSignificant()) return index;
    return -1;
}

// The clause a token stands in: the last clause word before it at its depth (SELECT, FROM, WHERE, ...), or
// -1 when there is none.
inline qsizetype clauseOf(const QList<SqlToken>& tokens, qsizetype index) {
    const int depth = tokens[index].depth;
    for (qsizetype i = index - 1; i >= 0; --i) {
        if (tokens[i].depth == depth &&
            isOneOf(tokens[i], {u"SELECT", u"FROM", u"WHERE", u"GROUP", u"ORDER", u"HAVING", u"SET",
                                u"VALUES", u"UNION", u"INTERSECT", u"MINUS", u"EXCEPT"}))
            return i;
    }
    return -1;
}

}  // namespace db::postgres::scan
