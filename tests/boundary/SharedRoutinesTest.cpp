/*
 * Tests the shared routines against a LibrarySession: the company name and logo, the connection's
 * user, BuscaValor's single-value lookup, ProximoSequencial and the server time. CompanySession
 * adds three companies whose names and logos cover the cases. OtherWorkstation opens the session's
 * file through sqlite3 directly, so a second connection can hold a lock or add a trigger. Refusals
 * by the library arrive as LibraryError with its message, and failures of the database arrive as
 * db::DatabaseError, whose kind the sequence tests check.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QBuffer>
#include <QFile>
#include <functional>

#include "LibrarySession.h"
#include "boundary/LibraryError.h"
#include "boundary/SharedRoutines.h"
#include "platform/db/DatabaseError.h"

namespace {

const QString kInsertCompany = QStringLiteral(
    "INSERT INTO NUBRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (:codigo, :nome, :logo)");

// Encodes the image as BMP bytes for the LOGOTIPO column.
QByteArray bmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QImage redLogo() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// The session with companies: 1 with an accented name and a logo, 2 without a logo, 3 with a broken one.
class CompanySession : public LibrarySession {
public:
    CompanySession() {
        addCompany(1, "Transportes Ação & Cia ltda.", bmp(redLogo()));
        addCompany(2, "frota sul", QVariant());
        // Bytes that start like a BMP but do not decode, so the logo is present yet gives no
        // image.
        addCompany(3, "Logo Quebrado", QByteArray("BM not an image"));
    }
    void addCompany(int code, const char* name, const QVariant& logo) {
        // The logo is bound as binary; an invalid QVariant is passed for company 2, the company
        // without a logo.
        exec(kInsertCompany, {number(QStringLiteral("codigo"), code),
                              text(QStringLiteral("nome"), QString::fromUtf8(name)),
                              {QStringLiteral("logo"), logo, db::ParamType::Binary}});
    }
};

}  // namespace

TEST(NomeEmpresa, AllCompaniesNeedNoQuery) {
    TDataModule_Library withoutServer;
    // Codes 0 and -1 give "<Todas>" with no connection, while code 1 needs a query and, with no
    // server, throws.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_THROW(NomeEmpresa(1), db::DatabaseError) << "a company code does query";
}

TEST(NomeEmpresa, UpperCasesOnlyAToZ) {
    CompanySession session;
    // Only A to Z are upper-cased, so "Ação" becomes "AçãO" with the accented letters left lower
    // case. An unknown code gives an empty string.
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("TRANSPORTES AçãO & CIA LTDA."));
    EXPECT_EQ(NomeEmpresa(2), QStringLiteral("FROTA SUL"));
    EXPECT_EQ(NomeEmpresa(99), QString());
}

TEST(LogotipoEmpresa, IsTheCurrentCompanysLogoOrNoImage) {
    CompanySession session;
    const struct {
        double company;
        bool hasLogo;
    } cases[] = {{1, true}, {2, false}, {3, false}, {99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        session.module().SetEmpresa(c.company);
        const QImage logo = LogotipoEmpresa();
        EXPECT_EQ(logo.isNull(), !c.hasLogo);
        if (c.hasLogo) {
            // Converted first because the decoded BMP need not come back in the format it was
            // saved in.
            EXPECT_EQ(logo.convertToFormat(QImage::Format_RGB32), redLogo());
        }
    }
}

TEST(LogotipoEmpresa, ADatabaseFailureGivesNoImage) {
    TDataModule_Library withoutServer;
    // Unlike NomeEmpresa, which throws without a server, LogotipoEmpresa turns the database
    // failure into a null image.
    EXPECT_TRUE(LogotipoEmpresa().isNull());
}

TEST(UsuarioBanco, IsTheConnectionsUser) {
    LibrarySession session;
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("ANA"));
}

TEST(BuscaValor, LooksUpOneValueByABoundKeyAndAParenthesisedCondition) {
    const QString material = QStringLiteral("NUBRA_MAT.MATERIAL");
    const QString name = QStringLiteral("NOME");
    const QString code = QStringLiteral("CODIGO_MATERIAL");
    const struct {
        const char* description;
        QVariant key;
        const char* condition;
        QVariant expected;
    } cases[] = {
        {"integer key", 1, "", QStringLiteral("Óleo diesel")},
        {"text key", QStringLiteral("2"), "", QStringLiteral("Gasolina")},
        {"floating key", 3.0, "", QStringLiteral("Etanol")},
        {"no row", 99, "", QVariant()},
        {"condition holds", 1, "SITUACAO = 'D'", QStringLiteral("Óleo diesel")},
        {"condition fails", 2, "SITUACAO = 'D'", QVariant()},
        // Without the parentheses the OR would find material 3 for key 1.
        {"condition with OR", 1, "SITUACAO = 'I' OR SITUACAO = 'X'", QVariant()},
        {"condition with OR holds", 2, "SITUACAO = 'I' OR SITUACAO = 'X'", QStringLiteral("Gasolina")},
        {"key is never SQL", QStringLiteral("1' OR '1'='1"), "", QVariant()},
    };
    LibrarySession session;
    for (const auto& [id, nome, situacao] :
         {std::tuple{1, "Óleo diesel", "D"}, std::tuple{2, "Gasolina", "I"}, std::tuple{3, "Etanol", "X"}})
        session.exec(QStringLiteral("INSERT INTO NUBRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, SITUACAO) "
                                    "VALUES (:id, :nome, :situacao)"),
                     {number(QStringLiteral("id"), id), text(QStringLiteral("nome"), QString::fromUtf8(nome)),
                      text(QStringLiteral("situacao"), QLatin1String(situacao))});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // The key is bound rather than spliced into the SQL, so integer, text and floating keys
        // all match the numeric code, and the quoted text matches nothing. The condition is put in
        // parentheses beside the key test.
        EXPECT_EQ(BuscaValor(material, name, code, c.key, QString::fromUtf8(c.condition)), c.expected);
    }
}

TEST(BuscaValor, ANullColumnIsNullAndDatabaseErrorsReachTheCaller) {
    CompanySession session;
    // Company 1 was inserted without CGC, so the looked-up column is NULL and comes back as a null
    // QVariant.
    EXPECT_TRUE(BuscaValor(QStringLiteral("NUBRA_FIS.EMPRESA"), QStringLiteral("CGC"),
                           QStringLiteral("CODIGO_EMPRESA"), 1)
                    .isNull());
    // A missing table is not turned into a null value; the DatabaseError reaches the caller.
    EXPECT_THROW(BuscaValor(QStringLiteral("NUBRA_FIS.NADA"), QStringLiteral("X"), QStringLiteral("Y"), 1),
                 db::DatabaseError);
}

TEST(ProximoSequencial, TakesTheNextValueOfATrimmedSequenceName) {
    LibrarySession session;
    EXPECT_EQ(ProximoSequencial(QStringLiteral("NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA")), 1.0);
    // The surrounding blanks and tab are trimmed, and the same sequence gives 2 after the 1 above.
    EXPECT_EQ(ProximoSequencial(QStringLiteral("  NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA \t")), 2.0);
    try {
        ProximoSequencial(QStringLiteral("  NUBRA_FRO.SQ_NADA "));
        ADD_FAILURE() << "an unknown sequence gave a value";
    } catch (const LibraryError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Sequence NUBRA_FRO.SQ_NADA não existe!"));
    }
}

namespace {

// Another workstation's connection to the session's file, outside the library.
class OtherWorkstation {
public:
    explicit OtherWorkstation(const QString& path) {
        // A separate sqlite3 connection to the same file, so its lock or trigger acts on the
        // library's connection as another workstation's would.
        sqlite3_open(QFile::encodeName(path).constData(), &m_db);
    }
    ~OtherWorkstation() { sqlite3_close(m_db); }
    // ASSERT_EQ in this void member ends only the member; the failure is still recorded for the
    // test.
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* m_db = nullptr;
};

}  // namespace

// A database that cannot take the sequence's update is told as the database reported it, so the user reads
// the real cause, never that the sequence does not exist.
TEST(ProximoSequencial, ADatabaseThatCannotTakeTheUpdateIsToldAsItIsNotAsAMissingSequence) {
    const struct {
        const char* cause;
        std::function<void(LibrarySession&, OtherWorkstation&)> setUp;
        db::ErrorKind kind;
    } cases[] = {
        {"open for reading only",
         [](LibrarySession& session, OtherWorkstation&) {
             // The session's connection refuses writes, so the sequence update fails as ReadOnly.
             session.exec(QStringLiteral("PRAGMA query_only = ON"));
         },
         db::ErrorKind::ReadOnly},
        {"another workstation holds the write lock",
         [](LibrarySession& session, OtherWorkstation& other) {
             // With no wait allowed and the other connection holding a write transaction, the
             // update fails at once as Busy.
             session.scalar(QStringLiteral("PRAGMA busy_timeout = 0"));  // gives up at once
             other.exec("BEGIN IMMEDIATE");
         },
         db::ErrorKind::Busy},
        {"no room for what the update writes",
         [](LibrarySession& session, OtherWorkstation& other) {
             // Each update of the sequence table fires a trigger that inserts a 200,000-character
             // hex string, more than the capped file can take, so the update fails as Full.
             other.exec(
                 "CREATE TABLE ENCHIMENTO (X); "
                 "CREATE TRIGGER ENCHE AFTER UPDATE ON \"SYS.SEQUENCES\" "
                 "BEGIN INSERT INTO ENCHIMENTO VALUES (hex(zeroblob(100000))); END;");
             session.scalar(QStringLiteral("PRAGMA max_page_count = 1"));  // no page beyond the ones it has
         },
         db::ErrorKind::Full},
        {"the file is not there",
         [](LibrarySession& session, OtherWorkstation&) {
             // SERVER NAME pointing at a path that does not exist makes the connection fail as
             // CannotOpen.
             session.database().params().setValue(QStringLiteral("SERVER NAME"),
                                                  session.path() + QStringLiteral(".apagado"));
         },
         db::ErrorKind::CannotOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        LibrarySession session;
        OtherWorkstation other(session.path());
        c.setUp(session, other);
        try {
            ProximoSequencial(QStringLiteral("NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA"));
            ADD_FAILURE() << "a value was given";
        } catch (const db::DatabaseError& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.what();
        } catch (const db::Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(ProximoSequencial, RefusesAnythingButAnIdentifierWithoutReachingTheDatabase) {
    LibrarySession session;
    for (const char* name :
         {"X FROM DUAL; DELETE FROM NUBRA_FIS.EMPRESA --", "a'b", "", "   ",
          "NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA.NEXTVAL", "NUBRA.FRO.SQ", "1SQ", "SQ X", "\"NUBRA_FRO\".SQ"}) {
        SCOPED_TRACE(name);
        try {
            ProximoSequencial(QString::fromUtf8(name));
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& error) {
            // The message carries the trimmed name, so "   " is reported as an empty name.
            EXPECT_EQ(error.message(), QStringLiteral("Sequence ") + QString::fromUtf8(name).trimmed() +
                                           QStringLiteral(" não existe!"));
        }
        // Refused before any connection is opened.
        EXPECT_FALSE(session.database().isConnected());
    }
}

TEST(DataHoraServidor, IsTheServersLocalClockToTheSecond) {
    LibrarySession session;
    const QDateTime server = DataHoraServidor();
    // Whole seconds only: the milliseconds are zero.
    EXPECT_EQ(server.time().msec(), 0);
    // The minute of slack covers the time between the two clock reads.
    EXPECT_LE(std::abs(server.secsTo(QDateTime::currentDateTime())), 60) << "the server clock is local time";
}
