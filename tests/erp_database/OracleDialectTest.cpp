/*
 * Runs Oracle expressions on a connection to the embedded ERP database and compares each result,
 * or each raised error, with what the ERP's database gives. The fixture inserts two import headers
 * before every test on the same connection the cases then query, so the column-based cases need
 * rows 1 and 2 to exist. Each case gives only the text after SELECT. The loop adds the prefix and
 * picks a comparison from the expected value's type: doubles by near-equality, nulls by isNull,
 * and anything else as text.
 */
#include <gtest/gtest.h>

#include "ErpTestDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"

// The Oracle functions and operators the screens' statements use, each run on the embedded ERP database with
// the value the ERP's database gives.

namespace {

// One expression and its expected value. The QVariant's type decides how the loop compares, so
// 123.0 is checked as a double while 1 is compared as the text "1".
struct Case {
    const char* expression;
    QVariant expected;  // null: the statement gives null
};

// The demo has one import header whose name has no extension, one with an extension, and lines.
const char* kHeaders =
    "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, CODIGO_EMPRESA, NOME_ARQUIVO, "
    "EXTENSAO_ARQUIVO, SITUACAO, DATA_IMPORTACAO) "
    "SELECT 1, 1, 'semext', NULL, 'P', TO_DATE('05/03/2026 07:08:09', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL "
    "UNION ALL SELECT 2, 1, 'abast', 'txt', 'X', NULL FROM DUAL";

}  // namespace

class OracleDialectTest : public ::testing::Test {
protected:
    // The constructor body runs after erp and connection are built in declaration order, so the
    // insert already has a connection. gtest builds a new fixture for each test, so every test
    // starts with exactly these two headers.
    OracleDialectTest() { query(*connection, QString::fromLatin1(kHeaders)); }

    ErpTestDatabase erp;
    // Declared after erp so it is made from a database that is already built and is destroyed
    // before that database.
    std::unique_ptr<db::DriverConnection> connection = erp.connect();
};

TEST_F(OracleDialectTest, FunctionsAndOperatorsGiveWhatTheErpDatabaseGives) {
    // Number masks without FM give one more character than the mask, a position for the sign:
    // '000' on 7 gives ' 007', '990.00' on -0.5 gives '  -0.50', and '999' on an overflowing 12345
    // gives four '#'.
    const Case cases[] = {
        // || takes a null part for an empty text
        {"NOME_ARQUIVO || '.' || EXTENSAO_ARQUIVO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA WHERE "
         "ID_IMPORTACAO_DADOS_EPTA = 1",
         QStringLiteral("semext.")},
        {"NOME_ARQUIVO || '.' || EXTENSAO_ARQUIVO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA WHERE "
         "ID_IMPORTACAO_DADOS_EPTA = 2",
         QStringLiteral("abast.txt")},
        {"NULL || NULL FROM DUAL", QVariant()},
        {"CODIGO_EMPRESA || '-' || RAZAO_SOCIAL FROM NUBRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1",
         QStringLiteral("1-TRANSPORTADORA NUBRA LTDA")},
        {"1.5 || 'x' FROM DUAL", QStringLiteral("1.5x")},
        // DECODE: first match, default, null matches null, numbers compared as numbers
        {"DECODE(SITUACAO, 'P', 'Pendente', 'I', 'Importado', 'R', 'Processado', 'Cancelado') "
         "FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA WHERE ID_IMPORTACAO_DADOS_EPTA = 1",
         QStringLiteral("Pendente")},
        {"DECODE(SITUACAO, 'P', 'Pendente', 'I', 'Importado', 'R', 'Processado', 'Cancelado') "
         "FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA WHERE ID_IMPORTACAO_DADOS_EPTA = 2",
         QStringLiteral("Cancelado")},
        {"DECODE(NULL, NULL, 'nulo', 'outro') FROM DUAL", QStringLiteral("nulo")},
        {"DECODE(2, 1, 'um') FROM DUAL", QVariant()},
        {"DECODE(2.0, 2, 'dois') FROM DUAL", QStringLiteral("dois")},
        // NVL2
        {"NVL2(EXTENSAO_ARQUIVO, 'com', 'sem') FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA WHERE "
         "ID_IMPORTACAO_DADOS_EPTA = 1",
         QStringLiteral("sem")},
        {"NVL2('x', 1, 2) FROM DUAL", 1},
        // TO_CHAR of dates (stored as day numbers) and numbers
        {"TO_CHAR(DATA_IMPORTACAO, 'DD/MM/YYYY HH24:MI:SS') FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA "
         "WHERE ID_IMPORTACAO_DADOS_EPTA = 1",
         QStringLiteral("05/03/2026 07:08:09")},
        {"TO_CHAR(DATA_IMPORTACAO, 'yyyymmdd hh:mi PM') FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA "
         "WHERE ID_IMPORTACAO_DADOS_EPTA = 1",
         QStringLiteral("20260305 07:08 AM")},
        {"TO_CHAR(TO_DATE('31/12/2025 23:30', 'DD/MM/YYYY HH24:MI'), 'MM/YY \"às\" HH24\"h\"') FROM DUAL",
         QStringLiteral("12/25 às 23h")},
        {"TO_CHAR(ID_IMPORTACAO_DADOS_EPTA) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA WHERE "
         "ID_IMPORTACAO_DADOS_EPTA = 2",
         QStringLiteral("2")},
        {"TO_CHAR(1234.5, 'FM9G990D00') FROM DUAL", QStringLiteral("1,234.50")},
        {"TO_CHAR(-0.5, '990.00') FROM DUAL", QStringLiteral("  -0.50")},
        {"TO_CHAR(7, '000') FROM DUAL", QStringLiteral(" 007")},
        {"TO_CHAR(12345, '999') FROM DUAL", QStringLiteral("####")},
        {"TO_CHAR(NULL, 'DD/MM/YYYY') FROM DUAL", QVariant()},
        // TO_NUMBER
        {"TO_NUMBER(' 00123 ') FROM DUAL", 123.0},
        {"TO_NUMBER('-1.5E2') FROM DUAL", -150.0},
        {"TO_NUMBER('1,234.5', '9G999D9') FROM DUAL", 1234.5},
        {"TO_NUMBER(NULL) FROM DUAL", QVariant()},
        // REPLACE with two or three arguments, null search and replacement as the ERP's database takes them
        {"REPLACE('ABC 1D23', ' ') FROM DUAL", QStringLiteral("ABC1D23")},
        {"REPLACE('ABC 1D23', ' ', '') FROM DUAL", QStringLiteral("ABC1D23")},
        {"REPLACE('abc', NULL, 'x') FROM DUAL", QStringLiteral("abc")},
        {"REPLACE('abc', 'b', NULL) FROM DUAL", QStringLiteral("ac")},
        {"REPLACE('aa', 'a') FROM DUAL", QVariant()},
        {"REPLACE('AÇÃO Ç', 'Ç', 'C') FROM DUAL", QStringLiteral("ACÃO C")},
        {"REPLACE(2.5, '.', ',') FROM DUAL", QStringLiteral("2,5")},
    };
    // SELECT is added here, so every expression must read as a complete select list with its FROM
    // clause.
    for (const Case& c : cases) {
        const QVariant value =
            scalar(*connection, QStringLiteral("SELECT ") + QString::fromUtf8(c.expression));
        // A double expected value is checked with EXPECT_DOUBLE_EQ on the converted result, so
        // -150 matches however the result prints. A null expected value requires a null result.
        // Anything else is compared as text, so NVL2's 1 passes whether the result is an integer
        // or the string "1".
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(value.toDouble(), c.expected.toDouble()) << c.expression;
        else if (c.expected.isNull())
            EXPECT_TRUE(value.isNull()) << c.expression << " gave " << value.toString().toStdString();
        else
            EXPECT_EQ(value.toString(), c.expected.toString()) << c.expression;
    }
}

TEST_F(OracleDialectTest, ConversionsOfWhatTheyCannotReadRaiseTheErpDatabaseErrors) {
    // Each statement must fail, and the error text only has to contain the ORA code, so the
    // message may carry more text around it.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT TO_NUMBER('12a') FROM DUAL", "ORA-01722"},
        {"SELECT TO_NUMBER('') || TO_NUMBER('1 2') FROM DUAL", "ORA-01722"},
        {"SELECT TO_CHAR(SYSDATE, 'DD/ZZ') FROM DUAL", "ORA-01821"},
        {"SELECT TO_CHAR('abc', '999') FROM DUAL", "ORA-01722"},
        {"SELECT DECODE(1, 1) FROM DUAL", "ORA-00938"},
    };
    for (const auto& [sql, error] : cases)
        EXPECT_TRUE(
            errorOf([&] { query(*connection, QString::fromUtf8(sql)); }).contains(QLatin1String(error)))
            << sql;
}
