/*
 * Drops each FOR UPDATE locking clause from a token list. withoutRowLocks copies tokens and, at
 * each FOR, asks lockingClauseEnd how far the clause reaches, then skips to there; a FOR not
 * followed by UPDATE is copied as it is.
 */
#include "RowLocks.h"

namespace db::sqlite {

namespace {

using Tokens = QList<SqlToken>;

// Where the locking clause that starts with FOR at `index` ends: after its last word, or -1 when the FOR
// starts no locking clause.
qsizetype lockingClauseEnd(const Tokens& tokens, qsizetype index) {
    qsizetype next = nextSignificant(tokens, index + 1);
    if (next == tokens.size() || !tokens[next].isWord(u"UPDATE")) return -1;
    qsizetype end = next + 1;
    const auto word = [&](QStringView expected) {
        next = nextSignificant(tokens, end);
        if (next == tokens.size() || !tokens[next].isWord(expected)) return false;
        end = next + 1;
        return true;
    };
    if (word(u"OF")) {
        // Column names, dotted or not, separated by commas.
        for (next = end; next < tokens.size(); ++next) {
            const SqlToken& token = tokens[next];
            if (!token.isSignificant()) continue;
            // NOWAIT, WAIT and SKIP end the column list rather than being read as column names.
            const bool name = (token.kind == SqlToken::Kind::Identifier && !token.isWord(u"NOWAIT") &&
                               !token.isWord(u"WAIT") && !token.isWord(u"SKIP")) ||
                              token.kind == SqlToken::Kind::QuotedIdentifier;
            if (!name && !token.isPunctuation(u".") && !token.isPunctuation(u",")) break;
            end = next + 1;
        }
    }
    if (word(u"NOWAIT")) return end;
    if (word(u"WAIT")) {
        next = nextSignificant(tokens, end);
        // The number after WAIT is optional: FOR UPDATE WAIT alone ends after WAIT.
        if (next < tokens.size() && tokens[next].kind == SqlToken::Kind::Number) end = next + 1;
        return end;
    }
    // A SKIP without LOCKED still ends the clause after SKIP.
    if (word(u"SKIP")) word(u"LOCKED");
    return end;
}

}  // namespace

Tokens withoutRowLocks(const Tokens& tokens) {
    Tokens out;
    out.reserve(tokens.size());
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const qsizetype end = tokens[i].isWord(u"FOR") ? lockingClauseEnd(tokens, i) : -1;
        if (end < 0) {
            out.append(tokens[i]);
            continue;
        }
        // The loop's ++i lands on end, the first token after the clause.
        i = end - 1;
    }
    return out;
}

}  // namespace db::sqlite
