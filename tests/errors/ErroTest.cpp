/*
 * Exercises the error dialog TF_Erro over a demo library session: each test hands an exception_ptr
 * to Translate and checks what the modal dialog showed, the technical text it kept in
 * sMensagemTecnica, the clipboard, and the desktop's record of modals and message boxes. The
 * fixture's translate sets desktop.answerModal before calling Translate, because the dialog runs
 * modally and only that callback can read it and close it while it is open. For accounting errors
 * the dialog opens the inconsistencies window instead; ProbedErro's atReport runs just before that
 * window, and the inconsistencies come from PKG_INCONSISTENCIA_CONTABIL's list and
 * NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO. Other tests cover the closing keys, how a long message
 * is laid out, database failures in each language, and the dialog installed as the application's
 * exception handler.
 */
#include <sqlite3.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <functional>
#include <stdexcept>

#include "LibrarySession.h"
#include "UiTestFixture.h"
#include "boundary/LibraryError.h"
#include "boundary/SharedRoutines.h"
#include "errors/U_Erro.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DatabaseError.h"

// Lets gtest print a QString that fails a comparison as quoted text instead of as raw bytes.
void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}

namespace ui {
// Prints a ModalResult as its integer from toInt, so a failed comparison of results is readable.
void PrintTo(ModalResult result, std::ostream* out) {
    *out << toInt(result);
}
}  // namespace ui

namespace {

// The user message the demo database gives for a unique-key violation, both SQLite's text and a
// server's text for it, as the first test's cases show.
const QString kJaCadastrado = QStringLiteral("Registro já cadastrado. Verifique os dados informados.");

// The error dialog with a probe that runs just before the window of the accounting inconsistencies is made.
class ProbedErro : public TF_Erro {
public:
    // Empty by default; tests use it to add an inconsistency after the recording has run, or to
    // throw so that the report fails.
    std::function<void()> atReport;

protected:
    bool ShowInconsistencyReport() override {
        if (atReport) atReport();
        return TF_Erro::ShowInconsistencyReport();
    }
};

// Builds an E from the text and wraps it as an exception_ptr, the form that Translate takes.
template <class E>
std::exception_ptr error(const QString& text) {
    return std::make_exception_ptr(E(text));
}

std::exception_ptr runtimeError(const char* text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

// The session's data module as the library's own while it lives: the dialog follows its language.
class LinkedDataModule {
public:
    // Points the global DataModule_Library at the session's module; the destructor resets it to
    // nullptr so that no later code reaches a module that has been destroyed.
    explicit LinkedDataModule(TDataModule_Library& module) { DataModule_Library = &module; }
    ~LinkedDataModule() { DataModule_Library = nullptr; }
};

}  // namespace

// The dialog over the demo ERP database, whose translation function knows the demo's user messages.
class ErroTest : public UiTest {
protected:
    // What the modal dialog showed while it was open.
    struct Shown {
        QString memo;
        bool visible = false;
    };

    // Translates `error` with the user pressing `closer` in the dialog; returns what it showed.
    Shown translate(std::exception_ptr error, std::function<void(TF_Erro&)> closer = {}) {
        // The snapshot is taken before the closer runs, so it holds what the user saw and not the
        // state after closing; without a closer, SpeedButton1 closes the dialog the way OK does.
        Shown shown;
        desktop.answerModal([&](QDialog&) {
            shown = {dialog.Memo1->toPlainText(), dialog.isVisible()};
            if (closer)
                closer(dialog);
            else
                dialog.SpeedButton1->click();
        });
        dialog.Translate(error);
        return shown;
    }

    // Counts only the rows written to the table, not the entries still pending in the package's
    // list.
    int recordedInconsistencies() {
        return session.scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO"))
            .toInt();
    }

    // An inconsistency a failed accounting posting left in the package's list.
    void addPendingInconsistency(int key) {
        // Only adds to the package's list, and nothing reaches the table until
        // grava_inconsistencia runs; a key of 1 gives the document '2024/1'.
        session.exec(QStringLiteral("BEGIN NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA("
                                    "1, SYSDATE, %1, 'REQUISICAO', '2024/%1', "
                                    "'Conta 3101 exige objeto de custo'); END;")
                         .arg(key));
    }

    // Writes whatever the package's list holds, so a count of 0 afterwards shows the list was
    // empty.
    void recordPendingInconsistencies() {
        session.exec(
            QStringLiteral("BEGIN NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"));
    }

    // Declared before the dialog, so the session exists when the dialog is built and is destroyed
    // after it.
    LibrarySession session{LibrarySession::Contents::Demo};
    ProbedErro dialog;
};

TEST_F(ErroTest, ShowsTheDatabaseMessageForTheRawTextOfAnyError) {
    struct Case {
        const char* what;
        std::exception_ptr error;
        QString raw;
        QString shown;
    };
    const QString multiLine = QStringLiteral("Falha ao gravar a requisição.\nORA-01400: cannot insert NULL");
    const QString quoted = QStringLiteral("Motorista D'Ávila não encontrado");
    // An application error loses its "ORA-20001: " prefix in the memo but keeps it in the
    // technical text; a thrown int, which is no standard exception, gives "Erro desconhecido." for
    // both.
    const std::vector<Case> cases{
        {"database error with a registered text", error<db::DatabaseError>("UNIQUE constraint failed: X.ID"),
         "UNIQUE constraint failed: X.ID", kJaCadastrado},
        {"a server's text for the same fault",
         error<db::DatabaseError>("duplicate key value violates unique constraint \"veiculo_pkey\""),
         "duplicate key value violates unique constraint \"veiculo_pkey\"", kJaCadastrado},
        {"application error: its own text without the code",
         error<LibraryError>("ORA-20001: Linha 2 (placa ABC 1D23): quantidade inválida"),
         "ORA-20001: Linha 2 (placa ABC 1D23): quantidade inválida",
         "Linha 2 (placa ABC 1D23): quantidade inválida"},
        {"several lines reach the database whole", error<db::DatabaseError>(multiLine), multiLine,
         "Campo obrigatório não informado. Verifique os dados informados."},
        {"a quote in the text is data", error<LibraryError>(quoted), quoted, quoted},
        {"the accounting's marker is case-sensitive", runtimeError("ctb_online: lançamento recusado"),
         "ctb_online: lançamento recusado", "ctb_online: lançamento recusado"},
        {"not a standard exception", std::make_exception_ptr(42), "Erro desconhecido.", "Erro desconhecido."},
        {"an empty text shows an empty message", runtimeError(""), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted per case so that each translation must add exactly one modal, named F_Erro and
        // closed with Ok.
        const size_t modalsBefore = desktop.modals().size();
        const Shown shown = translate(c.error);
        EXPECT_TRUE(shown.visible);
        EXPECT_EQ(shown.memo, c.shown);
        EXPECT_EQ(dialog.sMensagemTecnica, c.raw);
        ASSERT_EQ(desktop.modals().size(), modalsBefore + 1);
        EXPECT_EQ(desktop.modals().back().objectName, "F_Erro");
        EXPECT_EQ(desktop.modals().back().result, ui::ModalResult::Ok);
        EXPECT_FALSE(dialog.isVisible());
    }
    // No case may fall back to a plain message box.
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(ErroTest, EnterFecharAndOkCloseTheDialogLikeOkAndEscDoesNot) {
    struct Closer {
        const char* what;
        std::function<void(TF_Erro&)> close;
    };
    const std::vector<Closer> closers{
        {"OK", [](TF_Erro& d) { QTest::mouseClick(d.SpeedButton1, Qt::LeftButton); }},
        {"Fechar", [](TF_Erro& d) { d.Fechar1->trigger(); }},
        {"Enter", [](TF_Erro& d) { QTest::keyClick(d.Memo1, Qt::Key_Return); }},
        {"keypad Enter", [](TF_Erro& d) { QTest::keyClick(d.Memo1, Qt::Key_Enter, Qt::KeypadModifier); }},
    };
    for (const Closer& closer : closers) {
        SCOPED_TRACE(closer.what);
        bool openAfterEsc = false;
        // The wait makes sure the key events reach an active window; Escape has to leave the
        // dialog open before the closer is tried.
        translate(error<db::DatabaseError>("UNIQUE constraint failed"), [&](TF_Erro& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QTest::keyClick(d.Memo1, Qt::Key_Escape);
            openAfterEsc = d.isVisible();
            closer.close(d);
            // Without this, a closer that did nothing would leave the modal run waiting forever;
            // done(0) ends it with a result other than Ok, so the check below fails instead.
            if (d.isVisible()) d.done(0);  // the closer failed: end the modal run, the result shows it
        });
        EXPECT_TRUE(openAfterEsc);
        EXPECT_EQ(desktop.modals().back().result, ui::ModalResult::Ok);
    }
}

TEST_F(ErroTest, CopiesTheTextsOfTheErrorShownLast) {
    // The user message has two lines and is keyed by 'SALDO_INSUFICIENTE', which the raw text
    // below contains inside a longer ORA-06512 text.
    session.exec(
        QStringLiteral("INSERT INTO NUBRA.TRADUCAO_ERRO (ID_TRADUCAO_ERRO, TEXTO_ORIGINAL, "
                       "MENSAGEM_USUARIO) VALUES (11, 'SALDO_INSUFICIENTE', :mensagem)"),
        {text(QStringLiteral("mensagem"), QStringLiteral("Saldo insuficiente.\nVerifique o estoque."))});
    // An earlier error is shown first, so the copy must take the texts of the later one.
    translate(error<db::DatabaseError>("UNIQUE constraint failed: X.ID"));

    bool menuShown = false;
    translate(error<LibraryError>("ORA-06512: SALDO_INSUFICIENTE\nem NUBRA_MAT.PKG_ESTOQUE"),
              [&](TF_Erro& d) {
                  // The right click is sent to the memo's viewport, where the context menu opens
                  // PopupMenu1.
                  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10),
                                               d.Memo1->mapToGlobal(QPoint(10, 10)));
                  QCoreApplication::sendEvent(d.Memo1->viewport(), &rightClick);
                  menuShown = d.PopupMenu1->isVisible();
                  d.Copiarinformaestcnicas1->trigger();
                  d.PopupMenu1->hide();
                  d.SpeedButton1Click();
              });

    EXPECT_TRUE(menuShown);
    // Each line shown ends in CRLF, a blank line follows, then the technical header; the technical
    // text keeps its own bare line feed and only its end gains a CRLF.
    EXPECT_EQ(desktop.clipboardText(),
              "****** Mensagem Exibida ******\r\n"
              "Saldo insuficiente.\r\nVerifique o estoque.\r\n\r\n"
              "\r\n"
              "****** Mensagem Técnica ******\r\n"
              "ORA-06512: SALDO_INSUFICIENTE\nem NUBRA_MAT.PKG_ESTOQUE\r\n");
}

// The message shown is copied line by line as the memo holds it: an empty last line of the message is a line
// of its own, and only the line break that ends the text starts none.
TEST_F(ErroTest, CopiesEveryLineOfTheMessageShown) {
    // Each case gives a stored message and its copy; for example "Uma\rOutra" is two lines in the
    // memo, so it is copied as "Uma\r\nOutra\r\n".
    struct Case {
        QString message;
        QString copied;
    } cases[] = {
        {"Linha\r\n\r\n", "Linha\r\n\r\n"},
        {"Linha\n", "Linha\r\n"},
        {"\r\nLinha", "\r\nLinha\r\n"},
        {"Uma\rOutra", "Uma\r\nOutra\r\n"},
    };
    int id = 20;
    for (const Case& c : cases) {
        // The id is raised before use, so the cases take 21 to 24 with raw texts ERRO_21 to
        // ERRO_24, clear of the ids 11 and 40 used by the other tests.
        const QString raw = QStringLiteral("ERRO_%1").arg(++id);
        session.exec(QStringLiteral("INSERT INTO NUBRA.TRADUCAO_ERRO (ID_TRADUCAO_ERRO, TEXTO_ORIGINAL, "
                                    "MENSAGEM_USUARIO) VALUES (%1, '%2', :mensagem)")
                         .arg(id)
                         .arg(raw),
                     {text(QStringLiteral("mensagem"), c.message)});
        translate(error<LibraryError>(raw), [](TF_Erro& d) {
            d.Copiarinformaestcnicas1->trigger();
            d.SpeedButton1Click();
        });
        EXPECT_EQ(desktop.clipboardText(), "****** Mensagem Exibida ******\r\n" + c.copied +
                                               "\r\n\r\n****** Mensagem Técnica ******\r\n" + raw + "\r\n")
            << c.message.toStdString();
    }
}

// Each line of the memo as the user sees it: wholly shown, wholly hidden, or cut by the memo's edge.
enum class LineShown { Whole, Hidden, Cut };

// cursorRect at the start of the block gives its first visual line in viewport coordinates: a line
// the viewport contains is whole, one it only overlaps is cut, and any other is hidden.
LineShown lineShown(const QPlainTextEdit& memo, int line) {
    QTextCursor cursor(memo.document()->findBlockByNumber(line));
    const QRect rect = memo.cursorRect(cursor);
    const QRect viewport = memo.viewport()->rect();
    if (viewport.contains(rect)) return LineShown::Whole;
    return viewport.intersects(rect) ? LineShown::Cut : LineShown::Hidden;
}

TEST_F(ErroTest, ALongMessageShowsWholeLinesAndScrollsToItsLastLine) {
    QStringList lines;
    // Twenty lines, so the message is taller than the memo and needs a scroll bar.
    for (int line = 1; line <= 20; ++line) lines << QStringLiteral("Linha %1 da mensagem").arg(line);
    session.exec(QStringLiteral("INSERT INTO NUBRA.TRADUCAO_ERRO (ID_TRADUCAO_ERRO, TEXTO_ORIGINAL, "
                                "MENSAGEM_USUARIO) VALUES (40, 'MENSAGEM_LONGA', :mensagem)"),
                 {text(QStringLiteral("mensagem"), lines.join(QLatin1Char('\n')))});

    struct Seen {
        QSize dialog;
        QPoint offCentre;  // from the centre of the screen
        bool scrollBar = false;
        int wholeAtFirst = 0;
        int cutAtFirst = 0;
        LineShown lastAtEnd = LineShown::Hidden;
        int cutAtEnd = 0;
    };
    auto show = [&](const char* raw) {
        Seen seen;
        translate(error<LibraryError>(raw), [&](TF_Erro& d) {
            // Lets pending layout and resize events run, so that sizes and line positions are
            // final.
            QCoreApplication::processEvents();  // as the dialog is laid out before the user sees it
            QPlainTextEdit& memo = *d.Memo1;
            seen.dialog = d.size();
            seen.offCentre = d.frameGeometry().center() - d.screen()->availableGeometry().center();
            seen.scrollBar = memo.verticalScrollBar()->isVisible();
            const int count = memo.document()->blockCount();
            for (int line = 0; line < count; ++line) {
                seen.wholeAtFirst += lineShown(memo, line) == LineShown::Whole;
                seen.cutAtFirst += lineShown(memo, line) == LineShown::Cut;
            }
            // At the scroll bar's maximum the last line must be whole and no line cut, so the memo
            // scrolls by whole lines.
            memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
            seen.lastAtEnd = lineShown(memo, count - 1);
            for (int line = 0; line < count; ++line) seen.cutAtEnd += lineShown(memo, line) == LineShown::Cut;
            d.SpeedButton1Click();
        });
        return seen;
    };

    const Seen longMessage = show("MENSAGEM_LONGA");
    // The dialog keeps the same fixed size for the long and the short message.
    EXPECT_EQ(longMessage.dialog, QSize(479, 208));
    // The frame's centre may be at most one pixel from the centre of the available screen area.
    EXPECT_LE(longMessage.offCentre.manhattanLength(), 1);
    EXPECT_TRUE(longMessage.scrollBar);
    EXPECT_GE(longMessage.wholeAtFirst, 5);
    EXPECT_EQ(longMessage.cutAtFirst, 0);
    EXPECT_EQ(longMessage.lastAtEnd, LineShown::Whole);
    EXPECT_EQ(longMessage.cutAtEnd, 0);

    const Seen shortMessage = show("UNIQUE constraint failed: X.ID");
    EXPECT_EQ(shortMessage.dialog, QSize(479, 208));
    EXPECT_FALSE(shortMessage.scrollBar);
    EXPECT_EQ(shortMessage.cutAtFirst, 0);
}

// A database that stands in the way of any work (its connection lost, busy, open for reading only, full, a
// file that cannot be opened) is told in the library's language from the error's kind, without asking the
// database, which may be the very thing that cannot answer; the database's own text stays the technical
// information.
TEST_F(ErroTest, ADatabaseInTheWayIsToldInTheUsersLanguageWithoutAskingIt) {
    // Links the module so that the dialog takes its language from the session's dispatcher.
    const LinkedDataModule linked(session.module());
    // With the connection closed and the server name pointing into a directory that does not
    // exist, any query would fail, so each text has to come without the database.
    session.database().close();
    session.database().params().setValue(QStringLiteral("SERVER NAME"),
                                         session.path() + QStringLiteral(".missing/erp.sqlite"));
    const struct {
        db::ErrorKind kind;
        int code;
        QString raw;
    } failures[] = {
        {db::ErrorKind::Busy, SQLITE_BUSY, "database is locked"},
        {db::ErrorKind::ReadOnly, SQLITE_READONLY, "attempt to write a readonly database"},
        {db::ErrorKind::Full, SQLITE_FULL, "database or disk is full"},
        {db::ErrorKind::CannotOpen, SQLITE_CANTOPEN, "unable to open database file"},
        {db::ErrorKind::ConnectionLost, 0, "server closed the connection unexpectedly"},
    };
    // The connection-lost case has code 0, so it is keyed by that code.
    QMap<std::pair<int, int>, QString> shownTexts;  // by language and code
    for (int language = 1; language <= ui::LanguageDispatcher::NumOfLanguages; ++language) {
        session.module().siLangDispatcher_Main.setActiveLanguage(language);
        for (const auto& failure : failures) {
            SCOPED_TRACE(failure.raw.toStdString() + " in language " + std::to_string(language));
            const Shown shown = translate(std::make_exception_ptr(
                db::DatabaseError(failure.raw, failure.kind, failure.code, failure.raw)));
            EXPECT_TRUE(shown.visible);
            EXPECT_FALSE(shown.memo.isEmpty());
            EXPECT_EQ(dialog.sMensagemTecnica, failure.raw);
            shownTexts.insert({language, failure.code}, shown.memo);
        }
    }
    // One text per cause and language; busy keeps the words users have always read.
    EXPECT_EQ(QSet<QString>(shownTexts.cbegin(), shownTexts.cend()).size(), shownTexts.size());
    EXPECT_EQ(shownTexts.value({1, SQLITE_BUSY}),
              "O banco de dados está ocupado por outra operação. Tente novamente em instantes.");
}

// What the user met on a database file they may read but not write: adding an import said that its sequence
// did not exist.
TEST_F(ErroTest, AnImportAddedToADatabaseOpenForReadingOnlyIsToldSoNotAsAMissingSequence) {
    const LinkedDataModule linked(session.module());
    // The expected text below shows that language 3 is English.
    session.module().siLangDispatcher_Main.setActiveLanguage(3);
    // query_only makes every write fail with SQLite's read-only error, which is the technical text
    // checked below.
    session.exec(QStringLiteral("PRAGMA query_only = ON"));
    std::exception_ptr failure;
    try {
        ProximoSequencial(QStringLiteral("NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA"));
    } catch (...) {
        failure = std::current_exception();
    }
    ASSERT_TRUE(failure);

    const Shown shown = translate(failure);

    EXPECT_TRUE(shown.memo.startsWith(QStringLiteral("The database is open for reading only")))
        << shown.memo.toStdString();
    EXPECT_EQ(dialog.sMensagemTecnica, "attempt to write a readonly database");
}

TEST_F(ErroTest, AFailingTranslationLeavesTheHandlerWithItsOwnError) {
    // The same unreachable database as above; this time the error's text has to be looked up, so
    // Translate itself throws DatabaseError.
    session.database().close();
    session.database().params().setValue(QStringLiteral("SERVER NAME"),
                                         session.path() + QStringLiteral(".missing/erp.sqlite"));
    EXPECT_THROW(dialog.Translate(error<LibraryError>("Placa não encontrada")), db::DatabaseError);

    // Installed as the application's handler, the handler's failure gets the default handling.
    errors::installExceptionHandler(*app, dialog);
    // With the dialog installed as the handler, its failure falls back to one error message box
    // whose text is not the raw text, and no modal opens.
    ui::reportException(error<LibraryError>("Placa não encontrada"));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_NE(desktop.messages()[0].text, "Placa não encontrada");
    EXPECT_TRUE(desktop.modals().empty());
}

TEST_F(ErroTest, TheInstalledHandlerShowsEscapedErrorsUntilTheDialogIsFreed) {
    auto* F_Erro = app->adopt(new TF_Erro);
    errors::installExceptionHandler(*app, *F_Erro);
    // Closes the next modal with Ok, without a callback.
    desktop.answerModal(ui::ModalResult::Ok);
    ui::reportException(error<db::DatabaseError>("UNIQUE constraint failed: X.ID"));
    ASSERT_EQ(desktop.modals().size(), 1u);
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), kJaCadastrado);

    // Once the dialog is deleted, a report gives a plain message with the raw text and adds no
    // modal.
    delete F_Erro;
    ui::reportException(error<db::DatabaseError>("UNIQUE constraint failed: X.ID"));
    EXPECT_EQ(desktop.modals().size(), 1u);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "UNIQUE constraint failed: X.ID");
}

TEST_F(ErroTest, AnAccountingErrorShowsTheRecordedInconsistenciesInsteadOfAMessageAndClearsThem) {
    // Leaves the memo and technical text from a normal error, so the end of the test can show that
    // the accounting error did not replace them.
    translate(error<db::DatabaseError>("UNIQUE constraint failed: X.ID"));
    addPendingInconsistency(1);
    addPendingInconsistency(2);
    int rowsShown = -1;
    int recordedWhileShown = -1;
    // The cast throws std::bad_cast if the modal is any other window, which fails the test.
    desktop.answerModal([&](QDialog& window) {
        auto& form = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(window);
        rowsShown = form.Q_Inconsistencia.recordCount();
        // Read while the window is open: both inconsistencies are already in the table before the
        // window shows them.
        recordedWhileShown = recordedInconsistencies();
        form.B_Sair->performClick();
    });

    // The upper-case CTB_ONLINE marker selects the accounting path; the lower-case marker in the
    // first test gives a normal message.
    dialog.Translate(error<LibraryError>("ORA-20500: CTB_ONLINE - lançamento contábil inconsistente"));

    EXPECT_EQ(rowsShown, 2);
    EXPECT_EQ(recordedWhileShown, 2);
    // Closing the window emptied the table.
    EXPECT_EQ(recordedInconsistencies(), 0);
    recordPendingInconsistencies();  // the package's list was reset too
    EXPECT_EQ(recordedInconsistencies(), 0);
    ASSERT_EQ(desktop.modals().size(), 2u);
    EXPECT_EQ(desktop.modals()[1].objectName, "F_ProcessarContabilizacaoInconsistencia");
    EXPECT_TRUE(desktop.messages().empty());
    // The accounting error's own text is neither shown nor kept.
    EXPECT_EQ(dialog.Memo1->toPlainText(), kJaCadastrado);
    EXPECT_EQ(dialog.sMensagemTecnica, "UNIQUE constraint failed: X.ID");
}

TEST_F(ErroTest, AnAccountingErrorWithNothingRecordedIsShownAsAMessageOnceCleared) {
    // Left in the package's list after the recording ran: the clearing block must reset it.
    dialog.atReport = [this] { addPendingInconsistency(9); };
    const QString raw = QStringLiteral("ORA-20500: CTB_ONLINE - período contábil fechado");

    const Shown shown = translate(error<LibraryError>(raw));

    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.memo, "CTB_ONLINE - período contábil fechado");
    EXPECT_EQ(dialog.sMensagemTecnica, raw);
    ASSERT_EQ(desktop.modals().size(), 1u);
    EXPECT_EQ(desktop.modals()[0].objectName, "F_Erro");
    // Writes nothing: the clearing also reset the entry added at the probe.
    recordPendingInconsistencies();
    EXPECT_EQ(recordedInconsistencies(), 0);
}

TEST_F(ErroTest, AFailingReportStillClearsTheInconsistenciesAndLeavesWithItsError) {
    addPendingInconsistency(7);
    // The report throws a LibraryError, which Translate must pass on to its caller after clearing
    // both the table and the list.
    dialog.atReport = [] { throw LibraryError(QStringLiteral("Relatório indisponível")); };
    try {
        // A plain std::runtime_error carrying the marker also takes the accounting path.
        dialog.Translate(runtimeError("CTB_ONLINE"));
        ADD_FAILURE() << "the report's failure did not leave the handler";
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.message(), "Relatório indisponível");
    }
    EXPECT_EQ(recordedInconsistencies(), 0);
    recordPendingInconsistencies();
    EXPECT_EQ(recordedInconsistencies(), 0);
}
