#pragma once

#include <QList>

#include "SqlTokenizer.h"

namespace db {

// The ERP's database takes a null part of the || operator for an empty text ('semext' || '.' || NULL is
// 'semext.'); SQLite's || gives null. Every chain of operands joined by || becomes ORA_CONCAT(a, b, ...),
// which the driver provides with the ERP's meaning. An operand is what SQLite would bind to || (which ranks
// above every other binary operator): a literal, a parameter, a possibly qualified name, a function call,
// a parenthesised expression or a CASE ... END. A chain whose operand cannot be told is left as written.
// Tokens inside literals, comments and quoted identifiers are never touched. The depths of the tokens
// returned are those of the source, not recomputed for the calls added.
QList<SqlToken> rewriteConcatenation(const QList<SqlToken>& tokens);

}  // namespace db
