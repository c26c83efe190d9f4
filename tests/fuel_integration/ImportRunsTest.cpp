#include <gtest/gtest.h>

#include "LibrarySession.h"
#include "fuel_integration/ImportProcessing.h"
#include "fuel_integration/ImportTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"

// The rules of an import's runs, without a window: each write checks the stored situation in its own
// transaction, and processing or undo change the requisitions and the situation together.

using epta::ProcessingKind;
using epta::ProcessingOutcome;
using epta::Situacao;

namespace {

class ImportRunsFixture : public ::testing::Test {
protected:
    explicit ImportRunsFixture(Backend backend = Backend::Sqlite)
        : session(LibrarySession::Contents::Demo, backend) {}

    // An import of three lines the package can book; `booked` of them already hold a requisition.
    qlonglong addImport(Situacao situacao, int booked = 0) {
        const qlonglong id =
            session.scalar(QStringLiteral("SELECT NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA.NEXTVAL FROM DUAL"))
                .toLongLong();
        session.exec(
            QStringLiteral("INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, "
                           "CODIGO_EMPRESA, USUARIO_IMPORTACAO, DATA_IMPORTACAO, NOME_ARQUIVO, "
                           "EXTENSAO_ARQUIVO, SITUACAO) VALUES (:ID, 1, USER, SYSDATE, "
                           "'abastecimentos', 'txt', :SITUACAO)"),
            {number(QStringLiteral("ID"), id), text(QStringLiteral("SITUACAO"), epta::codigo(situacao))});
        const char* const supplies[][2] = {
            {"VEIABC1D23", "001"}, {"VEIDEF4G56", "002"}, {"VEIABC1D23", "003"}};
        for (int line = 0; line < 3; ++line)
            session.exec(
                QStringLiteral(
                    "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (ID_IMPORTACAO_DADOS_EPTA_ITEM, "
                    "ID_IMPORTACAO_DADOS_EPTA, IDENTIFICACAO_VEICULO, CODIGO_EMPRESA, IDENTIFICADOR_PRODUTO, "
                    "DATA_ABASTECIMENTO, CODIGO_FRENTISTA, QUANTIDADE, ANO_REQUISICAO, NUMERO_REQUISICAO) "
                    "VALUES (NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA_ITEM.NEXTVAL, :ID, :VEICULO, 1, :PRODUTO, "
                    "TO_DATE('04/03/2024 07:30:00', 'DD/MM/YYYY HH24:MI:SS'), 701, '0000010,000', :ANO, "
                    ":NUMERO)"),
                {number(QStringLiteral("ID"), id),
                 text(QStringLiteral("VEICULO"), QLatin1String(supplies[line][0])),
                 text(QStringLiteral("PRODUTO"), QLatin1String(supplies[line][1])),
                 number(QStringLiteral("ANO"), line < booked ? QVariant(2024) : QVariant()),
                 number(QStringLiteral("NUMERO"), line < booked ? QVariant(9000 + line) : QVariant())});
        return id;
    }

    // What the screen's header save does, as a statement.
    std::function<void(Situacao)> saveSituation(qlonglong id) {
        return [this, id](Situacao situacao) {
            session.exec(
                QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA SET SITUACAO = :S "
                               "WHERE ID_IMPORTACAO_DADOS_EPTA = :ID"),
                {text(QStringLiteral("S"), epta::codigo(situacao)), number(QStringLiteral("ID"), id)});
        };
    }

    QString situationOf(qlonglong id) {
        return session
            .scalar(QStringLiteral("SELECT SITUACAO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA "
                                   "WHERE ID_IMPORTACAO_DADOS_EPTA = %1")
                        .arg(id))
            .toString();
    }
    int bookedLines(qlonglong id) {
        return session
            .scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM "
                                   "WHERE ID_IMPORTACAO_DADOS_EPTA = %1 AND NUMERO_REQUISICAO IS NOT NULL")
                        .arg(id))
            .toInt();
    }
    int activeRequisitions() {
        return session
            .scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_MAT.REQUISICAO WHERE SITUACAO = 'A'"))
            .toInt();
    }

    LibrarySession session;
};

using ImportRunsTest = OnEveryBackend<ImportRunsFixture>;

INSTANTIATE_TEST_SUITE_P(Backends, ImportRunsTest, ::testing::ValuesIn(kBothBackends), backendParamName);

}  // namespace

// Whatever stops the run before its commit (here the header's save failing, as a kill would stop it), the
// requisitions and the situation stay as they were; once committed, both changed.
TEST_P(ImportRunsTest, ProcessingAndUndoChangeTheRequisitionsAndTheSituationTogether) {
    const struct {
        ProcessingKind kind;
        Situacao from;
        int bookedBefore;
        bool saveFails;
        const char* situationAfter;
        int bookedAfter;
    } cases[] = {
        {ProcessingKind::Process, Situacao::Importado, 0, false, "R", 3},
        {ProcessingKind::Process, Situacao::Importado, 0, true, "I", 0},
        {ProcessingKind::Undo, Situacao::Processado, -1, false, "C", 0},
        {ProcessingKind::Undo, Situacao::Processado, -1, true, "R", 3},
    };
    for (const auto& c : cases) {
        qlonglong id = addImport(Situacao::Importado);
        if (c.bookedBefore < 0)  // booked by the package, so that undo finds its requisitions
            epta::processImport(session.database(), id, ProcessingKind::Process, saveSituation(id));
        const int requisitionsBefore = activeRequisitions();
        const auto save = [&](Situacao situacao) {
            saveSituation(id)(situacao);
            if (c.saveFails) throw db::DatabaseError(QStringLiteral("database or disk is full"));
        };
        if (c.saveFails)
            EXPECT_THROW(epta::processImport(session.database(), id, c.kind, save), db::DatabaseError);
        else
            EXPECT_EQ(epta::processImport(session.database(), id, c.kind, save), ProcessingOutcome::Done);
        EXPECT_EQ(situationOf(id), QLatin1String(c.situationAfter));
        EXPECT_EQ(bookedLines(id), c.bookedAfter);
        EXPECT_EQ(activeRequisitions() - requisitionsBefore,
                  c.saveFails ? 0 : (c.kind == ProcessingKind::Process ? 3 : -3));
    }
}

// What an older version could leave behind, the package's work committed without the situation, is repaired
// in one step by the run the screen offers, and nothing is booked or cancelled a second time.
TEST_P(ImportRunsTest, AnImportLeftHalfwayIsRepairedInOneStep) {
    const struct {
        ProcessingKind kind;
        Situacao stuckIn;
        int booked;
        const char* repairedTo;
    } cases[] = {
        {ProcessingKind::Process, Situacao::Importado, 3, "R"},
        {ProcessingKind::Undo, Situacao::Processado, 0, "C"},
    };
    for (const auto& c : cases) {
        const qlonglong id = addImport(c.stuckIn, c.booked);
        const int requisitionsBefore = activeRequisitions();
        EXPECT_EQ(epta::processImport(session.database(), id, c.kind, saveSituation(id)),
                  ProcessingOutcome::Repaired);
        EXPECT_EQ(situationOf(id), QLatin1String(c.repairedTo));
        EXPECT_EQ(bookedLines(id), c.booked);
        EXPECT_EQ(activeRequisitions(), requisitionsBefore);
    }
    // Partly booked is no leftover of an interrupted run: the package refuses it and nothing changes.
    const qlonglong mixed = addImport(Situacao::Importado, 1);
    EXPECT_THROW(
        epta::processImport(session.database(), mixed, ProcessingKind::Process, saveSituation(mixed)),
        db::DatabaseError);
    EXPECT_EQ(situationOf(mixed), QStringLiteral("I"));
    EXPECT_EQ(bookedLines(mixed), 1);
}

// A write starts only from the situation its run was started for; another workstation's change or deletion
// is told apart, and nothing is written.
TEST_P(ImportRunsTest, AWriteStartsOnlyFromTheSituationItWasStartedFor) {
    const qlonglong processed = addImport(Situacao::Processado, 3);
    try {
        epta::processImport(session.database(), processed, ProcessingKind::Process, saveSituation(processed));
        FAIL() << "processed twice";
    } catch (const epta::ImportChanged& changed) {
        EXPECT_EQ(changed.reason(), epta::ImportChanged::Reason::Moved);
    }
    try {
        epta::ImportTransaction write(session.database(), 987654, Situacao::Pendente);
        FAIL() << "a missing import was written";
    } catch (const epta::ImportChanged& changed) {
        EXPECT_EQ(changed.reason(), epta::ImportChanged::Reason::Removed);
    }
    EXPECT_FALSE(session.database().inTransaction());
    EXPECT_EQ(situationOf(processed), QStringLiteral("R"));
    EXPECT_EQ(bookedLines(processed), 3);
}

// On a server the write's check locks the import's header: another workstation's write of the same import
// waits for it (here giving up after a short wait) and afterwards finds what the first left.
class ImportRunsOnServerTest : public ImportRunsFixture {
protected:
    ImportRunsOnServerTest() : ImportRunsFixture(Backend::Postgres) {
        otherWorkstation.setDatabaseName(QStringLiteral("Other_Workstation"));
        otherWorkstation.setDriverName(QStringLiteral("POSTGRESQL"));
        otherWorkstation.params() = session.params();
        otherWorkstation.connection().execute(QStringLiteral("SET lock_timeout = '200ms'"), {});
    }

    db::Database otherWorkstation;
};

TEST_F(ImportRunsOnServerTest, AWriteHoldsItsImportUntilItEnds) {
    const qlonglong id = addImport(Situacao::Importado);
    {
        epta::ImportTransaction first(session.database(), id, Situacao::Importado);
        try {
            epta::ImportTransaction second(otherWorkstation, id, Situacao::Importado);
            FAIL() << "two writes of one import at once";
        } catch (const epta::ImportChanged& changed) {
            EXPECT_EQ(changed.reason(), epta::ImportChanged::Reason::BeingWritten);
        }
        saveSituation(id)(Situacao::Processado);
        first.commit();
    }
    EXPECT_THROW(epta::ImportTransaction(otherWorkstation, id, Situacao::Importado), epta::ImportChanged);
    EXPECT_FALSE(otherWorkstation.inTransaction());
}
