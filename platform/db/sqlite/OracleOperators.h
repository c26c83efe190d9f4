#pragma once

#include <QList>

#include "../SqlTokenizer.h"

namespace db::sqlite {

// The ERP's database reads the arithmetic and || operators otherwise than SQLite, so the expressions that
// differ are rewritten into calls the driver provides:
// - || ranks with + and - (SQLite binds it above every other operator): 'a' || 10/4 is 'a' || (10/4), and
//   1 + 2 || 3 is (1 + 2) || 3. Each chain of ||, left to right, becomes ORA_CONCAT(a, b, ...), where a null
//   part is an empty text ('semext' || '.' || NULL is 'semext.').
// - a / b is a decimal division that refuses a zero divisor: ORA_DIV(a, b) (SQLite divides integers as
//   integers and gives null for a zero divisor).
// - a text literal in +, - or * is read as a number, or refuses the statement: TO_NUMBER('x').
// The grammar read is Oracle's: sum := term (('+' | '-' | '||') term)*, term := factor (('*' | '/')
// factor)*, factor := ('+' | '-')* operand, where an operand is a literal, a parameter, a possibly
// qualified name, a function call, a parenthesised expression or a CASE ... END. Expressions without those
// operators come back exactly as written; one whose operand cannot be told is left as written. Tokens
// inside literals, comments and quoted identifiers are never touched. The depths of the tokens returned
// are those of the source, not recomputed for the calls added.
QList<SqlToken> rewriteOperators(const QList<SqlToken>& tokens);

}  // namespace db::sqlite
