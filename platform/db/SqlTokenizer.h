#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "DbExport.h"

namespace db {

// One lexical piece of an SQL text in the ERP's dialect. Concatenating the texts of all tokens of a
// statement gives the statement back unchanged.
struct SqlToken {
    enum class Kind {
        Identifier,        // NUBRA_FRO, E, CODIGO_EMPRESA, SELECT (keywords are identifiers too)
        QuotedIdentifier,  // "USER", "Código" (quotes included, "" inside)
        StringLiteral,     // 'texto' (quotes included, '' inside)
        Number,            // 1, 0.99999, 1E-3
        Parameter,         // :NAME or :1 (colon included)
        Comment,           // -- up to the end of the line, or /* ... */
        Whitespace,
        Punctuation,  // ( ) , ; . and operators, multi-character ones (:= || <> <= >= !=) as one token
    };

    Kind kind = Kind::Punctuation;
    QString text;          // as written
    qsizetype offset = 0;  // position of the first character in the source
    int depth = 0;         // parentheses open around the token; '(' and its ')' are outside their group

    // Neither whitespace nor comment.
    bool isSignificant() const { return kind != Kind::Whitespace && kind != Kind::Comment; }
    // An unquoted identifier spelled as word, ignoring case.
    bool isWord(QStringView word) const {
        return kind == Kind::Identifier && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isPunctuation(QStringView symbol) const { return kind == Kind::Punctuation && text == symbol; }
    // The name of a parameter token, without its colon.
    QString parameterName() const { return text.mid(1); }
};

class NUBRA_DB_EXPORT SqlTokenizer {
public:
    // Splits sql into tokens that cover it without gaps. An unterminated literal, quoted identifier or
    // comment runs to the end of the text; the database reports the fault when the statement is run.
    static QList<SqlToken> tokenize(const QString& sql);
};

// The parameters of a statement (:NAME, :1) without their colon, in order of first appearance, each once
// (names compared ignoring case; the first spelling is kept). Literals, comments, quoted identifiers and
// the assignment := are not parameters.
NUBRA_DB_EXPORT QStringList parameterNames(const QString& sql);

// The first token at or after `from` that is neither whitespace nor a comment; tokens.size() when none is.
NUBRA_DB_EXPORT qsizetype nextSignificant(const QList<SqlToken>& tokens, qsizetype from);

// The tokens that are neither whitespace nor a comment, in order.
NUBRA_DB_EXPORT QList<SqlToken> significantTokens(const QList<SqlToken>& tokens);

// The ')' that closes the '(' at `open`, or -1 when the text ends first.
NUBRA_DB_EXPORT qsizetype closingParenthesis(const QList<SqlToken>& tokens, qsizetype open);

// Whether a text ending in `last` and one beginning with `first`, written side by side, read as one token:
// a name or a parameter that goes on, or a ':' that makes a parameter of the word after it. A rewrite that
// writes a word beside another puts a blank between them.
NUBRA_DB_EXPORT bool readsAsOne(QChar last, QChar first);

// `text` enclosed in `quote`, each quote inside doubled, in one pass over the text (a word of quotes
// megabytes long is quoted as fast as any other):
//   quoted(u"D'ÁGUA", u'\'') -> 'D''ÁGUA'      quoted(u"X\"Y", u'"') -> "X""Y"
NUBRA_DB_EXPORT QString quoted(QStringView text, QChar quote);

}  // namespace db
