// The demo database: its sample supply files and the outcomes their lines stand for, and its creation; on
// both backends where the database answers alike.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ErpTestDatabase.h"
#include "erp_database/ErpDatabase.h"
#include "erp_database/ErpServerDatabase.h"
#include "erp_database/Routines.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresDriver.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace {

// A slice of a supply-file record, positions counted from 1.
QString slice(const QString& record, int start, int length) {
    // Converts the 1-based position to QString::mid's 0-based index, so slice(r, 52, 3) reads
    // characters 52 to 54.
    return record.mid(start - 1, length);
}

// A missing or unreadable file gives an empty array rather than an error, so the content checks
// fail instead of the test aborting.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records are read as Latin-1 and split on CR LF. The split leaves one empty string after the
// final terminator, which removeLast drops. An empty file gives [""], which becomes an empty list.
QStringList recordsOf(const QString& path) {
    QStringList records = QString::fromLatin1(contentOf(path)).split(QStringLiteral("\r\n"));
    records.removeLast();  // after the last line's CR LF
    return records;
}

using Backend = ErpTestDatabase::Backend;

// Runs each test once per backend. Each test gets its own database and one connection to it.
class DemoDatabaseTest : public ::testing::TestWithParam<Backend> {
protected:
    // The folder the integration's parameters name (the demo's, beside the database it was created as).
    QString supplyFolder() const {
        return scalar(*connection,
                      QStringLiteral("SELECT CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA"))
            .toString();
    }
    // Builds a path inside the folder the parameters name, so tests follow wherever the database
    // put its samples.
    QString sampleFile(const char* name) const { return QDir(supplyFolder()).filePath(QLatin1String(name)); }

    // Declared before connection, so the database exists when connection's initializer calls
    // connect.
    ErpTestDatabase database{GetParam()};
    std::unique_ptr<db::DriverConnection> connection = database.connect();
};

// The name generator makes each instantiation show the backend's name in the test output.
INSTANTIATE_TEST_SUITE_P(Backends, DemoDatabaseTest, ::testing::ValuesIn(kBothBackends),
                         [](const auto& info) { return backendName(info.param); });

// Uses the default backend. The plate-lookup test opens its path with sqlite3_open, so it must be
// a SQLite file.
class EmbeddedDemoDatabaseTest : public ::testing::Test {
protected:
    ErpTestDatabase database;
};

// Every .txt in the folder, sorted by name, must be exactly the four samples. Each must be 7-bit
// ASCII and end in CR LF. Each must hold only records of 202 characters that do not start with a
// blank.
TEST_P(DemoDatabaseTest, SampleSupplyFilesHoldAsciiRecordsOf202CharactersEndedByCrLf) {
    const QString folder = supplyFolder();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"abastecimentos_com_erros.txt", "abastecimentos_data_invalida.txt",
                                  "abastecimentos_quantidade_invalida.txt", "abastecimentos_validos.txt"}));
    for (const QString& name : files) {
        const QByteArray content = contentOf(QDir(folder).filePath(name));
        EXPECT_TRUE(std::all_of(content.begin(), content.end(), [](char c) { return uchar(c) < 0x80; }))
            << name.toStdString();
        EXPECT_TRUE(content.endsWith("\r\n")) << name.toStdString();
        // Equal counts of LF, CR and CR LF mean every CR is followed by LF and every LF is
        // preceded by CR.
        EXPECT_EQ(content.count('\n'), content.count("\r\n")) << name.toStdString();
        EXPECT_EQ(content.count('\r'), content.count("\r\n")) << name.toStdString();
        for (const QString& record : recordsOf(QDir(folder).filePath(name))) {
            EXPECT_EQ(record.size(), 202) << name.toStdString() << ": " << record.toStdString();
            EXPECT_NE(record.front(), QLatin1Char(' ')) << "the import trims the file's leading blanks";
        }
    }
}

// Each line's outcome under the integration's validations, worked out with the statements the detail screen
// runs, plus whether its date can be read and its driver found.
QStringList outcomeOf(db::DriverConnection& connection, const QString& record) {
    // Failures are appended in a fixed order: company, plate or cost object, material mapping,
    // attendant, date, driver. The expected lists in the next test rely on this order.
    QStringList failures;
    // The company code in columns 52-54 must be 1. Text that is not a number reads as 0 and fails
    // too.
    if (slice(record, 52, 3).toInt() != 1) failures << "empresa";
    // The plate is columns 5-11 with every blank removed, the form the view's PLACA_SEM_ESPACO
    // column is compared in.
    const QString plate = slice(record, 5, 7).remove(QLatin1Char(' '));
    const QString product = slice(record, 78, 3);
    const db::ResultSet parameter = query(
        connection,
        QStringLiteral(
            "SELECT POSSUI_CENTRO_CUSTO, CODIGO_OBJETO_CUSTO FROM NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA "
            "WHERE PLACA_SEM_ESPACO = :PLACA AND CODIGO_MATERIAL_DE = :CODIGO_MATERIAL"),
        {text(QStringLiteral("PLACA"), plate), text(QStringLiteral("CODIGO_MATERIAL"), product)});
    // No row for the plate and product marks the plate. A row with cost-centre flag 1 but cost
    // object 0 marks the cost object instead, so the two never appear together.
    if (parameter.rows.isEmpty())
        failures << "placa";
    else if (parameter.rows.first()[0].toInt() == 1 && parameter.rows.first()[1].toInt() == 0)
        failures << "objeto de custo";
    // Checked apart from the plate: the product code must have a mapping row, and the mapped
    // material must be non-null.
    const db::ResultSet mapping =
        query(connection,
              QStringLiteral("SELECT CODIGO_MATERIAL_PARA FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA "
                             "WHERE CODIGO_MATERIAL_DE = :P"),
              {text(QStringLiteral("P"), product)});
    if (mapping.rows.isEmpty())
        failures << "material de";
    else if (mapping.rows.first()[0].isNull())
        failures << "material para";
    // Columns 99-117 hold the attendant number with leading zeros. Converting through a 64-bit
    // integer and back strips them, so "0000000000000000042" becomes "42". Text that is not a
    // number becomes "0".
    const QString attendant = QString::number(slice(record, 99, 19).toLongLong());
    if (scalar(
            connection,
            QStringLiteral(
                "SELECT CODIGO_FUNCIONARIO FROM NUBRA_RH.V_FUNCIONARIO_ATIVO WHERE CODIGO_FUNCIONARIO = :1"),
            {text(QStringLiteral("1"), attendant)})
            .isNull())
        failures << "frentista";
    // The date in columns 81-90 and the time in 91-98 are joined with a space. An impossible date
    // such as 31/02/2020 gives an invalid QDateTime.
    const QString when = slice(record, 81, 10) + QLatin1Char(' ') + slice(record, 91, 8);
    if (!QDateTime::fromString(when, QStringLiteral("dd/MM/yyyy HH:mm:ss")).isValid()) failures << "data";
    // The driver's number in columns 143-156 is compared with stored numbers left-padded with
    // zeros to 14 digits, so an 11-digit number stored unpadded still matches. MAX returns null
    // when nothing matches.
    if (scalar(
            connection,
            QStringLiteral("SELECT MAX(NOME) FROM NUBRA_VEN.ENTIDADE WHERE LPAD(CPF_CNPJ, 14, '0') = :CPF"),
            {text(QStringLiteral("CPF"), slice(record, 143, 14))})
            .isNull())
        failures << "motorista";
    return failures;
}

// The table lists one outcome per record, in file order, so adding or reordering sample lines
// changes it. The last erroneous line shows several failures combining. The bad-quantity file's
// lines all pass here because quantity is not among these checks.
TEST_P(DemoDatabaseTest, EverySampleLineMeetsTheOutcomeItStandsFor) {
    const struct {
        const char* file;
        QList<QStringList> outcomes;
    } files[] = {
        {"abastecimentos_validos.txt", {{}, {}, {}}},
        {"abastecimentos_com_erros.txt",
         {{},
          {"empresa"},
          {"placa"},
          {"objeto de custo"},
          {"placa", "material de"},
          {"placa", "material para"},
          {"frentista"},
          {"empresa", "placa", "material de", "frentista"}}},
        {"abastecimentos_quantidade_invalida.txt", {{}, {}}},
        {"abastecimentos_data_invalida.txt", {{}, {"data"}}},
    };
    for (const auto& file : files) {
        QList<QStringList> outcomes;
        for (const QString& record : recordsOf(sampleFile(file.file)))
            outcomes.append(outcomeOf(*connection, record));
        EXPECT_EQ(outcomes, file.outcomes) << file.file;
    }
}

// The import, the validation and the processing look a plate up once per line: the lookup must read the same
// whatever the size of the fleet that uses the line's material.
TEST_F(EmbeddedDemoDatabaseTest, APlateLookupReadsTheSameWhateverTheSizeOfTheFleet) {
    // Opens the embedded file directly so it can count the virtual-machine steps of one statement,
    // a measure that does not depend on timing.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(database.path().toUtf8().constData(), &raw), SQLITE_OK);
    // Counts the rows and returns SQLITE_STMTSTATUS_VM_STEP for the lookup. The view is addressed
    // as one quoted identifier containing a dot, the name it has in the SQLite file.
    const auto stepsOfLookup = [raw] {
        sqlite3_stmt* lookup = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(raw,
                                     "SELECT POSSUI_CENTRO_CUSTO, CODIGO_OBJETO_CUSTO "
                                     "FROM \"NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA\" "
                                     "WHERE PLACA_SEM_ESPACO = 'ABC1D23' AND CODIGO_MATERIAL_DE = '001'",
                                     -1, &lookup, nullptr),
                  SQLITE_OK);
        int rows = 0;
        while (sqlite3_step(lookup) == SQLITE_ROW) ++rows;
        EXPECT_EQ(rows, 1);
        const int steps = sqlite3_stmt_status(lookup, SQLITE_STMTSTATUS_VM_STEP, 0);
        sqlite3_finalize(lookup);
        return steps;
    };
    // The lookup is measured first among the demo's few plates, then again after 2000 extra plates
    // for material 5001 are added. An equal count shows its work does not grow with the number of
    // plates.
    const int stepsAmongFewPlates = stepsOfLookup();
    ASSERT_EQ(sqlite3_exec(raw,
                           "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000) "
                           "INSERT INTO \"NUBRA_FRO.PARAMETRO_PLACA_EPTA\" "
                           "(ID_PARAMETRO_PLACA_EPTA, PLACA, CODIGO_MATERIAL) "
                           "SELECT 1000 + I, 'FRT ' || I, 5001 FROM N",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(stepsOfLookup(), stepsAmongFewPlates);
    sqlite3_close(raw);
}

// On the server the lookup of the plate view is served by the index of material and plate without spaces.
TEST(ServerDemoDatabase, APlateLookupUsesTheIndexOfMaterialAndPlateWithoutSpaces) {
    ErpTestDatabase database(Backend::Postgres);
    const auto connection = database.connect();
    query(*connection, QStringLiteral("SET enable_seqscan = off"));  // the demo's few plates fit one page

    // Each row of the EXPLAIN output is one line of the plan, read as text.
    const db::ResultSet plan = query(
        *connection,
        QStringLiteral("EXPLAIN SELECT POSSUI_CENTRO_CUSTO FROM NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA "
                       "WHERE PLACA_SEM_ESPACO = 'ABC1D23' AND CODIGO_MATERIAL_DE = '001'"));

    QStringList lines;
    for (const auto& row : plan.rows) lines.append(row.first().toString().trimmed());
    // The scan may be the top node or a child line starting with an arrow. The line after it must
    // be its Index Cond on the plate with spaces replaced, matching the view's column.
    const qsizetype scan = lines.indexOf(QRegularExpression(QStringLiteral(
        "(->\\s+)?Index Scan using parametro_placa_epta_material on parametro_placa_epta .*")));
    ASSERT_GE(scan, 0) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.value(scan + 1).startsWith(QStringLiteral("Index Cond:")) &&
                lines.value(scan + 1).contains(QStringLiteral("replace((placa)::text, ' '::text, ''::text) = "
                                                              "'ABC1D23'::text")))
        << lines.join(u'\n').toStdString();
}

// Imports a sample file's records as the import does (only the columns processing reads) and processes it.
QString processSampleFile(db::DriverConnection& connection, const QString& path) {
    // Takes a fresh import id from the sequence, so repeated calls in one test make separate
    // imports.
    const QVariant id =
        scalar(connection, QStringLiteral("SELECT NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA.NEXTVAL FROM DUAL"));
    query(connection,
          QStringLiteral(
              "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, CODIGO_EMPRESA, "
              "SITUACAO) VALUES (:ID, 1, 'I')"),
          {number(QStringLiteral("ID"), id)});
    // Each record becomes one item row. The vehicle here is columns 2-11 with blanks kept, and the
    // quantity stays text, so a non-number such as "ABC" reaches the processing routine.
    for (const QString& record : recordsOf(path)) {
        query(connection,
              QStringLiteral(
                  "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (ID_IMPORTACAO_DADOS_EPTA_ITEM, "
                  "ID_IMPORTACAO_DADOS_EPTA, IDENTIFICACAO_VEICULO, CODIGO_EMPRESA, IDENTIFICADOR_PRODUTO, "
                  "DATA_ABASTECIMENTO, CODIGO_FRENTISTA, QUANTIDADE) "
                  "VALUES (NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA_ITEM.NEXTVAL, :ID, :VEICULO, :EMPRESA, "
                  ":PRODUTO, :DATA, :FRENTISTA, :QUANTIDADE)"),
              {number(QStringLiteral("ID"), id),
               text(QStringLiteral("VEICULO"), slice(record, 2, 10)),
               number(QStringLiteral("EMPRESA"), slice(record, 52, 3).toInt()),
               text(QStringLiteral("PRODUTO"), slice(record, 78, 3)),
               {QStringLiteral("DATA"),
                QDateTime::fromString(slice(record, 81, 10) + QLatin1Char(' ') + slice(record, 91, 8),
                                      QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                db::ParamType::DateTime},
               number(QStringLiteral("FRENTISTA"), slice(record, 99, 19).toLongLong()),
               text(QStringLiteral("QUANTIDADE"), slice(record, 118, 11))});
    }
    // Returns the error text of the processing block, or an empty string when it succeeds. The
    // block commits its own work.
    return errorOf([&] {
        query(
            connection,
            QStringLiteral(
                "begin\n  NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO(:ID);\n  commit ;\nend ;"),
            {number(QStringLiteral("ID"), id)});
    });
}

TEST_P(DemoDatabaseTest, TheValidSampleFileProcessesAndTheBadQuantityOneIsRefusedWhole) {
    EXPECT_EQ(processSampleFile(*connection, sampleFile("abastecimentos_validos.txt")), QString());
    EXPECT_EQ(scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM NUBRA_MAT.REQUISICAO")).toInt(), 3);

    const QString error =
        processSampleFile(*connection, sampleFile("abastecimentos_quantidade_invalida.txt"));
    EXPECT_TRUE(error.contains(QStringLiteral("Linha 2 (placa DEF4G56): a quantidade \"ABC\"")))
        << error.toStdString();
    EXPECT_EQ(scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM NUBRA_MAT.REQUISICAO")).toInt(), 3);
}

// Both creators are given a path that already holds other data. Each must throw DatabaseError
// mentioning "já existe". The file's bytes and the folder's listing must stay as they were, so
// nothing was created beside the file either.
TEST(DatabaseCreation, AnExistingFileIsNeverOverwritten) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("erp.sqlite"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("dados do usuário") > 0);
    existing.close();
    for (const auto create : {erp::createDatabase, erp::createDemoDatabase}) {
        try {
            create(path, QStringLiteral("SENHA"));
            ADD_FAILURE() << "created over an existing file";
        } catch (const db::DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("já existe"))) << error.what();
        }
    }
    EXPECT_EQ(contentOf(path), QByteArray("dados do usuário"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"erp.sqlite"}));
}

// The plain server creator makes the schema, sequences and role but no demo rows. The role opens
// with the arbitrary password X, the import sequence starts at 1 and there are no companies.
TEST(DatabaseCreation, APlainServerDatabaseHasTheSchemaAndTheRoleButNoRegisters) {
    ServerDatabase server;
    erp::createServerDatabase(server.uri());
    const auto connection = db::postgres::PostgresDriver().connect(db::ParameterList(
        {QStringLiteral("SERVER NAME=") + server.uri(), QStringLiteral("USER NAME=NUBRA")}));

    EXPECT_EQ(errorOf([&] { query(*connection, QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY X")); }),
              QString());
    EXPECT_EQ(
        scalar(*connection, QStringLiteral("SELECT NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA.NEXTVAL FROM DUAL")),
        QVariant(1));
    EXPECT_EQ(scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM NUBRA_FIS.EMPRESA")), QVariant(0));
}

// The embedded counterpart. The role opens with the password given at creation, the sequence
// starts at 1, there are no company rows and no sample folder is made.
TEST(DatabaseCreation, APlainDatabaseHasTheSchemaAndTheRoleButNoRegisters) {
    erp::installRoutines();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("erp.sqlite"));
    erp::createDatabase(path, QStringLiteral("OUTRA0SENHA"));
    const auto connection = db::sqlite::SqliteDriver().connect(
        db::ParameterList({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=NUBRA")}));

    EXPECT_EQ(
        errorOf([&] { query(*connection, QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY OUTRA0SENHA")); }),
        QString());
    EXPECT_EQ(
        scalar(*connection, QStringLiteral("SELECT NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA.NEXTVAL FROM DUAL")),
        QVariant(1));
    EXPECT_EQ(scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM NUBRA_FIS.EMPRESA")), QVariant(0));
    EXPECT_FALSE(QDir(erp::sampleSupplyFolder(path)).exists());
}

}  // namespace
