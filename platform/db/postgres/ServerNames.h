#pragma once

#include <QList>

#include "../SqlTokenizer.h"

namespace db::postgres {

// Oracle folds unquoted names to capitals and the server to small letters, so a name quoted in capitals
// ("NOME", "USER") is Oracle's column NOME but no column on the server: such names are written in small
// letters, still quoted. A quoted name with small letters or other characters ("Código") is the statement's
// own and stays as written.
// Oracle's row identifier ROWID is the server's ctid (PostgresDialect::name); a select list's ROWID keeps
// the name ROWID.
QList<SqlToken> withServerCaseNames(const QList<SqlToken>& tokens);

}  // namespace db::postgres
