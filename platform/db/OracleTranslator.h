#pragma once

#include <QList>
#include <QString>

#include "DbExport.h"
#include "SqlDialect.h"

namespace db {

// The refusal of a text holding more than one statement outside a block.
inline const QString kSeveralStatements =
    QStringLiteral("Mais de um comando SQL no mesmo texto; use um bloco BEGIN ... END.");

// The refusals of the two Oracle forms the dialect does not take (docs/architecture.md lists the rest).
inline const QString kRownumUnsupported =
    QStringLiteral("ROWNUM não é suportado; limite as linhas com uma subconsulta ordenada ou um filtro.");
inline const QString kOuterJoinOperatorUnsupported =
    QStringLiteral("A junção externa com (+) não é suportada; use LEFT JOIN.");

// Reads a statement of the ERP's dialect in one tokenizer pass that leaves string literals, comments and
// quoted identifiers alone, and writes it for a database through that database's dialect (SqlDialect.h):
// - dotted names (schema.table, schema.sequence.NEXTVAL, schema.package.routine with or without an argument
//   list) and the bare SYSDATE and USER, as the dialect names them;
// - parameters (:NAME, :1), as the dialect takes them;
// - DELETE without FROM to DELETE FROM;
// - SET ROLE role [IDENTIFIED BY password], as the dialect sets a role; a step that holds the password is
//   marked secret, so its SQL is never logged or shown;
// - ALTER SESSION SET NLS_DATE_LANGUAGE = language, as the dialect sets the session's language of month and
//   day names (DateLanguage.h); a language Oracle would not know is refused with its ORA-12705;
// - an anonymous block (BEGIN ... END;) to its statements, one step each: COMMIT a commit step, a statement
//   that only names a routine a call of it.
// What else a database reads otherwise (operators, functions) its dialect rewrites first.
// A plain statement loses its final ';'; a text of blanks and comments only gives no step at all.
// Throws DatabaseError for a block without END or with statements after it, for several statements
// outside a block (a driver would run only the first), for a malformed SET ROLE, for a date language the
// workstations do not speak, and for ROWNUM and the outer-join operator (+).
// Exported for the drivers, their tests and the translator's fuzzer: code of the system sends its dialect to
// a Query and never translates by itself.
class NUBRA_DB_EXPORT OracleTranslator {
public:
    static TranslatedSql translate(const QString& oracleSql, const SqlDialect& dialect);
};

}  // namespace db
