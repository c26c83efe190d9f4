#pragma once

#include <QList>
#include <QString>

#include "DbExport.h"

namespace db {

// The refusal of a text holding more than one statement outside a block.
inline const QString kSeveralStatements =
    QStringLiteral("Mais de um comando SQL no mesmo texto; use um bloco BEGIN ... END.");

// One step of a translated statement: SQL for SQLite, or the commit of the connection's work.
struct TranslatedStep {
    enum class Kind { Sql, Commit };
    Kind kind = Kind::Sql;
    QString sql;
    // The step carries a secret (the password of SET ROLE): the driver neither keeps nor shows its text.
    bool secret = false;
    bool operator==(const TranslatedStep&) const = default;
};

// A statement of the ERP's dialect turned into what SQLite runs. A plain statement is one Sql step;
// an anonymous block (BEGIN ... END;) is its statements in order, run as one unit by the driver.
struct TranslatedSql {
    bool isBlock = false;
    QList<TranslatedStep> steps;
};

// Translates, in one tokenizer pass that leaves string literals, comments and quoted identifiers alone:
// - schema-qualified names (NUBRA_FRO.TABELA) to the quoted name of one SQLite table ("NUBRA_FRO.TABELA");
// - schema.sequence.NEXTVAL (any sequence.NEXTVAL) to ORA_NEXTVAL('schema.sequence'), spelled as written;
// - package and schema routines (NUBRA.PKG_NUBRA.GET_EMPRESA, with or without an argument list) to calls of
//   the function of that quoted name; a procedure call statement in a block becomes a SELECT of it;
// - SYSDATE and USER to ORA_SYSDATE() and ORA_USER();
// - DELETE without FROM to DELETE FROM;
// - SET ROLE role IDENTIFIED BY password to SELECT ORA_SET_ROLE('role', 'password') (NULL without a
//   password); that step holds the password in clear, so its SQL is never logged or shown.
// - || at the rank of + and - to ORA_CONCAT(a, b, c), where a null part is an empty text; a / b to
//   ORA_DIV(a, b), a decimal division; a text literal in arithmetic to TO_NUMBER('...') (OracleOperators.h);
// - TRIM(LEADING|TRAILING|BOTH c FROM s) to LTRIM, RTRIM or TRIM(s, c) (OracleTrim.h).
// NVL, LPAD, SUBSTR, TO_DATE, DECODE, NVL2, TO_CHAR, TO_NUMBER, REPLACE, DUAL and date arithmetic need no
// rewriting: the driver provides them.
// A plain statement loses its final ';'; a text of blanks and comments only gives no step at all.
// Throws DatabaseError for a block without END or with statements after it, for several statements
// outside a block (SQLite would run only the first) and for a malformed SET ROLE.
// Exported for the driver's tests and the translator's fuzzer only: code of the system sends its dialect to
// a Query and never translates by itself.
class NUBRA_DB_EXPORT OracleTranslator {
public:
    static TranslatedSql translate(const QString& oracleSql);
};

}  // namespace db
