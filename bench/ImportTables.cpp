/*
 * Creates the import benchmark's tables and registers on either backend from one DDL text. SQLite
 * gets the schema-qualified names quoted; the server gets real schemas and NUMERIC for NUMBER.
 * Both hold kPlates vehicles, each with a plate parameter row, and kEmployees employees, with the
 * same zero-padded plates and registrations that lineAt generates, so the lookups find them. The
 * server helpers empty and count the stored lines between runs.
 */
#include "ImportTables.h"

#include <QRegularExpression>

#include "BenchSupport.h"
#include "ImportWorkload.h"
#include "RawServer.h"

namespace bench::import {

namespace {

// Text is the fall-through, so every Type maps to a declared type.
const char* declaredType(Type type) {
    switch (type) {
        case Type::Integer:
            return "INTEGER";
        case Type::Number:
            return "NUMBER";
        case Type::Date:
            return "DATE";
        case Type::Text:
            break;
    }
    return "VARCHAR2(60)";
}

// In the ERP's dialect, as both databases would declare them but for a name's quoting and NUMBER's spelling.
QString tablesSql() {
    // One definition per kLineColumns entry, with only ID marked PRIMARY KEY. The view joins
    // vehicles to their plate parameters, so a plate lookup reads one row.
    const QString lines = joined([](const Column& c) {
        return QString::fromLatin1(c.name) + QLatin1Char(' ') + QLatin1String(declaredType(c.type)) +
               (qstrcmp(c.name, "ID") == 0 ? QStringLiteral(" PRIMARY KEY") : QString());
    });
    return QStringLiteral(R"sql(
        CREATE TABLE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (%1);
        CREATE TABLE NUBRA_FRO.VEICULO (CODIGO_VEICULO INTEGER PRIMARY KEY, PLACA VARCHAR2(8) NOT NULL UNIQUE,
                                        DESCRICAO VARCHAR2(60));
        CREATE TABLE NUBRA_FRO.PLACA_PARAMETRO_EPTA (PLACA VARCHAR2(8) PRIMARY KEY, CODIGO_CENTRO_CUSTO NUMBER,
                                                     CODIGO_PRODUTO NUMBER);
        CREATE VIEW NUBRA_FRO.V_PLACA_EPTA AS
            SELECT V.CODIGO_VEICULO, V.PLACA, V.DESCRICAO, P.CODIGO_CENTRO_CUSTO, P.CODIGO_PRODUTO
              FROM NUBRA_FRO.VEICULO V JOIN NUBRA_FRO.PLACA_PARAMETRO_EPTA P ON P.PLACA = V.PLACA;
        CREATE TABLE NUBRA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO INTEGER PRIMARY KEY, MATRICULA VARCHAR2(20) UNIQUE,
                                           NOME VARCHAR2(60));)sql")
        .arg(lines);
}

// %1 becomes kPlates and %2 kEmployees, the row counts of the two recursive fills.
QByteArray filled(const char* rows) {
    return QString::fromLatin1(rows).arg(kPlates).arg(kEmployees).toUtf8();
}

}  // namespace

void createSqliteTables(const QString& path) {
    RawDatabase db(path);
    db.exec(withQuotedNames(tablesSql()).toUtf8().constData());
    db.exec(filled(R"sql(
        BEGIN;
        WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < %1 - 1)
            INSERT INTO "NUBRA_FRO.VEICULO" SELECT I + 1, 'PL' || substr('00000' || I, -5, 5), 'CAMINHAO ' || I FROM N;
        INSERT INTO "NUBRA_FRO.PLACA_PARAMETRO_EPTA" SELECT PLACA, 10 + CODIGO_VEICULO % 7, 3 FROM "NUBRA_FRO.VEICULO";
        WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < %2 - 1)
            INSERT INTO "NUBRA_RH.FUNCIONARIO" SELECT I + 1, 'M' || substr('000000' || I, -6, 6), 'MOTORISTA ' || I FROM N;
        COMMIT;)sql")
                .constData());
}

void createServerTables(RawServer& server) {
    // The word boundaries keep NUMBER from matching inside a longer identifier.
    static const QRegularExpression number(QStringLiteral("\\bNUMBER\\b"));
    // The server has real schemas, so the names stay unquoted, unlike on the SQLite file.
    server.exec("CREATE SCHEMA NUBRA_FRO; CREATE SCHEMA NUBRA_RH;");
    server.exec(QString(tablesSql()).replace(number, QStringLiteral("NUMERIC")).toUtf8());
    // The same rows as the SQLite fill, with lpad in place of substr. ANALYZE then gives the
    // planner statistics for the freshly filled registers.
    server.exec(filled(R"sql(
        INSERT INTO NUBRA_FRO.VEICULO
            SELECT I + 1, 'PL' || lpad(I::text, 5, '0'), 'CAMINHAO ' || I FROM generate_series(0, %1 - 1) I;
        INSERT INTO NUBRA_FRO.PLACA_PARAMETRO_EPTA SELECT PLACA, 10 + CODIGO_VEICULO % 7, 3 FROM NUBRA_FRO.VEICULO;
        INSERT INTO NUBRA_RH.FUNCIONARIO
            SELECT I + 1, 'M' || lpad(I::text, 6, '0'), 'MOTORISTA ' || I FROM generate_series(0, %2 - 1) I;
        ANALYZE;)sql"));
}

// Counts lines carrying the message for both lookups found, so a run that finds everything gives
// its line count. The message is spliced into the text, leaving forServer no parameter to number.
int checkedServerLines(RawServer& server) {
    return server
        .exec(forServer(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE "
                                       "MENSAGEM = '%1'")
                            .arg(messageOf(true, true))))
        .text(0, 0)
        .toInt();
}

void emptyServerLines(RawServer& server) {
    // TRUNCATE empties the table without scanning its rows, as DELETE would.
    server.exec("TRUNCATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM");
}

}  // namespace bench::import
