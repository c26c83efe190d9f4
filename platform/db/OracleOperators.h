#pragma once

#include <QList>
#include <QString>

#include "DbExport.h"
#include "SqlTokenizer.h"

namespace db {

// How a database writes the ERP's operators where it would read them otherwise (each dialect has one):
// a chain of ||, a division, a text literal read as a number.
class NUBRA_DB_EXPORT OperatorSpelling {
public:
    virtual ~OperatorSpelling() = default;
    // a || b || c, its parts left to right; a null part is an empty text.
    virtual QList<SqlToken> concatenation(const QList<QList<SqlToken>>& parts) const = 0;
    // dividend / divisor as a decimal quotient that refuses a zero divisor.
    virtual QList<SqlToken> division(const QList<SqlToken>& dividend,
                                     const QList<SqlToken>& divisor) const = 0;
    // A text literal that +, -, * or / reads as a number (or refuses the statement).
    virtual QList<SqlToken> textAsNumber(const QList<SqlToken>& literal) const = 0;
};

// The ERP's database reads the arithmetic and || operators otherwise than the drivers' databases, so the
// expressions that differ are rewritten as the dialect spells them:
// - || ranks with + and - (SQLite binds it above every other operator, PostgreSQL below + and -):
//   'a' || 10/4 is 'a' || (10/4), and 1 + 2 || 3 is (1 + 2) || 3. Each chain of ||, left to right, is one
//   concatenation of its parts.
// - a / b is a decimal division that refuses a zero divisor (both databases divide integers as integers).
// - a text literal in +, -, * or / is read as a number, or refuses the statement.
// The grammar read is Oracle's: sum := term (('+' | '-' | '||') term)*, term := factor (('*' | '/')
// factor)*, factor := ('+' | '-')* operand, where an operand is a literal, a parameter, a possibly
// qualified name, a function call, a parenthesised expression or a CASE ... END. Expressions without those
// operators come back exactly as written; one whose operand cannot be told is left as written. Tokens
// inside literals, comments and quoted identifiers are never touched. The depths of the tokens returned
// are those of the source, not recomputed for the calls added.
NUBRA_DB_EXPORT QList<SqlToken> rewriteOperators(const QList<SqlToken>& tokens,
                                                 const OperatorSpelling& spelling);

// The tokens of a call of `function` with its arguments, as a spelling writes it.
NUBRA_DB_EXPORT QList<SqlToken> callTokens(const QString& function, const QList<QList<SqlToken>>& arguments);

}  // namespace db
