#pragma once

#include "../SqlDialect.h"
#include "PostgresExport.h"

namespace db::postgres {

// The ERP's dialect as a PostgreSQL server with orafce runs it. The ERP's schemas are the server's schemas
// and each package is a schema of its own, so:
// - schema.table and schema.function stay as written (the server folds their case as Oracle does);
// - schema.package.routine drops the owner's schema: package.routine, with an empty argument list when
//   written without one; a procedure call in a block is a SELECT of it;
// - seq.NEXTVAL to nextval('seq'); SYSDATE to orafce's oracle.sysdate() (the database's orafce.timezone
//   is the server's time zone); USER to the session's user in capitals, as Oracle names users;
// - :NAME and :1 to $1, $2, ... in order of first appearance, a name repeated (whatever its case) being the
//   same parameter;
// - a subquery in FROM without a name gets one (DerivedTableAliases.h);
// - a name quoted in capitals is written in small letters, as the server folds names, and ROWID is the
//   server's row identifier ctid (ServerNames.h);
// - SET ROLE role [IDENTIFIED BY password] to SET ROLE "role": the workstation's users are granted the
//   application role, no password travels.
// - ALTER SESSION SET NLS_DATE_LANGUAGE to SET oracle_answers.nls_date_language = 'language', the setting
//   the server's functions of Oracle's answers read (oracle_answers.sql); like any SET, a transaction rolled
//   back takes it back;
// - where the server with orafce answers otherwise than Oracle: '' to NULL, NVL to COALESCE, TO_CHAR(x),
//   CONCAT and DECODE (OracleCalls.h); || at Oracle's rank to oracle_answers.concat over the parts written as
//   Oracle writes them, a / b to a decimal division, a text literal in arithmetic to CAST('x' AS NUMERIC)
//   (../OracleOperators.h). Columns and parameters are never wrapped where no such form holds them.
// orafce provides DUAL, DECODE's and NVL's relatives, TO_CHAR with a mask, TO_DATE, SUBSTR, INSTR, LPAD,
// TRUNC and date arithmetic.
class NUBRA_DB_POSTGRES_EXPORT PostgresDialect : public SqlDialect {
public:
    QList<SqlToken> rewriteExpressions(const QList<SqlToken>& tokens) const override;
    QString name(const QStringList& parts, bool followedByArguments) const override;
    QString parameter(const QString& name, QStringList& numbered) const override;
    QString procedureCall(const QStringList& parts, const QString& arguments) const override;
    TranslatedStep setRole(const QString& role, const std::optional<QString>& password) const override;
    TranslatedStep setDateLanguage(DateLanguage language) const override;
};

}  // namespace db::postgres
