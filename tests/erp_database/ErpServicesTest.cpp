// The ERP routines the error dialog and the parameter screens rely on, on both backends, and the
// integration's foreign key.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <mutex>

#include "ErpTestDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace {

using Backend = ErpTestDatabase::Backend;

// Declaration order matters here: database is declared before connection, so it is built first and
// the connection can be opened on it. Each test gets a fresh database for the backend in
// GetParam().
class ErpServicesTest : public ::testing::TestWithParam<Backend> {
protected:
    ErpTestDatabase database{GetParam()};
    std::unique_ptr<db::DriverConnection> connection = database.connect();
};

// Runs every TEST_P of this fixture once for each value in kBothBackends. backendName names each
// instance, so a failure shows which backend produced it.
INSTANTIATE_TEST_SUITE_P(Backends, ErpServicesTest, ::testing::ValuesIn(kBothBackends),
                         [](const auto& info) { return backendName(info.param); });

// What the embedded database alone can be made to do.
class EmbeddedErpServicesTest : public ::testing::Test {
protected:
    // Default-constructed, so it uses the header's default backend, Backend::Sqlite.
    ErpTestDatabase database;
    std::unique_ptr<db::DriverConnection> connection = database.connect();
};

// Registered texts are swapped for the message table's text. An ORA-20001 application error keeps
// only its own text. Any other text passes through unchanged, and a null input must stay null
// rather than turn into an empty string.
TEST_P(ErpServicesTest, ErrorMessagesComeFromTheMessageTableElseFromTheErrorItself) {
    const struct {
        QVariant raw;
        QVariant shown;
    } cases[] = {
        {"ORA-00001: unique constraint (NUBRA_FRO.PK_PARAMETRO_EPTA) violated",
         "Registro já cadastrado. Verifique os dados informados."},
        {"UNIQUE constraint failed: NUBRA_FRO.PARAMETRO_EPTA.ID_PARAMETRO_EPTA",
         "Registro já cadastrado. Verifique os dados informados."},
        {"Falha ao conectar\nORA-01979: missing or invalid password for role 'NUBRA_USER'",
         "Senha do papel de acesso ao banco de dados inválida. Verifique a configuração da instalação."},
        // Both registered texts occur; the longer, more specific one wins.
        {"FOREIGN KEY constraint failed (ORA-02292)",
         "Operação não permitida: o registro está relacionado a outros registros. Verifique os dados "
         "informados."},
        {"ORA-20001: A importação 5 não pode ser processada: sua situação é Pendente e deveria ser "
         "Importado.",
         "A importação 5 não pode ser processada: sua situação é Pendente e deveria ser Importado."},
        {"Sequence NUBRA_FRO.SQ_NADA não existe!", "Sequence NUBRA_FRO.SQ_NADA não existe!"},
        {QVariant(), QVariant()},
    };
    // Nullness and text are checked separately because QVariant() and an empty string both give ""
    // from toString(). The streamed raw error names the case that failed.
    for (const auto& error : cases) {
        // The error goes in as a text parameter bound to :1. scalar returns the first column of
        // the first row, or a null QVariant when there are no rows.
        const QVariant shown =
            scalar(*connection, QStringLiteral("select nubra.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                   {text(QStringLiteral("1"), error.raw)});
        EXPECT_EQ(shown.isNull(), error.shown.isNull()) << error.raw.toString().toStdString();
        EXPECT_EQ(shown.toString(), error.shown.toString()) << error.raw.toString().toStdString();
    }
}

// The error dialog's accounting branch: record, report, reset.
void add(db::DriverConnection& on, const char* document) {
    // Queues one inconsistency for company 1 and document 'NOTA FISCAL' with the given number. The
    // number is bound by name to :DOCUMENTO.
    query(
        on,
        QStringLiteral("BEGIN NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(1, SYSDATE, 42, "
                       "'NOTA FISCAL', :DOCUMENTO, 'Conta contábil sem saldo para o lançamento'); END;"),
        {text(QStringLiteral("DOCUMENTO"), QLatin1String(document))});
}

// Asks the package to write this session's pending inconsistencies into
// NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO.
void record(db::DriverConnection& on) {
    query(on, QStringLiteral("BEGIN  NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
}

// Reads every written inconsistency, ordered by date, species and document. It keeps the fifth
// column of i.*, which the tests compare with document numbers, so it depends on the table's
// column order.
QStringList reported(db::DriverConnection& on) {
    const db::ResultSet rows =
        query(on, QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao "
                                 "from nubra_fis.inconsistencia_contabilizacao i "
                                 "order by i.data, i.especie, i.documento"));
    QStringList documents;
    for (const auto& row : rows.rows) documents.append(row[4].toString());
    return documents;
}

using AccountingInconsistencies = ErpServicesTest;
using EmbeddedAccountingInconsistencies = EmbeddedErpServicesTest;

// A fixture alias needs its own instantiation for its TEST_Ps to run on both backends.
INSTANTIATE_TEST_SUITE_P(Backends, AccountingInconsistencies, ::testing::ValuesIn(kBothBackends),
                         [](const auto& info) { return backendName(info.param); });

TEST_P(AccountingInconsistencies, PendingOnesOutliveTheFailedOperationAndAreWrittenForThisSessionOnly) {
    // Opened before anything is queued, so it is a second session on the same database that has
    // added nothing.
    const auto otherSession = database.connect();
    add(*connection, "000123");
    // The accounting operation adds its inconsistencies and then fails: its work is rolled back, the
    // inconsistencies stay pending.
    EXPECT_FALSE(errorOf([&] {
                     // The INSERT in this block is expected to fail, so the whole block raises
                     // after the second inconsistency, 000124, has been queued.
                     query(*connection,
                           QStringLiteral("BEGIN NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL."
                                          "ADICIONA_INCONSISTENCIA(1, SYSDATE, 43, 'NOTA FISCAL', "
                                          "'000124', 'Centro de custo obrigatório'); "
                                          "INSERT INTO NUBRA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1); END;"));
                 }).isEmpty());

    // Each session writes its own pending list. The second one has none, so it must write nothing.
    record(*connection);
    record(*otherSession);

    // 000124 appears even though its block failed, which shows that pending entries survive the
    // rollback.
    EXPECT_EQ(reported(*connection), QStringList({"000123", "000124"}));
    EXPECT_TRUE(reported(*otherSession).isEmpty());
}

TEST_P(AccountingInconsistencies, ResetEmptiesThePendingOnes) {
    add(*connection, "000123");
    record(*connection);

    // zera_inconsistencia empties the pending list and the DELETE removes the rows the first
    // record wrote. The report then shows only what the second record adds.
    query(*connection, QStringLiteral("BEGIN  NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
                                      "DELETE NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"));
    // If the reset had not emptied the pending list, this write would bring 000123 back and the
    // check below would fail.
    record(*connection);

    EXPECT_TRUE(reported(*connection).isEmpty());
}

// A rule of the schema that a routine's own statement breaks reaches the caller as a constraint violation
// with the database's text, as an exception raised inside a routine of the ERP's database keeps its code.
TEST_F(EmbeddedAccountingInconsistencies, ARuleBrokenByTheRoutinesOwnStatementStaysAConstraintViolation) {
    // Connections of this user refuse every inconsistency written.
    static const QString kRefusingUser = QStringLiteral("RECUSA");
    // std::call_once adds the connection setup at most once in the process, even when the test
    // runs repeatedly.
    static std::once_flag installed;
    std::call_once(installed, [] {
        db::sqlite::addConnectionSetup([](sqlite3* on, const db::sqlite::ConnectionInfo& info) {
            // Only connections opened as RECUSA get the trigger, so other connections made through
            // the driver are left as they were.
            if (info.userName != kRefusingUser) return;
            // A TEMP trigger exists only on this connection. RAISE(ABORT, ...) makes every insert
            // into the table fail with that text. The result of sqlite3_exec is not checked.
            sqlite3_exec(
                on,
                "CREATE TEMP TRIGGER RECUSA BEFORE INSERT ON \"NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
                "BEGIN SELECT RAISE(ABORT, 'Inconsistência recusada'); END;",
                nullptr, nullptr, nullptr);
        });
    });
    const auto refusing = database.connect(kRefusingUser);
    // Queuing is expected to succeed; the refused insert happens in record.
    add(*refusing, "000123");
    try {
        record(*refusing);
        FAIL() << "the trigger did not refuse the inconsistency";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.kind(), db::ErrorKind::Constraint);
        // SQLITE_CONSTRAINT_TRIGGER is the extended code, so the driver is expected to report the
        // extended result, not just SQLITE_CONSTRAINT.
        EXPECT_EQ(error.nativeCode(), SQLITE_CONSTRAINT_TRIGGER);
        EXPECT_EQ(error.message().toStdString(), "Inconsistência recusada");
    }
}

// A database that refuses the routine's own write fails the caller with the same cause, so the user is told
// the database is read-only rather than that the routine failed.
TEST_F(EmbeddedAccountingInconsistencies, ARoutineThatCannotWriteFailsItsCallerAsTheDatabaseRefusedIt) {
    add(*connection, "000123");
    // From here on, query_only makes SQLite refuse writes on this connection. The entry was queued
    // before it, so only record's write runs into it.
    query(*connection, QStringLiteral("PRAGMA query_only = ON"));
    try {
        record(*connection);
        FAIL() << "the routine wrote to a database open for reading only";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.kind(), db::ErrorKind::ReadOnly);
        // Masking with 0xff reduces an extended result code to its primary code, so any
        // SQLITE_READONLY variant passes.
        EXPECT_EQ(error.nativeCode() & 0xff, SQLITE_READONLY);
        EXPECT_EQ(error.message().toStdString(), "attempt to write a readonly database");
    }
}

TEST_P(ErpServicesTest, OnlyAccountsWithoutChildrenHaveNoChildren) {
    const struct {
        int account;
        int hasChildren;
    } cases[] = {{100, 1}, {110, 1}, {111, 0}, {113, 0}, {999, 0}};
    // toInt() of a null result is 0, so a case that expects 0 also passes if POSSUI_FILHOS returns
    // null.
    for (const auto& account : cases) {
        EXPECT_EQ(scalar(*connection,
                         QStringLiteral("SELECT NUBRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:C) FROM DUAL"),
                         {number(QStringLiteral("C"), account.account)})
                      .toInt(),
                  account.hasChildren)
            << account.account;
    }
}

// The accounts offered on the plate parameters: the company's or its head company's, active, leaves only.
TEST_P(ErpServicesTest, ThePlateParametersOfferTheActiveLeafAccountsOfTheCompanyOrItsHead) {
    const struct {
        int company;
        QStringList accounts;
    } cases[] = {
        {1, {"3101", "3102"}},
        {3, {"3101", "3102"}},  // a branch uses its head company's accounts
        {2, {"3101"}},
    };
    for (const auto& company : cases) {
        // :CODIGO_EMPRESA is bound once and used twice. Along with the company's own accounts, the
        // subquery adds those of every company listed in FILIAL whose CODIGO_EMPRESA_FILIAL is the
        // given company.
        const db::ResultSet rows = query(
            *connection,
            QStringLiteral(
                "SELECT CONTA \"Conta\", CLASSIFICACAO \"Classificação\", DESCRICAO \"Descrição\"\n"
                "FROM NUBRA_FIS.CONTA_CONTABIL\n"
                "WHERE (CODIGO_EMPRESA = :CODIGO_EMPRESA OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA "
                "FROM NUBRA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
                "AND ATIVA = 1 AND NUBRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0\n"
                "ORDER BY CLASSIFICACAO"),
            {number(QStringLiteral("CODIGO_EMPRESA"), company.company)});
        QStringList accounts;
        // Column 0 is CONTA, aliased "Conta". Rows arrive ordered by CLASSIFICACAO.
        for (const auto& row : rows.rows) accounts.append(row[0].toString());
        EXPECT_EQ(accounts, company.accounts) << company.company;
    }
}

TEST_F(EmbeddedErpServicesTest, AnImportCannotBeDeletedWhileItHasLines) {
    query(*connection,
          QStringLiteral("INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, "
                         "CODIGO_EMPRESA, SITUACAO) VALUES (1, 1, 'P')"));
    query(*connection,
          QStringLiteral("INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM "
                         "(ID_IMPORTACAO_DADOS_EPTA_ITEM, ID_IMPORTACAO_DADOS_EPTA) VALUES (1, 1)"));
    const QString deleteHeader =
        QStringLiteral("DELETE FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA WHERE ID_IMPORTACAO_DADOS_EPTA = :ID");
    // The same key is reused by both delete attempts and by the item delete.
    const QList<db::BoundValue> key = {number(QStringLiteral("ID"), 1)};

    // The header still has one item, so deleting it must raise a foreign key error.
    EXPECT_TRUE(
        errorOf([&] { query(*connection, deleteHeader, key); }).contains(QStringLiteral("FOREIGN KEY")));
    // The refused delete must leave the header in place.
    EXPECT_EQ(
        scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA")).toInt(),
        1);

    // The item is deleted inside an anonymous block, run with the same :ID binding.
    query(*connection,
          QStringLiteral("BEGIN DELETE FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE "
                         "ID_IMPORTACAO_DADOS_EPTA = :ID; END;"),
          key);
    // Comparing with QString() instead of using isEmpty() means a failure prints the error text
    // through PrintTo.
    EXPECT_EQ(errorOf([&] { query(*connection, deleteHeader, key); }), QString());
}

}  // namespace
