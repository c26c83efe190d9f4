// Processing and undo of an import (NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA), called as the detail screen calls
// them: an anonymous block with the import's key and a commit. Every case runs on the embedded database and
// on the server, whose packages must answer alike.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "ErpTestDatabase.h"

namespace {

// One line of an import. quantity is the text as the file carries it, a null requisitionNumber
// means the line has none, and validationMessage goes into MENSAGEM_ERRO.
struct SupplyLine {
    const char* vehicle;  // IDENTIFICACAO_VEICULO: a 3-character prefix and the plate
    const char* product;
    const char* quantity;
    // When set, addLine stores year 2024 with it, so 7 shows as "2024/7".
    QVariant requisitionNumber = {};
    const char* validationMessage = nullptr;
};

// Three valid lines; the first and third share vehicle ABC1D23.
const QList<SupplyLine> kValidLines = {
    {"VEIABC1D23", "001", "0000150,500"},
    {"VEIDEF4G56", "002", "0000080,250"},
    {"VEIABC1D23", "003", "0000020,000"},
};

using Backend = ErpTestDatabase::Backend;

// The demo database of a backend, opened in SetUp() once the test's parameter is known.
class ImportProcessing {
protected:
    // database is an optional because the backend is known only once SetUp() has its parameter.
    void open(Backend backend) {
        database.emplace(backend);
        connection = workstation();
    }

    // A connection as the library makes one: under the application role, which must reach all that the
    // routines do.
    std::unique_ptr<db::DriverConnection> workstation() {
        // The connection switches to NUBRA_USER using the role password the demo database was
        // created with, so the routines run under the application role.
        auto opened = database->connect();
        query(*opened, QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY ") + ErpTestDatabase::kRolePassword);
        return opened;
    }

    // The id is taken from the sequence first so it can be bound on the header and on every line.
    // The header is for company 1, and the lines are added in list order.
    qlonglong addImport(const QString& situation, const QList<SupplyLine>& lines = kValidLines) {
        const qlonglong id =
            scalar(*connection, QStringLiteral("SELECT NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA.NEXTVAL FROM DUAL"))
                .toLongLong();
        query(*connection,
              QStringLiteral(
                  "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, CODIGO_EMPRESA, "
                  "USUARIO_IMPORTACAO, DATA_IMPORTACAO, NOME_ARQUIVO, EXTENSAO_ARQUIVO, SITUACAO) "
                  "VALUES (:ID, 1, USER, SYSDATE, 'abastecimentos', 'txt', :SITUACAO)"),
              {number(QStringLiteral("ID"), id), text(QStringLiteral("SITUACAO"), situation)});
        for (const SupplyLine& line : lines) addLine(id, line);
        return id;
    }

    // Item ids come from a sequence, so ordering by item id gives insertion order. The fixed
    // supply date of 04/03/2024 makes 2024 the year of every requisition unless a test moves the
    // date.
    void addLine(qlonglong importId, const SupplyLine& line) {
        query(
            *connection,
            QStringLiteral(
                "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (ID_IMPORTACAO_DADOS_EPTA_ITEM, "
                "ID_IMPORTACAO_DADOS_EPTA, IDENTIFICACAO_VEICULO, CODIGO_EMPRESA, IDENTIFICADOR_PRODUTO, "
                "DATA_ABASTECIMENTO, CODIGO_FRENTISTA, QUANTIDADE, ANO_REQUISICAO, NUMERO_REQUISICAO, "
                "MENSAGEM_ERRO) "
                "VALUES (NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA_ITEM.NEXTVAL, :ID, :VEICULO, 1, :PRODUTO, "
                "TO_DATE('04/03/2024 07:30:00', 'DD/MM/YYYY HH24:MI:SS'), 701, :QUANTIDADE, :ANO, :NUMERO, "
                ":MENSAGEM)"),
            {number(QStringLiteral("ID"), importId), text(QStringLiteral("VEICULO"), line.vehicle),
             text(QStringLiteral("PRODUTO"), line.product), text(QStringLiteral("QUANTIDADE"), line.quantity),
             number(QStringLiteral("ANO"), line.requisitionNumber.isNull() ? QVariant() : QVariant(2024)),
             number(QStringLiteral("NUMERO"), line.requisitionNumber),
             text(QStringLiteral("MENSAGEM"),
                  line.validationMessage ? QString::fromUtf8(line.validationMessage) : QString())});
    }

    // The blocks of the detail screen.
    QString call(const char* procedure, qlonglong importId) {
        // Returns the database error's message, or an empty string on success. The block commits
        // within the same call, as the detail screen does.
        return errorOf([&] {
            query(
                *connection,
                QStringLiteral("begin\n  NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.%1(:ID_IMPORTACAO_DADOS_EPTA);\n"
                               "  commit ;\nend ;")
                    .arg(QLatin1String(procedure)),
                {number(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA"), importId)});
        });
    }
    QString process(qlonglong importId) { return call("PROCESSAR_IMPORTACAO", importId); }
    QString undo(qlonglong importId) { return call("DESFAZER_IMPORTACAO", importId); }

    // Sets the header's situation the way the screen does after a call.
    void setSituation(qlonglong importId, const char* situation) {
        query(*connection,
              QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA SET SITUACAO = :S "
                             "WHERE ID_IMPORTACAO_DADOS_EPTA = :ID"),
              {text(QStringLiteral("S"), QLatin1String(situation)), number(QStringLiteral("ID"), importId)});
    }

    QString situationOf(qlonglong importId) {
        return scalar(*connection,
                      QStringLiteral("SELECT SITUACAO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA "
                                     "WHERE ID_IMPORTACAO_DADOS_EPTA = :ID"),
                      {number(QStringLiteral("ID"), importId)})
            .toString();
    }

    // Counts requisitions in a given situation across the whole database, not only those of one
    // import.
    int requisitions(const char* situation) {
        return scalar(*connection,
                      QStringLiteral("SELECT COUNT(*) FROM NUBRA_MAT.REQUISICAO WHERE SITUACAO = :S"),
                      {text(QStringLiteral("S"), QLatin1String(situation))})
            .toInt();
    }

    // The requisition numbers recorded on the import's lines, in file order ("" for none).
    QStringList lineRequisitions(qlonglong importId) {
        const db::ResultSet lines =
            query(*connection,
                  QStringLiteral(
                      "SELECT ANO_REQUISICAO, NUMERO_REQUISICAO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM "
                      "WHERE ID_IMPORTACAO_DADOS_EPTA = :ID ORDER BY ID_IMPORTACAO_DADOS_EPTA_ITEM"),
                  {number(QStringLiteral("ID"), importId)});
        QStringList numbers;
        // A line without a number gives an empty string; otherwise "year/number", for example
        // "2024/1".
        for (const auto& row : lines.rows)
            numbers.append(row[1].isNull() ? QString()
                                           : row[0].toString() + QLatin1Char('/') + row[1].toString());
        return numbers;
    }

    QString user() { return scalar(*connection, QStringLiteral("SELECT USER FROM DUAL")).toString(); }

    // The connection is declared after the database, so it is destroyed before it.
    std::optional<ErpTestDatabase> database;
    std::unique_ptr<db::DriverConnection> connection;
};

// SetUp opens the database for the backend in the test's parameter before each test.
class ImportProcessingTest : public ImportProcessing, public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { open(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Backends, ImportProcessingTest, ::testing::ValuesIn(kBothBackends),
                         [](const auto& info) { return backendName(info.param); });

// A case of a table on each backend, named "<case>_<backend>".
template <typename Case>
class OnEachBackend : public ImportProcessing, public ::testing::TestWithParam<std::tuple<Backend, Case>> {
protected:
    void SetUp() override { open(std::get<0>(this->GetParam())); }
    // The table case from the second element of the parameter tuple.
    const Case& tableCase() const { return std::get<1>(this->GetParam()); }
};

template <typename Case>
std::string caseOnBackend(const ::testing::TestParamInfo<std::tuple<Backend, Case>>& info) {
    // Builds names like "QuantityZero_<backend>" from the case's name and the backend.
    return std::string(std::get<1>(info.param).name) + "_" + backendName(std::get<0>(info.param));
}

TEST_P(ImportProcessingTest, ProcessingBooksOneRequisitionPerLineFromThePlateParameters) {
    const qlonglong id = addImport(QStringLiteral("I"));

    // ASSERT stops the test here, so the later checks never run against a failed processing.
    ASSERT_EQ(process(id), QString());

    // On a fresh database the three lines get 2024/1, 2024/2 and 2024/3 in file order.
    EXPECT_EQ(lineRequisitions(id), QStringList({"2024/1", "2024/2", "2024/3"}));
    const db::ResultSet booked = query(
        *connection,
        QStringLiteral("SELECT R.CODIGO_EMPRESA, R.CODIGO_TIPO_MOVIMENTACAO, R.SITUACAO, R.USUARIO_INCLUSAO, "
                       "RI.CODIGO_MATERIAL, RI.QUANTIDADE, RI.CODIGO_CONTA_CONTABIL, RI.CODIGO_OBJETO_CUSTO, "
                       "RI.CODIGO_EQUIPAMENTO "
                       "FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM I "
                       "JOIN NUBRA_MAT.REQUISICAO R ON R.ANO_REQUISICAO = I.ANO_REQUISICAO "
                       " AND R.NUMERO_REQUISICAO = I.NUMERO_REQUISICAO "
                       "JOIN NUBRA_MAT.REQUISICAO_ITEM RI ON RI.ANO_REQUISICAO = R.ANO_REQUISICAO "
                       " AND RI.NUMERO_REQUISICAO = R.NUMERO_REQUISICAO "
                       "WHERE I.ID_IMPORTACAO_DADOS_EPTA = :ID ORDER BY I.ID_IMPORTACAO_DADOS_EPTA_ITEM"),
        {number(QStringLiteral("ID"), id)});
    // Company, movement type, situation, user, material, quantity, account, cost object, vehicle supplied
    // (DEF 4G56's supply goes to its target vehicle, the trailer 1005).
    const QList<QVariantList> expected = {
        {1, 2, "A", user(), 5001, 150.5, 111, 10, 1001},
        {1, 2, "A", user(), 5002, 80.25, 112, QVariant(), 1005},
        {1, 2, "A", user(), 5003, 20, 112, 10, 1001},
    };
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(booked.rows.size(), expected.size());
    // Values are compared as text, so the backends' differing numeric types still match: 150.5 and
    // "150.5" agree, and a null cost object equals "" from QVariant().toString().
    for (qsizetype row = 0; row < expected.size(); ++row)
        for (qsizetype column = 0; column < expected[row].size(); ++column)
            EXPECT_EQ(booked.rows[row][column].toString(), expected[row][column].toString())
                << "row " << row << ", column " << column;
    EXPECT_EQ(situationOf(id), QStringLiteral("I")) << "the screen sets the situation, not the procedure";
}

struct RefusedLine {
    const char* name;
    SupplyLine line;
    const char* reason;
};

// Prints only the case name in gtest's parameter output.
void PrintTo(const RefusedLine& refused, std::ostream* out) {
    *out << refused.name;
}

using ProcessingRefusesALine = OnEachBackend<RefusedLine>;

TEST_P(ProcessingRefusesALine, AndBooksNothingForAnyLine) {
    const RefusedLine& refused = tableCase();
    const qlonglong id = addImport(QStringLiteral("I"), {kValidLines[0], refused.line, kValidLines[2]});

    const QString error = process(id);

    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-20001: Linha 2 (placa "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(refused.reason))) << error.toStdString();
    // Not even the valid first line may leave an active requisition.
    EXPECT_EQ(requisitions("A"), 0);
    // Only the case that already carries number 7 keeps it; every other line must stay empty.
    const QString refusedLineRequisition = refused.line.requisitionNumber.isNull() ? QString() : "2024/7";
    EXPECT_EQ(lineRequisitions(id), QStringList({"", refusedLineRequisition, ""}));
}

// Combine runs each refused line on each backend. caseOnBackend names every instance.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProcessingRefusesALine,
    ::testing::Combine(
        ::testing::ValuesIn(kBothBackends),
        ::testing::Values(
            RefusedLine{"QuantityNotANumber",
                        {"VEIDEF4G56", "002", "    ABC    "},
                        "a quantidade \"ABC\" não é um número"},
            RefusedLine{
                "QuantityZero", {"VEIDEF4G56", "002", "00000000,00"}, "não é um número maior que zero"},
            RefusedLine{"ProductWithoutTargetMaterial",
                        {"VEIABC1D23", "004", "0000001,000"},
                        "não possui Material Para"},
            RefusedLine{
                "ProductWithoutMapping", {"VEIABC1D23", "999", "0000001,000"}, "não possui Material De"},
            RefusedLine{
                "PlateNotParameterised", {"VEIXYZ9A99", "001", "0000001,000"}, "não estão parametrizados"},
            RefusedLine{"PlateWithoutRequiredCostObject",
                        {"VEIGHI7J89", "001", "0000001,000"},
                        "exige um objeto de custo"},
            RefusedLine{"LineWithValidationErrors",
                        {"VEIABC1D23", "001", "0000001,000", {}, "- Tipo Movimentação não informado"},
                        "possui erros de validação"},
            RefusedLine{"LineAlreadyCarryingARequisition",
                        {"VEIABC1D23", "001", "0000001,000", 7},
                        "já possui a requisição 2024/7"})),
    caseOnBackend<RefusedLine>);

struct RefusedImport {
    const char* name;
    const char* situation;
    const char* procedure;
    const char* parameterChange;  // SQL run on the integration's parameters first, or null
    const char* reason;
};

void PrintTo(const RefusedImport& refused, std::ostream* out) {
    *out << refused.name;
}

using ImportInWrongStateIsRefused = OnEachBackend<RefusedImport>;

TEST_P(ImportInWrongStateIsRefused, WithoutTouchingIt) {
    const RefusedImport& refused = tableCase();
    // The change to the integration's parameters is applied before the import is added.
    if (refused.parameterChange) query(*connection, QString::fromUtf8(refused.parameterChange));
    const qlonglong id = addImport(QLatin1String(refused.situation));

    const QString error = call(refused.procedure, id);

    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-20001: "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(refused.reason))) << error.toStdString();
    // Neither an active nor a cancelled requisition may exist afterwards.
    EXPECT_EQ(requisitions("A") + requisitions("C"), 0);
    EXPECT_EQ(lineRequisitions(id), QStringList({"", "", ""}));
    // The situation given to addImport must be left as it was.
    EXPECT_EQ(situationOf(id), QLatin1String(refused.situation));
}

INSTANTIATE_TEST_SUITE_P(
    Imports, ImportInWrongStateIsRefused,
    ::testing::Combine(
        ::testing::ValuesIn(kBothBackends),
        ::testing::Values(
            RefusedImport{"ProcessingPending", "P", "PROCESSAR_IMPORTACAO", nullptr,
                          "não pode ser processada: sua situação é Pendente e deveria ser Importado"},
            RefusedImport{"ProcessingProcessed", "R", "PROCESSAR_IMPORTACAO", nullptr,
                          "sua situação é Processado"},
            RefusedImport{"ProcessingCancelled", "C", "PROCESSAR_IMPORTACAO", nullptr,
                          "sua situação é Cancelado"},
            RefusedImport{"UndoingImported", "I", "DESFAZER_IMPORTACAO", nullptr,
                          "não pode ser desfeita: sua situação é Importado e deveria ser Processado"},
            RefusedImport{"UndoingCancelled", "C", "DESFAZER_IMPORTACAO", nullptr,
                          "sua situação é Cancelado"},
            RefusedImport{"ProcessingWithoutMovementType", "I", "PROCESSAR_IMPORTACAO",
                          "UPDATE NUBRA_FRO.PARAMETRO_EPTA SET CODIGO_TIPO_MOVIMENTACAO_REQ = NULL",
                          "Tipo de movimentação das requisições não informado"},
            RefusedImport{"ProcessingWithUnregisteredMovementType", "I", "PROCESSAR_IMPORTACAO",
                          "UPDATE NUBRA_FRO.PARAMETRO_EPTA SET CODIGO_TIPO_MOVIMENTACAO_REQ = 99",
                          "tipo de movimentação 99 dos parâmetros da integração não está cadastrado"})),
    caseOnBackend<RefusedImport>);

TEST_P(ImportProcessingTest, AnUnknownImportIsRefused) {
    // Both procedures must return exactly this text, ORA-20001 prefix included.
    EXPECT_EQ(process(424242), QStringLiteral("ORA-20001: Importação 424242 não encontrada."));
    EXPECT_EQ(undo(424242), QStringLiteral("ORA-20001: Importação 424242 não encontrada."));
}

TEST_P(ImportProcessingTest, UndoCancelsTheRequisitionsAndFreesTheLinesWithoutReusingNumbers) {
    const qlonglong id = addImport(QStringLiteral("I"));
    ASSERT_EQ(process(id), QString());
    // The screen's own step after a successful processing.
    setSituation(id, "R");

    ASSERT_EQ(undo(id), QString());

    EXPECT_EQ(requisitions("C"), 3);
    EXPECT_EQ(requisitions("A"), 0);
    EXPECT_EQ(lineRequisitions(id), QStringList({"", "", ""}));
    EXPECT_EQ(situationOf(id), QStringLiteral("R")) << "the screen sets the situation, not the procedure";

    // A new import after the undo gets 2024/4 to 2024/6. The cancelled 1 to 3 still exist and
    // count as the last numbers of 2024.
    const qlonglong next = addImport(QStringLiteral("I"));
    ASSERT_EQ(process(next), QString());
    EXPECT_EQ(lineRequisitions(next), QStringList({"2024/4", "2024/5", "2024/6"}));
}

// Each requisition is numbered after the last one of its own year, also when an import's lines change years
// back and forth.
TEST_P(ImportProcessingTest, NumbersEachRequisitionAfterTheLastOfItsYear) {
    // The first import takes 2024/1 to 2024/3.
    ASSERT_EQ(process(addImport(QStringLiteral("I"))), QString());
    const qlonglong id = addImport(QStringLiteral("I"));
    // Adding 365 days moves the second line from 04/03/2024 to 04/03/2025.
    query(*connection,
          QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM SET DATA_ABASTECIMENTO = "
                         "DATA_ABASTECIMENTO + 365 WHERE ID_IMPORTACAO_DADOS_EPTA = :ID "
                         "AND IDENTIFICACAO_VEICULO = 'VEIDEF4G56'"),
          {number(QStringLiteral("ID"), id)});

    ASSERT_EQ(process(id), QString());

    EXPECT_EQ(lineRequisitions(id), QStringList({"2024/4", "2025/1", "2024/5"}));
}

// The header save after a successful processing can fail, leaving the header in 'I' and the button on
// "Processar": pressing it again must not book the supplies a second time.
TEST_P(ImportProcessingTest, ProcessingAnImportAgainIsRefusedAndBooksNoSecondSet) {
    const qlonglong id = addImport(QStringLiteral("I"));
    ASSERT_EQ(process(id), QString());

    const QString error = process(id);

    EXPECT_TRUE(error.contains(QStringLiteral("Linha 1 (placa ABC1D23): já possui a requisição 2024/1")))
        << error.toStdString();
    // Still only the first set of three.
    EXPECT_EQ(requisitions("A"), 3);
    EXPECT_EQ(lineRequisitions(id), QStringList({"2024/1", "2024/2", "2024/3"}));
}

// Likewise after a failed save following an undo: the second undo finds lines without requisitions.
TEST_P(ImportProcessingTest, UndoingAnImportAgainIsRefused) {
    const qlonglong id = addImport(QStringLiteral("I"));
    ASSERT_EQ(process(id), QString());
    setSituation(id, "R");
    ASSERT_EQ(undo(id), QString());

    const QString error = undo(id);

    EXPECT_TRUE(error.contains(QStringLiteral("Linha 1 (placa ABC1D23): não possui requisição a desfazer")))
        << error.toStdString();
    EXPECT_EQ(requisitions("C"), 3);
}

// Undo cancels only what processing booked and is still active: a line whose requisition is gone or already
// cancelled stops it, and nothing is cancelled.
TEST_P(ImportProcessingTest, UndoRefusesALineWhoseRequisitionIsMissingOrCancelled) {
    // The first change points the line at a number that has no requisition (number + 100). The
    // second change cancels the requisition itself.
    const struct {
        const char* change;  // made to the processed import's second requisition, number :N
        int renumberedBy;    // what the change adds to the number the line carries
        const char* reason;
    } cases[] = {
        {"UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM SET NUMERO_REQUISICAO = :N + 100 "
         "WHERE NUMERO_REQUISICAO = :N",
         100, "Linha 2 (placa DEF4G56): a requisição 2024/%1 não existe."},
        {"UPDATE NUBRA_MAT.REQUISICAO SET SITUACAO = 'C' WHERE NUMERO_REQUISICAO = :N", 0,
         "Linha 2 (placa DEF4G56): a requisição 2024/%1 já está cancelada."},
    };
    for (const auto& refused : cases) {
        const qlonglong id = addImport(QStringLiteral("I"));
        ASSERT_EQ(process(id), QString());
        setSituation(id, "R");
        // The second line's number. In the first iteration this is 2; the refused undo leaves 1 to
        // 3 active, so the second import in the next iteration takes 4 to 6 and this is 5.
        const int second = lineRequisitions(id)[1].section(u'/', 1).toInt();
        query(*connection, QString::fromUtf8(refused.change), {number(QStringLiteral("N"), second)});
        // Counted after the change, so the requisition cancelled by the second case is not taken
        // as work done by the undo.
        const int cancelledBefore = requisitions("C");

        const QString error = undo(id);

        // In the first iteration this expects "a requisição 2024/102 não existe."; in the second,
        // "a requisição 2024/5 já está cancelada.".
        EXPECT_EQ(error, QStringLiteral("ORA-20001: ") +
                             QString::fromUtf8(refused.reason).arg(second + refused.renumberedBy));
        EXPECT_EQ(requisitions("C"), cancelledBefore) << refused.reason;
        // The first line still carries second - 1, which shows the undo freed no line before
        // stopping.
        EXPECT_EQ(lineRequisitions(id)[0], QStringLiteral("2024/%1").arg(second - 1)) << refused.reason;
    }
}

// The procedures undo their own work before raising, even outside a block and inside a transaction that the
// caller then commits.
TEST_P(ImportProcessingTest, AFailingCallLeavesNothingEvenWhenTheCallerCommits) {
    const qlonglong processed = addImport(QStringLiteral("I"));
    ASSERT_EQ(process(processed), QString());
    setSituation(processed, "R");
    addLine(processed, kValidLines[0]);  // a line that processing never booked
    const qlonglong failing = addImport(QStringLiteral("I"), {kValidLines[0], {"VEIABC1D23", "004", "1"}});

    // The procedures are called as functions in a SELECT inside the caller's transaction, with no
    // block of their own to roll back.
    connection->beginTransaction();
    const QString processError = errorOf([&] {
        query(
            *connection,
            QStringLiteral("SELECT NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO(:ID) FROM DUAL"),
            {number(QStringLiteral("ID"), failing)});
    });
    const QString undoError = errorOf([&] {
        query(*connection,
              QStringLiteral("SELECT NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.DESFAZER_IMPORTACAO(:ID) FROM DUAL"),
              {number(QStringLiteral("ID"), processed)});
    });
    // The commit must persist nothing from either failed call.
    connection->commit();

    EXPECT_TRUE(processError.contains(QStringLiteral("Linha 2"))) << processError.toStdString();
    EXPECT_TRUE(
        undoError.contains(QStringLiteral("Linha 4 (placa ABC1D23): não possui requisição a desfazer")))
        << undoError.toStdString();
    EXPECT_EQ(lineRequisitions(failing), QStringList({"", ""}));
    // The undo cancelled nothing: the first three lines keep their numbers and all three
    // requisitions stay active.
    EXPECT_EQ(lineRequisitions(processed), QStringList({"2024/1", "2024/2", "2024/3", ""}));
    EXPECT_EQ(requisitions("A"), 3);
    EXPECT_EQ(requisitions("C"), 0);
}

}  // namespace

namespace {

// Two workstations processing at once on the server: the second waits until the first one's transaction
// ends and numbers its requisitions after the first one's, so numbers stay consecutive and unique.
class ServerImportProcessing : public ImportProcessing, public ::testing::Test {
protected:
    // Lock waits are checked in PostgreSQL's pg_stat_activity, so this fixture runs only on the
    // server.
    void SetUp() override { open(Backend::Postgres); }

    bool aSessionWaitsForALock() {
        // True once any session of this database waits for a lock.
        return database->server().count(
                   "pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = current_database()") > 0;
    }
};

TEST_F(ServerImportProcessing, ASecondSessionNumbersItsRequisitionsAfterTheFirstOnes) {
    const qlonglong first = addImport(QStringLiteral("I"));
    const qlonglong second = addImport(QStringLiteral("I"));
    const auto otherWorkstation = workstation();
    // The first import is processed inside a transaction that is left open, so whatever it locks
    // stays locked until the commit below.
    connection->beginTransaction();
    query(*connection,
          QStringLiteral("SELECT NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO(:ID) FROM DUAL"),
          {number(QStringLiteral("ID"), first)});

    // finished ends the wait loop even if the other session never blocks, so the loop cannot spin
    // forever.
    std::atomic<bool> finished = false;
    // Written by the thread and read only after join(), which orders the two.
    QString otherError;
    std::thread other([&] {
        otherError = errorOf([&] {
            query(*otherWorkstation,
                  QStringLiteral("begin\n  NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO(:ID);\n"
                                 "  commit ;\nend ;"),
                  {number(QStringLiteral("ID"), second)});
        });
        finished = true;
    });
    while (!finished && !aSessionWaitsForALock()) std::this_thread::yield();
    // Committing ends the first transaction, which lets the waiting session go on and number after
    // 2024/3.
    connection->commit();
    other.join();

    EXPECT_EQ(otherError, QString());
    EXPECT_EQ(lineRequisitions(first), QStringList({"2024/1", "2024/2", "2024/3"}));
    // The second session numbers after the first's committed requisitions, with no gap and no
    // repeat.
    EXPECT_EQ(lineRequisitions(second), QStringList({"2024/4", "2024/5", "2024/6"}));
}

}  // namespace
