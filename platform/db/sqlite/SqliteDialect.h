#pragma once

#include "../SqlDialect.h"
#include "SqliteExport.h"

namespace db::sqlite {

// The ERP's dialect as the embedded database runs it, with the driver's built-ins:
// - schema-qualified names (NUBRA_FRO.TABELA) to the quoted name of one table of the file
//   ("NUBRA_FRO.TABELA"), package and schema routines to calls of the function of that quoted name (with an
//   empty argument list when written without one); a procedure call in a block to a SELECT of it;
// - seq.NEXTVAL to ORA_NEXTVAL('seq'), spelled as written; SYSDATE and USER to ORA_SYSDATE() and ORA_USER();
// - SET ROLE role IDENTIFIED BY password to SELECT ORA_SET_ROLE('role', 'password') (NULL without a
//   password), a secret step;
// - || at the rank of + and - to ORA_CONCAT(a, b, c), where a null part is an empty text; a / b to
//   ORA_DIV(a, b), a decimal division; a text literal in arithmetic to TO_NUMBER('...')
//   (../OracleOperators.h);
// - TRIM(LEADING|TRAILING|BOTH c FROM s) to LTRIM, RTRIM or TRIM(s, c) (OracleTrim.h);
// - DATE 'yyyy-mm-dd' and TIMESTAMP 'yyyy-mm-dd hh24:mi:ss' to the TO_DATE of that text (DateLiterals.h);
// - ALTER SESSION SET NLS_DATE_LANGUAGE to SELECT ORA_SET_DATE_LANGUAGE('language'), which the
//   connection's TO_CHAR and TO_DATE read (OracleConversions.h).
// NVL, LPAD, SUBSTR, TO_DATE, DECODE, NVL2, TO_CHAR, TO_NUMBER, REPLACE, DUAL and date arithmetic need no
// rewriting: the driver provides them. Parameters keep their names, which SQLite binds by.
class NUBRA_DB_SQLITE_EXPORT SqliteDialect : public SqlDialect {
public:
    QList<SqlToken> rewriteExpressions(const QList<SqlToken>& tokens) const override;
    QString name(const QStringList& parts, bool followedByArguments) const override;
    QString procedureCall(const QStringList& parts, const QString& arguments) const override;
    TranslatedStep setRole(const QString& role, const std::optional<QString>& password) const override;
    TranslatedStep setDateLanguage(DateLanguage language) const override;
};

}  // namespace db::sqlite
