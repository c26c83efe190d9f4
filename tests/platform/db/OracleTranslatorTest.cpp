/*
 * Checks that OracleTranslator::translate turns Oracle statements and anonymous blocks into steps
 * that the SQLite and PostgreSQL dialects can run, comparing each translation as a list of step
 * texts. Tables of cases pair an Oracle input with the texts expected from it, and each test loops
 * over its table under SCOPED_TRACE so that a failure names the input. The helper translated fixes
 * the SQLite dialect, and rendered flattens steps into strings with a commit shown as a marker.
 * The server table also checks the parameter names each step binds, and malformed or refused input
 * must throw DatabaseError, the refused forms with a fixed message on both dialects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleTranslator.h"
#include "platform/db/postgres/PostgresDialect.h"
#include "platform/db/sqlite/SqliteDialect.h"

namespace {

using db::OracleTranslator;
using db::TranslatedSql;
using db::TranslatedStep;

// Every test that names no dialect translates through this one SqliteDialect. The function-local
// static is built on the first call and is shared by all later ones, which is fine as long as
// translate only reads the dialect it is given by const reference.
TranslatedSql translated(const QString& oracleSql) {
    static const db::sqlite::SqliteDialect sqlite;
    return OracleTranslator::translate(oracleSql, sqlite);
}

// Steps as text, a commit as "<commit>", so a mismatch shows the whole translation.
std::vector<std::string> rendered(const TranslatedSql& translation) {
    // Builds the list in step order, so a statement split into the wrong number of steps shows up
    // as a length mismatch next to the whole text.
    std::vector<std::string> steps;
    for (const TranslatedStep& step : translation.steps) {
        // For a commit step only its kind is compared, so whatever text such a step carries never
        // affects the expected lists.
        steps.push_back(step.kind == TranslatedStep::Kind::Commit ? "<commit>" : step.sql.toStdString());
    }
    return steps;
}

// One Oracle input and the SQLite step texts expected from it. An empty vector means the input
// yields no steps at all, as the lone comment case does.
struct Case {
    const char* oracle;
    // Held as std::string rather than QString so that gtest prints a mismatching vector readably.
    std::vector<std::string> sqlite;
};

// Every statement form the library sends, as its screens and routines write it.
const std::vector<Case> kStatements = {
    {"SELECT LOGOTIPO FROM NUBRA_FIS.EMPRESA\r\n"
     " WHERE CODIGO_EMPRESA = NUBRA.PKG_NUBRA.GET_EMPRESA",
     {"SELECT LOGOTIPO FROM \"NUBRA_FIS.EMPRESA\"\r\n"
      " WHERE CODIGO_EMPRESA = \"NUBRA.PKG_NUBRA.GET_EMPRESA\"()"}},
    {"select user \"USER\" from dual", {"select ORA_USER() \"USER\" from dual"}},
    {"select NUBRA.PKG_NUBRA.Get_Empresa EMPRESA from dual",
     {"select \"NUBRA.PKG_NUBRA.Get_Empresa\"() EMPRESA from dual"}},
    {"SELECT SYSDATE \"Data\" FROM DUAL", {"SELECT ORA_SYSDATE() \"Data\" FROM DUAL"}},
    {"select RAZAO_SOCIAL NOME from NUBRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
     {"select RAZAO_SOCIAL NOME from \"NUBRA_FIS.EMPRESA\" WHERE Codigo_Empresa=:empresa"}},
    {"SELECT NOME FROM NUBRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :1\nAND SITUACAO = 'D'",
     {"SELECT NOME FROM \"NUBRA_MAT.MATERIAL\" WHERE CODIGO_MATERIAL = :1\nAND SITUACAO = 'D'"}},
    {"SELECT NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA.NEXTVAL SEQUENCIAL FROM DUAL",
     {"SELECT ORA_NEXTVAL('NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA') SEQUENCIAL FROM DUAL"}},
    {"select nubra_fro.sq_parametro_epta.nextval id from dual",
     {"select ORA_NEXTVAL('nubra_fro.sq_parametro_epta') id from dual"}},
    {"select * from nubra.nubra_session where name like '*BDE*%' order by n_value",
     {"select * from \"nubra.nubra_session\" where name like '*BDE*%' order by n_value"}},
    {"delete nubra.nubra_session where name like '*BDE*%'",
     {"delete FROM \"nubra.nubra_session\" where name like '*BDE*%'"}},
    {"SELECT NVL(nubra.pkg_nubra.get_NO_INSERT,0) NO_INSERT, "
     "NVL(nubra.pkg_nubra.get_NO_UPDATE,0) NO_UPDATE from DUAL",
     {"SELECT NVL(\"nubra.pkg_nubra.get_NO_INSERT\"(),0) NO_INSERT, "
      "NVL(\"nubra.pkg_nubra.get_NO_UPDATE\"(),0) NO_UPDATE from DUAL"}},
    {"select nubra.pkg_erro.mensagem_erro(:1) mensagem from dual",
     {"select \"nubra.pkg_erro.mensagem_erro\"(:1) mensagem from dual"}},
    {"select i.*, substr(i.descricao_erro, 1, 250) descricao\n"
     "from nubra_fis.inconsistencia_contabilizacao i\n"
     "order by i.data, i.especie",
     {"select i.*, substr(i.descricao_erro, 1, 250) descricao\n"
      "from \"nubra_fis.inconsistencia_contabilizacao\" i\n"
      "order by i.data, i.especie"}},
    // list with markers, date arithmetic and aliases that are not schemas
    {"SELECT IDE.ID_IMPORTACAO_DADOS_EPTA, E.CODIGO_EMPRESA\nFROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA IDE\n"
     "LEFT JOIN NUBRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = IDE.CODIGO_EMPRESA\n/* Clausula WHERE */\n"
     "WHERE IDE.DATA_IMPORTACAO BETWEEN :DATA_INICIAL AND :DATA_FINAL + 0.99999\n/* Clausula ORDER BY */\n"
     "ORDER BY IDE.DATA_IMPORTACAO DESC",
     {"SELECT IDE.ID_IMPORTACAO_DADOS_EPTA, E.CODIGO_EMPRESA\nFROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA\" IDE\n"
      "LEFT JOIN \"NUBRA_FIS.EMPRESA\" E ON E.CODIGO_EMPRESA = IDE.CODIGO_EMPRESA\n/* Clausula WHERE */\n"
      "WHERE IDE.DATA_IMPORTACAO BETWEEN :DATA_INICIAL AND :DATA_FINAL + 0.99999\n/* Clausula ORDER BY */\n"
      "ORDER BY IDE.DATA_IMPORTACAO DESC"}},
    {"SELECT (SELECT MAX(E.NOME) FROM NUBRA_VEN.ENTIDADE E\n"
     "         WHERE LPAD(E.CPF_CNPJ, 14, '0') = I.CPF) NOME\n"
     "FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM I WHERE I.ID_IMPORTACAO_DADOS_EPTA = :ID",
     {"SELECT (SELECT MAX(E.NOME) FROM \"NUBRA_VEN.ENTIDADE\" E\n"
      "         WHERE LPAD(E.CPF_CNPJ, 14, '0') = I.CPF) NOME\n"
      "FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" I WHERE I.ID_IMPORTACAO_DADOS_EPTA = :ID"}},
    {"INSERT INTO NUBRA_FRO.PARAMETRO_EPTA (ID_PARAMETRO_EPTA, CAMINHO_ARQUIVO_EPTA)\n"
     "VALUES (:ID_PARAMETRO_EPTA, :CAMINHO_ARQUIVO_EPTA)",
     {"INSERT INTO \"NUBRA_FRO.PARAMETRO_EPTA\" (ID_PARAMETRO_EPTA, CAMINHO_ARQUIVO_EPTA)\n"
      "VALUES (:ID_PARAMETRO_EPTA, :CAMINHO_ARQUIVO_EPTA)"}},
    {"UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA SET ARQUIVO_IMPORTADO = :ARQUIVO\n"
     "WHERE ID_IMPORTACAO_DADOS_EPTA = :OLD_ID_IMPORTACAO_DADOS_EPTA;\n",
     {"UPDATE \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA\" SET ARQUIVO_IMPORTADO = :ARQUIVO\n"
      "WHERE ID_IMPORTACAO_DADOS_EPTA = :OLD_ID_IMPORTACAO_DADOS_EPTA\n"}},
    // search dialog: literals, comments and quoted names are left alone
    {"SELECT * FROM (\n"
     "SELECT CODIGO_MATERIAL \"Código\", NOME \"USER\" FROM NUBRA_MAT.MATERIAL -- nubra_mat.x user\n"
     ")\n"
     "/* Clausula WHERE NUBRA_FRO.X SYSDATE */\n"
     "WHERE Upper(\"USER\") LIKE '%NUBRA_FRO.X sysdate USER%' \n"
     "/* Clausula ORDER BY */\n"
     "ORDER BY \"Código\"",
     {"SELECT * FROM (\n"
      "SELECT CODIGO_MATERIAL \"Código\", NOME \"USER\" FROM \"NUBRA_MAT.MATERIAL\" -- nubra_mat.x user\n"
      ")\n"
      "/* Clausula WHERE NUBRA_FRO.X SYSDATE */\n"
      "WHERE Upper(\"USER\") LIKE '%NUBRA_FRO.X sysdate USER%' \n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY \"Código\""}},
    {"WHERE  \"DATA\" = TO_DATE('01/02/2024', 'DD-MM-YYYY') AND \"SITUACAO\" = 'it''s NUBRA.X'",
     {"WHERE  \"DATA\" = TO_DATE('01/02/2024', 'DD-MM-YYYY') AND \"SITUACAO\" = 'it''s NUBRA.X'"}},
    // USER and SYSDATE only as words of their own; NUBRA only as a whole schema name
    {"SELECT T.USER, USER_NAME, SYSDATE_X, NUBRAX.T, XNUBRA_FRO.T FROM T",
     {"SELECT T.USER, USER_NAME, SYSDATE_X, NUBRAX.T, XNUBRA_FRO.T FROM T"}},
    {"SELECT NUBRA_FIS.CALCULA(1), NUBRA_FIS.PKG.F (USER) FROM DUAL",
     {"SELECT \"NUBRA_FIS.CALCULA\"(1), \"NUBRA_FIS.PKG.F\" (ORA_USER()) FROM DUAL"}},
    {"SET ROLE NUBRA_USER IDENTIFIED BY 9ABCDEF", {"SELECT ORA_SET_ROLE('NUBRA_USER', '9ABCDEF')"}},
    {"set role nubra_user identified by \"it's \"\"x\"\"\";",
     {"SELECT ORA_SET_ROLE('nubra_user', 'it''s \"x\"')"}},
    {"SET ROLE NUBRA_USER", {"SELECT ORA_SET_ROLE('NUBRA_USER', NULL)"}},
    {"/* inserido para permitir inserir */", {}},
    // || becomes one call per chain, whatever its operands; a null part is an empty text there
    {"SELECT NOME_ARQUIVO || '.' || EXTENSAO_ARQUIVO NOME_ARQUIVO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA",
     {"SELECT ORA_CONCAT(NOME_ARQUIVO, '.', EXTENSAO_ARQUIVO) NOME_ARQUIVO FROM "
      "\"NUBRA_FRO.IMPORTACAO_DADOS_EPTA\""}},
    {"SELECT E.CODIGO_EMPRESA||'-'||E.RAZAO_SOCIAL EMPRESA FROM NUBRA_FIS.EMPRESA E",
     {"SELECT ORA_CONCAT(E.CODIGO_EMPRESA, '-', E.RAZAO_SOCIAL) EMPRESA FROM \"NUBRA_FIS.EMPRESA\" E"}},
    {"SELECT NVL(:A || 'x', 'y') || (SELECT 1 || 2 FROM DUAL), NUBRA.PKG.F(1) || CASE WHEN 1 = 1 THEN 'a' "
     "END",
     {"SELECT ORA_CONCAT(NVL(ORA_CONCAT(:A, 'x'), 'y'), (SELECT ORA_CONCAT(1, 2) FROM DUAL)), "
      "ORA_CONCAT(\"NUBRA.PKG.F\"(1), CASE WHEN 1 = 1 THEN 'a' END)"}},
    {"SELECT 'a||b', \"X||Y\" FROM T -- c || d", {"SELECT 'a||b', \"X||Y\" FROM T -- c || d"}},
    {"SELECT || 'a' FROM T", {"SELECT || 'a' FROM T"}},
    // || ranks with + and -, over whole products; / divides as decimals; text in arithmetic is a number
    {"SELECT 'a' || 10/4, 1 + 2 || 3 FROM DUAL",
     {"SELECT ORA_CONCAT('a', ORA_DIV(10, 4)), ORA_CONCAT(1 + 2, 3) FROM DUAL"}},
    {"SELECT 1e3 || -0.5, A * B / -C FROM T", {"SELECT ORA_CONCAT(1e3, -0.5), ORA_DIV(A * B, -C) FROM T"}},
    {"SELECT NVL(X, 0)/(Y - 1) FROM T WHERE Z = '5' * 2",
     {"SELECT ORA_DIV(NVL(X, 0), (Y - 1)) FROM T WHERE Z = TO_NUMBER('5') * 2"}},
    {"SELECT TRIM(LEADING '0' FROM CODIGO), TRIM(BOTH FROM ' x '), TRIM('-' FROM TRIM(TRAILING 'a' FROM N)) "
     "FROM T",
     {"SELECT LTRIM(CODIGO, '0'), TRIM(' x ', ' '), TRIM(RTRIM(N, 'a'), '-') FROM T"}},
    // a stray ':' before a rewritten expression stays apart from it, never a parameter named after a call
    {"SELECT :'a' || 'b' FROM DUAL", {"SELECT : ORA_CONCAT('a', 'b') FROM DUAL"}},
    {"SELECT :A:B/2 FROM DUAL", {"SELECT :A ORA_DIV(:B, 2) FROM DUAL"}},
    // the file has one writer at a time: a row lock's clause goes, whatever its form
    {"SELECT SITUACAO FROM NUBRA_FRO.T\nWHERE ID = :ID\nFOR UPDATE",
     {"SELECT SITUACAO FROM \"NUBRA_FRO.T\"\nWHERE ID = :ID\n"}},
    {"SELECT A FROM T FOR UPDATE OF T.A, \"B\" NOWAIT", {"SELECT A FROM T "}},
    {"SELECT A FROM T FOR UPDATE WAIT 5", {"SELECT A FROM T "}},
    {"SELECT A FROM T FOR UPDATE SKIP LOCKED", {"SELECT A FROM T "}},
    {"SELECT A \"FOR\", 'FOR UPDATE' FROM T", {"SELECT A \"FOR\", 'FOR UPDATE' FROM T"}},
    // the session's language of names, whichever of Oracle's names for it; date literals as TO_DATE
    {"ALTER SESSION SET NLS_DATE_LANGUAGE = 'BRAZILIAN PORTUGUESE'",
     {"SELECT ORA_SET_DATE_LANGUAGE('BRAZILIAN PORTUGUESE')"}},
    {"alter session set nls_date_language = spanish;", {"SELECT ORA_SET_DATE_LANGUAGE('SPANISH')"}},
    {"ALTER SESSION SET NLS_DATE_LANGUAGE = \"ENGLISH\"", {"SELECT ORA_SET_DATE_LANGUAGE('AMERICAN')"}},
    {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/RR'", {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/RR'"}},
    {"SELECT DATE '2026-12-17', TIMESTAMP  '2026-12-17 13:05:09', DATA_DATE FROM T WHERE DATE = 'x'",
     {"SELECT TO_DATE('2026-12-17', 'YYYY-MM-DD'), TO_DATE('2026-12-17 13:05:09', 'YYYY-MM-DD HH24:MI:SS'), "
      "DATA_DATE FROM T WHERE DATE = 'x'"}},
};

// Every entry must come out as a plain statement and never as a block. This includes the
// comment-only input, whose step list is empty, and SET ROLE and ALTER SESSION, which become
// single SELECT calls.
TEST(OracleTranslator, TranslatesEveryStatementForm) {
    for (const Case& c : kStatements) {
        // One test covers many inputs, so the trace attaches the Oracle text to any failure inside
        // the loop body.
        SCOPED_TRACE(c.oracle);
        const TranslatedSql translation = translated(QString::fromUtf8(c.oracle));
        EXPECT_FALSE(translation.isBlock);
        // Comparing the whole vector checks the text and the step count together. For example, the
        // UPDATE ending in ';' followed by a newline must give one step that keeps the newline and
        // drops the ';', not a second empty step.
        EXPECT_EQ(rendered(translation), c.sqlite);
    }
}

// Anonymous blocks become their statements in order; procedure calls become SELECTs of the routine.
const std::vector<Case> kBlocks = {
    {"BEGIN NUBRA.SET_NLS_PARAMETERS; END;", {"SELECT \"NUBRA.SET_NLS_PARAMETERS\"()"}},
    {"BEGIN NUBRA.PKG_NUBRA.SET_EMPRESA(:empresa); END;",
     {"SELECT \"NUBRA.PKG_NUBRA.SET_EMPRESA\"(:empresa)"}},
    {"BEGIN  NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
     {"SELECT \"NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia\"()"}},
    {"BEGIN  NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
     "DELETE NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
     {"SELECT \"NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia\"()",
      "DELETE FROM \"NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO\""}},
    {"begin\n"
     "  NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO(:ID_IMPORTACAO_DADOS_EPTA);\n"
     "  commit ;\n"
     "end ;",
     {"SELECT \"NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO\"(:ID_IMPORTACAO_DADOS_EPTA)",
      "<commit>"}},
    {"BEGIN\n"
     "  DELETE FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\n"
     "   WHERE ID_IMPORTACAO_DADOS_EPTA = :ID;\n"
     "END;\n",
     {"DELETE FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\"\n   WHERE ID_IMPORTACAO_DADOS_EPTA = :ID"}},
    // ';' and END inside literals, comments and expressions do not split or end the block
    {"Begin /* x; END; */ UPDATE NUBRA_FRO.T SET A = 'a;END;', B = CASE WHEN C = 1 THEN SYSDATE END; "
     "NUBRA.PKG.P(NVL(:A, 0), USER, 'b;c'); End;",
     {"/* x; END; */ UPDATE \"NUBRA_FRO.T\" SET A = 'a;END;', B = CASE WHEN C = 1 THEN ORA_SYSDATE() END",
      "SELECT \"NUBRA.PKG.P\"(NVL(:A, 0), ORA_USER(), 'b;c')"}},
};

// A block is BEGIN ... END with statements separated by ';', in any letter case and with any
// spacing. Each statement becomes one step in order, and a bare routine call becomes a SELECT of
// the quoted routine name, with () added when it had no arguments. A commit becomes a Commit step
// rather than text.
TEST(OracleTranslator, SplitsBlocksIntoSteps) {
    for (const Case& c : kBlocks) {
        SCOPED_TRACE(c.oracle);
        const TranslatedSql translation = translated(QString::fromUtf8(c.oracle));
        // The isBlock flag separates these from the statement table, where the same routine call
        // written without BEGIN/END is an expression rather than a step.
        EXPECT_TRUE(translation.isBlock);
        // The last case shows that ';' or END inside a comment, a literal or a CASE expression
        // splits nothing. The leading comment stays attached to the first statement's text.
        EXPECT_EQ(rendered(translation), c.sqlite);
    }
}

// Each input, if passed on as written, would run only part of what it says or something else. An
// unterminated block, text after END, two statements outside a block, SET ROLE without a role or
// with a dangling or unknown clause, and a date language that is unknown or given as a bind marker
// must all throw.
TEST(OracleTranslator, RejectsWhatSqliteWouldMisread) {
    const char* const malformed[] = {
        "BEGIN NUBRA.SET_NLS_PARAMETERS;",                // no END: the text was cut short
        "BEGIN NUBRA.SET_NLS_PARAMETERS; END; DELETE X",  // statement after the block
        "DELETE NUBRA_FRO.T; DELETE NUBRA_FRO.U",         // SQLite would run only the first
        "SET ROLE",
        "SET ROLE NUBRA_USER IDENTIFIED BY",
        "SET ROLE NUBRA_USER PASSWORD",
        "ALTER SESSION SET NLS_DATE_LANGUAGE = KLINGON",  // ORA-12705: no such language
        "ALTER SESSION SET NLS_DATE_LANGUAGE = :LANGUAGE",
    };
    // Only the SQLite dialect is exercised here, through translated, so these inputs prove nothing
    // about the PostgreSQL dialect.
    for (const char* sql : malformed) {
        SCOPED_TRACE(sql);
        // EXPECT_THROW fails both when nothing is thrown and when something other than
        // DatabaseError is thrown.
        EXPECT_THROW(translated(QString::fromUtf8(sql)), db::DatabaseError);
    }
}

// Oracle forms that neither backend takes are refused by name on both, inside a block too; the same words in
// a literal, a quoted name or a longer name are no such form.
TEST(OracleTranslator, RefusesTheOracleFormsNoBackendTakes) {
    // The expected refusal is a reference to the library's message constant, so the check holds
    // whatever text that constant carries and follows it if it changes.
    const struct {
        const char* sql;
        const QString& refusal;
    } refused[] = {
        {"SELECT * FROM NUBRA_FRO.T WHERE ROWNUM <= 10", db::kRownumUnsupported},
        {"BEGIN DELETE NUBRA_FRO.T WHERE rownum = 1; END;", db::kRownumUnsupported},
        {"SELECT * FROM A, B WHERE A.ID = B.ID(+)", db::kOuterJoinOperatorUnsupported},
        {"SELECT * FROM A, B WHERE A.ID = B.ID ( + )", db::kOuterJoinOperatorUnsupported},
    };
    // Every refused form is tried on both dialects and must give the same message, including
    // ROWNUM inside a block and the (+) marker written with inner spaces.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.sql);
        // Built once and shared by all cases of the loop, like the dialect in translated.
        static const db::sqlite::SqliteDialect file;
        static const db::postgres::PostgresDialect server;
        const std::initializer_list<const db::SqlDialect*> dialects{&file, &server};
        for (const db::SqlDialect* dialect : dialects) {
            // If translate returns, ADD_FAILURE records it and the loop moves on to the next
            // dialect. An exception of any type other than DatabaseError is not caught here and
            // fails the whole test.
            try {
                db::OracleTranslator::translate(QString::fromUtf8(c.sql), *dialect);
                ADD_FAILURE() << "translated";
            } catch (const db::DatabaseError& error) {
                // Compares the message only, so the refusal must say which form was refused, not
                // just that translation failed.
                EXPECT_EQ(error.message(), c.refusal);
            }
        }
    }
    // The same words inside a literal, a quoted name, a longer identifier, or a parenthesised
    // unary plus must pass. A refusal is expected only for the bare ROWNUM word and the (+) marker
    // outside literals and quotes.
    for (const char* sql :
         {"SELECT 'ROWNUM (+)' FROM DUAL", "SELECT \"ROWNUM\", ROWNUM_X FROM T", "SELECT (+1) FROM DUAL"})
        EXPECT_NO_THROW(translated(QString::fromUtf8(sql))) << sql;
}

}  // namespace

// Only the SET ROLE form is marked secret, because its SQLite translation carries the password as
// a literal argument of ORA_SET_ROLE. An ordinary SELECT of USER is not marked.
TEST(OracleTranslator, MarksOnlyTheRoleStatementAsCarryingASecret) {
    // first() needs a non-empty step list, and each of these two inputs yields exactly one step.
    EXPECT_TRUE(translated(QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY ABC1")).steps.first().secret);
    EXPECT_FALSE(translated(QStringLiteral("SELECT USER FROM DUAL")).steps.first().secret);
}

namespace {

// The same dialect written for the PostgreSQL server: its own schemas and sequences, one schema per package,
// orafce's SYSDATE, numbered parameters.
struct ServerCase {
    // The Oracle input, fed to the PostgreSQL dialect instead of the SQLite one.
    const char* oracle;
    // Expected server texts: schemas stay real schemas, a three-part routine name loses its first
    // part, capital quoted names fold to lower case, and functions whose answers differ go through
    // oracle_answers.
    std::vector<std::string> server;
    // Names in the order of their $n numbers, each listed once under the spelling first met. In
    // the UPDATE case :ID and :id share $2, so names match without regard to case, a repeat reuses
    // its number, and ':X' in a literal is no parameter.
    QStringList parameters;
};

// Each of these inputs must give exactly one step. The cases also show that DECODE becomes CASE
// with its first argument cast to text unless the compared values are numbers, that '' becomes
// NULL, and that an unnamed subquery in FROM gets an alias numbered from 1 in order of appearance.
const std::vector<ServerCase> kServerStatements = {
    {"SELECT LOGOTIPO FROM NUBRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = NUBRA.PKG_NUBRA.GET_EMPRESA",
     {"SELECT LOGOTIPO FROM NUBRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = PKG_NUBRA.GET_EMPRESA()"},
     {}},
    {"select user \"USER\", SYSDATE from dual",
     {"select UPPER(SESSION_USER) \"user\", oracle.sysdate() from dual"},
     {}},
    {"SELECT NUBRA_FRO.SQ_PARAMETRO_EPTA.NEXTVAL FROM DUAL",
     {"SELECT nextval('NUBRA_FRO.SQ_PARAMETRO_EPTA') FROM DUAL"},
     {}},
    {"UPDATE NUBRA_FRO.T SET A = :Valor, B = :ID WHERE ID = :id AND C = ':X'",
     {"UPDATE NUBRA_FRO.T SET A = $1, B = $2 WHERE ID = $2 AND C = ':X'"},
     {"Valor", "ID"}},
    {"DELETE NUBRA_FRO.T WHERE ID = :1", {"DELETE FROM NUBRA_FRO.T WHERE ID = $1"}, {"1"}},
    {"SET ROLE NUBRA_USER IDENTIFIED BY \"segredo\"", {"SET ROLE \"nubra_user\""}, {}},
    // Where the server with orafce answers otherwise than Oracle; columns and parameters elsewhere untouched.
    {"SELECT 'a' || 10/4, NVL(X, 0) FROM DUAL",
     {"SELECT oracle_answers.concat('a', oracle_answers.to_char(10 / CAST(4 AS NUMERIC))), COALESCE(X, 0) "
      "FROM "
      "DUAL"},
     {}},
    {"SELECT A || NULL || :P, B / 2.5, '3' * C FROM T WHERE D = :P",
     {"SELECT oracle_answers.concat(oracle_answers.to_char(A), NULL, oracle_answers.to_char($1)), B / 2.5, "
      "CAST('3' AS NUMERIC) * C FROM T WHERE D = $1"},
     {"P"}},
    {"SELECT LENGTH(''), TO_CHAR(N), TO_CHAR(N, 'FM90.00'), CONCAT(A, 'b') FROM T",
     {"SELECT LENGTH(NULL), oracle_answers.to_char(N), oracle_answers.to_char(N, 'FM90.00'), "
      "(oracle_answers.concat(oracle_answers.to_char(A), 'b')) FROM T"},
     {}},
    {"SELECT REPLACE(PLACA, ' ', ''), REPLACE(PLACA, ' '), REPLACE(A, '-', '.'), REPLACE(A, :B) FROM T",
     {"SELECT REPLACE(PLACA, ' ', ''), REPLACE(PLACA, ' ', ''), REPLACE(A, '-', '.'), "
      "oracle_answers.replace(A, $1, NULL) FROM T"},
     {"B"}},
    {"SELECT DECODE(A, '01', 'um', NULL, 'nulo', :B, 'b', 'outro'), DECODE(S, 1, 'um') FROM T",
     {"SELECT CASE WHEN CAST(A AS TEXT) = '01' THEN 'um' WHEN CAST(A AS TEXT) IS NULL THEN 'nulo' "
      "WHEN CAST(A AS TEXT) IS NOT DISTINCT FROM $1 THEN 'b' ELSE 'outro' END, "
      "CASE WHEN S = 1 THEN 'um' END FROM T"},
     {"B"}},
    // What DECODE's arguments hold stays inside parentheses: a ';' there never ends the statement.
    {"SELECT DECODE(S, 'P', 'a' || 'b'; 'c', X) FROM DUAL",
     {"SELECT CASE WHEN CAST(S AS TEXT) = 'P' THEN (oracle_answers.concat('a', 'b'); 'c') ELSE X END FROM "
      "DUAL"},
     {}},
    // The empty text written NULL stays apart from what stands beside it.
    {"SELECT ''X FROM T WHERE B = :''", {"SELECT NULL X FROM T WHERE B = : NULL"}, {}},
    {"SELECT ROUND('2.5'), TRUNC('', 1), ROUND(N, 2) FROM T",
     {"SELECT ROUND(CAST('2.5' AS NUMERIC)), TRUNC(CAST(NULL AS NUMERIC), 1), ROUND(N, 2) FROM T"},
     {}},
    {"SELECT Upper(\"Código\"), LOWER('Ab'), UPPER(N) FROM T",
     {"SELECT Upper(oracle_answers.to_char(\"Código\")), LOWER('Ab'), UPPER(oracle_answers.to_char(N)) FROM "
      "T"},
     {}},
    {"SELECT PKG.NVL(A, 0), A / B FROM T WHERE C = 1",
     {"SELECT PKG.NVL(A, 0), A / CAST(B AS NUMERIC) FROM T WHERE C = 1"},
     {}},
    // A subquery in FROM is named where Oracle leaves it unnamed; a named one, a subquery of an expression
    // and one of an IN list stay as they are.
    {"SELECT * FROM (\nSELECT A \"Código\" FROM T\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */",
     {"SELECT * FROM (\nSELECT A \"Código\" FROM T\n) nubra_subquery_1\n/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */"},
     {}},
    {"SELECT * FROM (SELECT A FROM T) WHERE \"A\" = 1 ORDER BY 1",
     {"SELECT * FROM (SELECT A FROM T) nubra_subquery_1 WHERE \"a\" = 1 ORDER BY 1"},
     {}},
    {"SELECT COUNT(*) FROM (SELECT 1 FROM T), (SELECT 2 FROM U) X JOIN (SELECT 3 FROM V) ON 1 = 1",
     {"SELECT COUNT(*) FROM (SELECT 1 FROM T) nubra_subquery_1, (SELECT 2 FROM U) X JOIN (SELECT 3 FROM V) "
      "nubra_subquery_2 ON 1 = 1"},
     {}},
    // Names quoted in capitals are the server's folded names; other quoted names stay the statement's own.
    {"SELECT X \"NOME\", \"Código\", \"A.B\" FROM T ORDER BY \"NOME\"",
     {"SELECT X \"nome\", \"Código\", \"A.B\" FROM T ORDER BY \"nome\""},
     {}},
    {"SELECT ROWID, M.ROWID, NOME FROM T M WHERE ROWID = :R",
     {"SELECT ctid AS \"rowid\", M.ctid AS \"rowid\", NOME FROM T M WHERE ctid = $1"},
     {"R"}},
    {"SELECT A FROM T WHERE ID = :ID FOR UPDATE", {"SELECT A FROM T WHERE ID = $1 FOR UPDATE"}, {"ID"}},
    {"SELECT (SELECT MAX(A) FROM T), B FROM U WHERE C IN (SELECT C FROM V)",
     {"SELECT (SELECT MAX(A) FROM T), B FROM U WHERE C IN (SELECT C FROM V)"},
     {}},
    {"ALTER SESSION SET NLS_DATE_LANGUAGE = PORTUGUESE",
     {"SET oracle_answers.nls_date_language = 'BRAZILIAN PORTUGUESE'"},
     {}},
    {"SELECT TO_DATE(:D, 'DD-MON-RR'), TO_NUMBER('$1', '$9'), TRUNC(D, 'MM'), TRUNC(N, '1') FROM T",
     {"SELECT oracle_answers.to_date($1, 'DD-MON-RR'), oracle_answers.to_number('$1', '$9'), "
      "oracle_answers.trunc(D, 'MM'), TRUNC(N, '1') FROM T"},
     {"D"}},
};

// Checks the server dialect case by case and then a block, with texts, parameters and the secret
// flag compared for each case.
TEST(OracleTranslator, WritesTheDialectForTheServer) {
    static const db::postgres::PostgresDialect server;
    for (const ServerCase& c : kServerStatements) {
        SCOPED_TRACE(c.oracle);
        const TranslatedSql translation = OracleTranslator::translate(QString::fromUtf8(c.oracle), server);
        EXPECT_EQ(rendered(translation), c.server);
        // ASSERT_EQ ends the whole test, not just this case, so first() below is never called on a
        // step list that is not exactly one long.
        ASSERT_EQ(translation.steps.size(), 1);
        // Parameter names come with the step so that the caller can bind each $n by the Oracle
        // name it replaced.
        EXPECT_EQ(translation.steps.first().parameters, c.parameters);
        // No server step is secret, the SET ROLE case included, because its server text keeps the
        // role and drops the password.
        EXPECT_FALSE(translation.steps.first().secret);
    }
    // In a block, parameters still number from $1 and a commit stays a step of its own. The
    // three-part call loses its first part while the two-part NUBRA call keeps it, as in the
    // statement table.
    const TranslatedSql block = OracleTranslator::translate(
        u"begin NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO(:ID); commit; "
        "NUBRA.SET_NLS_PARAMETERS; end;"_qs,
        server);
    EXPECT_TRUE(block.isBlock);
    // The braces around the vector keep the macro from reading its commas as extra arguments.
    EXPECT_EQ(rendered(block),
              (std::vector<std::string>{"SELECT PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO($1)",
                                        "<commit>", "SELECT NUBRA.SET_NLS_PARAMETERS()"}));
}

}  // namespace
