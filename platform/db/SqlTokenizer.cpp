/*
 * Splits SQL text into tokens with one left-to-right lexer. scan() chooses a token's kind from its
 * first one or two characters and returns where the token ends. run() cuts the text at that point
 * and records the parenthesis depth. parameterNames() is built on tokenize() and keeps its answers
 * in a process-wide cache guarded by a mutex. The remaining free functions walk a list that is
 * already tokenized, or build quoted text.
 */
#include "SqlTokenizer.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <array>

namespace db {

namespace {

using Kind = SqlToken::Kind;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isIdentifierStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isIdentifierPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Multi-character operators, kept whole so that ":=" is never read as a parameter.
constexpr std::array<QStringView, 7> kOperators = {u":=", u"||", u"<>", u"<=", u">=", u"!=", u"=>"};

// Holds a reference to the text, so a Lexer must not outlive the string passed to it.
class Lexer {
public:
    explicit Lexer(const QString& sql) : m_sql(sql) {}

    QList<SqlToken> run() {
        QList<SqlToken> tokens;
        int depth = 0;
        for (qsizetype start = 0; start < m_sql.size();) {
            const auto [kind, end] = scan(start);
            SqlToken token{kind, m_sql.mid(start, end - start), start, depth};
            // A '(' keeps the depth outside it and then raises it, while a ')' lowers it first, so
            // a pair shares one depth. In "f(a)", f, ( and ) are at depth 0 and a is at depth 1.
            // An unmatched ')' stays at 0 instead of going negative.
            if (token.isPunctuation(u"(")) {
                ++depth;
            } else if (token.isPunctuation(u")") && depth > 0) {
                token.depth = --depth;
            }
            tokens.append(token);
            start = end;
        }
        return tokens;
    }

private:
    struct Scanned {
        Kind kind;
        qsizetype end;
    };

    // Past the end this gives a null QChar, which matches no test below, so lookahead needs no
    // bounds check.
    QChar at(qsizetype i) const { return i < m_sql.size() ? m_sql[i] : QChar(); }

    Scanned scan(qsizetype i) const {
        const QChar c = m_sql[i];
        if (c.isSpace()) return {Kind::Whitespace, whileEnd(i, [](QChar x) { return x.isSpace(); })};
        if (c == u'\'') return {Kind::StringLiteral, quotedEnd(i)};
        if (c == u'"') return {Kind::QuotedIdentifier, quotedEnd(i)};
        // The line comment stops before its newline, so the newline becomes a whitespace token.
        if (c == u'-' && at(i + 1) == u'-') return {Kind::Comment, untilEnd(i, u"\n", false)};
        if (c == u'/' && at(i + 1) == u'*') return {Kind::Comment, untilEnd(i + 2, u"*/", true)};
        if (isIdentifierStart(c)) return {Kind::Identifier, whileEnd(i, isIdentifierPart)};
        if (isAsciiDigit(c) || (c == u'.' && isAsciiDigit(at(i + 1)))) return {Kind::Number, numberEnd(i)};
        if (c == u':' && isIdentifierPart(at(i + 1)))
            return {Kind::Parameter, whileEnd(i + 1, isIdentifierPart)};
        for (QStringView op : kOperators) {
            if (QStringView(m_sql).mid(i).startsWith(op)) return {Kind::Punctuation, i + op.size()};
        }
        // Every other character is one punctuation token. Each scan advances at least one
        // character, so run() always ends.
        return {Kind::Punctuation, i + 1};
    }

    template <typename Predicate>
    qsizetype whileEnd(qsizetype i, Predicate belongs) const {
        while (i < m_sql.size() && belongs(m_sql[i])) ++i;
        return i;
    }

    // A run enclosed in the quote at i, where a doubled quote stands for one.
    qsizetype quotedEnd(qsizetype i) const {
        const QChar quote = m_sql[i];
        // In 'a''b' the first quote after a is followed by another, so both are skipped and the
        // final quote ends the literal. Without a closing quote the token runs to the end of the
        // text.
        for (qsizetype j = i + 1; j < m_sql.size(); ++j) {
            if (m_sql[j] != quote) continue;
            if (at(j + 1) != quote) return j + 1;
            ++j;
        }
        return m_sql.size();
    }

    qsizetype untilEnd(qsizetype from, QStringView terminator, bool includeTerminator) const {
        const qsizetype found = m_sql.indexOf(terminator, from);
        if (found < 0) return m_sql.size();
        return includeTerminator ? found + terminator.size() : found;
    }

    // An exponent is consumed only when digits follow it. "1E" gives the number "1" followed by
    // the identifier "E", while "1E-3" stays whole.
    qsizetype numberEnd(qsizetype i) const {
        i = whileEnd(i, isAsciiDigit);
        if (at(i) == u'.') i = whileEnd(i + 1, isAsciiDigit);
        if (at(i) == u'e' || at(i) == u'E') {
            qsizetype exponent = i + 1;
            if (at(exponent) == u'+' || at(exponent) == u'-') ++exponent;
            if (isAsciiDigit(at(exponent))) i = whileEnd(exponent, isAsciiDigit);
        }
        return i;
    }

    const QString& m_sql;
};

}  // namespace

QList<SqlToken> SqlTokenizer::tokenize(const QString& sql) {
    return Lexer(sql).run();
}

namespace {

// The names, and whether the text may be kept: one that holds a password (SET ROLE ... IDENTIFIED BY) is not.
std::pair<QStringList, bool> tokenizedParameterNames(const QString& sql) {
    QStringList names;
    QSet<QString> seen;
    bool keepable = true;
    for (const SqlToken& token : SqlTokenizer::tokenize(sql)) {
        // The word IDENTIFIED anywhere in the statement marks its text as one that must not be
        // cached.
        if (token.isWord(u"IDENTIFIED")) keepable = false;
        if (token.kind != Kind::Parameter) continue;
        const QString name = token.parameterName();
        // The comparison ignores case. ":a ... :A" gives ["a"].
        if (!seen.contains(name.toUpper())) {
            seen.insert(name.toUpper());
            names.append(name);
        }
    }
    return {names, keepable};
}

}  // namespace

// Queries ask again for every statement they run and every record they apply: each text is tokenized once.
QStringList parameterNames(const QString& sql) {
    // The cache is shared by all threads, hence the mutex. When it reaches 256 texts it is emptied
    // whole rather than trimmed.
    constexpr qsizetype kCacheLimit = 256;
    static QMutex mutex;
    static QHash<QString, QStringList> cache;
    const QMutexLocker lock(&mutex);
    if (const auto cached = cache.constFind(sql); cached != cache.constEnd()) return *cached;
    auto [names, keepable] = tokenizedParameterNames(sql);
    // A text holding a password gets its names but is never stored.
    if (!keepable) return names;
    if (cache.size() >= kCacheLimit) cache.clear();
    return *cache.insert(sql, std::move(names));
}

qsizetype nextSignificant(const QList<SqlToken>& tokens, qsizetype from) {
    while (from < tokens.size() && !tokens[from].isSignificant()) ++from;
    return from;
}

QList<SqlToken> significantTokens(const QList<SqlToken>& tokens) {
    QList<SqlToken> significant;
    for (const SqlToken& token : tokens)
        if (token.isSignificant()) significant.append(token);
    return significant;
}

// Uses the depth that run() gave each token. The matching ')' is the next one at the same depth as
// the '(' at `open`.
qsizetype closingParenthesis(const QList<SqlToken>& tokens, qsizetype open) {
    for (qsizetype i = open + 1; i < tokens.size(); ++i)
        if (tokens[i].isPunctuation(u")") && tokens[i].depth == tokens[open].depth) return i;
    return -1;
}

bool readsAsOne(QChar last, QChar first) {
    // "x" beside "y" reads as "xy", and ":" beside "A" reads as the parameter ":A".
    return (isIdentifierPart(last) || last == u':') && isIdentifierPart(first);
}

QString quoted(QStringView text, QChar quote) {
    QString result;
    // Reserves space for the text and its two quotes, so a text with no quotes inside is built
    // without growing the buffer.
    result.reserve(text.size() + 2);
    result += quote;
    for (const QChar c : text) {
        result += c;
        if (c == quote) result += c;
    }
    return result += quote;
}

}  // namespace db
