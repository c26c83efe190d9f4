#pragma once

#include <QList>

#include "../SqlTokenizer.h"

namespace db::postgres {

// Oracle reads a subquery in a FROM clause without a name (SELECT * FROM (SELECT ...) WHERE ...); the
// server wants one. Every such subquery after FROM, JOIN or a comma of a FROM list gets a name of its own
// (nubra_subquery_1, _2, ...); one that has a name keeps it.
QList<SqlToken> withDerivedTableAliases(const QList<SqlToken>& tokens);

}  // namespace db::postgres
