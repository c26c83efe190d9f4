/*
 * Tests the desktop layer through which screens show messages, modal windows, file dialogs,
 * cursors and the clipboard. The pure helpers, ModalResult conversion and makeMessageBox, are
 * checked directly. ScriptedDesktopTest runs against the fixture's scripted desktop. It answers
 * each dialog from answers queued beforehand with answerMessage, answerModal or answerFileDialog,
 * and records what was shown. It throws ScriptError when a dialog has no fitting answer.
 * QtDesktopTest installs a real QtDesktop for the test's scope through DesktopOverride. It presses
 * buttons of the real message box from a zero-delay timer.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "UiTestFixture.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/QtDesktop.h"
#include "platform/ui/app/Windows.h"

using ui::MessageButton;
using ui::MessageKind;
using ui::ModalResult;

// The numbers are fixed because callers compare results as ints, as the check against 6 further
// down does.
TEST(ModalResult, KeepsTheValuesTheScreensPassAround) {
    EXPECT_EQ(ui::toInt(ModalResult::Ok), 1);
    EXPECT_EQ(ui::toInt(ModalResult::Cancel), 2);
    EXPECT_EQ(ui::toInt(ModalResult::Abort), 3);
    EXPECT_EQ(ui::toInt(ModalResult::Retry), 4);
    EXPECT_EQ(ui::toInt(ModalResult::Ignore), 5);
    EXPECT_EQ(ui::toInt(ModalResult::Yes), 6);
    EXPECT_EQ(ui::toInt(ModalResult::No), 7);
    // A window closed without a result (QDialog::Rejected) ends with Cancel, accept() with OK.
    EXPECT_EQ(ui::modalResultFromDialog(QDialog::Rejected), ModalResult::Cancel);
    EXPECT_EQ(ui::modalResultFromDialog(QDialog::Accepted), ModalResult::Ok);
}

struct MessageBoxCase {
    ui::MessageButtons buttons;
    MessageKind kind;
    QStringList captions;
    ModalResult defaultResult;
    ModalResult escapeResult;
    QString title;
};

// Button captions come out in a fixed order whatever order the flags are given in, as the
// No|Yes|Cancel case shows. The default is the first button. Escape gives Cancel when present,
// otherwise No, otherwise the last button. An empty set gives a single OK, and the title follows
// the kind.
TEST(MessageBox, ButtonsInTheStandardOrderWithTranslatedCaptionsDefaultAndEscape) {
    const std::vector<MessageBoxCase> cases{
        {MessageButton::Yes | MessageButton::No,
         MessageKind::Confirmation,
         {"&Sim", "&Não"},
         ModalResult::Yes,
         ModalResult::No,
         "Confirmação"},
        {MessageButton::No | MessageButton::Yes | MessageButton::Cancel,
         MessageKind::Confirmation,
         {"&Sim", "&Não", "&Cancelar"},
         ModalResult::Yes,
         ModalResult::Cancel,
         "Confirmação"},
        {MessageButton::Ok, MessageKind::Warning, {"OK"}, ModalResult::Ok, ModalResult::Ok, "Aviso"},
        {MessageButton::Ok | MessageButton::Cancel,
         MessageKind::Information,
         {"OK", "&Cancelar"},
         ModalResult::Ok,
         ModalResult::Cancel,
         "Informação"},
        {MessageButton::Abort | MessageButton::Retry | MessageButton::Ignore,
         MessageKind::Error,
         {"&Abortar", "&Repetir", "&Ignorar"},
         ModalResult::Abort,
         ModalResult::Ignore,
         "Erro"},
        {{}, MessageKind::Error, {"OK"}, ModalResult::Ok, ModalResult::Ok, "Erro"},
    };
    for (const MessageBoxCase& c : cases) {
        const ui::MessageBox box =
            ui::makeMessageBox("texto", c.kind, c.buttons, ui::standardDialogCaptions(1));
        QStringList captions;
        for (const ui::MessageBoxButton& button : box.buttons) captions << button.caption;
        EXPECT_EQ(captions, c.captions) << c.captions.join(',').toStdString();
        EXPECT_EQ(box.defaultResult, c.defaultResult) << c.captions.join(',').toStdString();
        EXPECT_EQ(box.escapeResult, c.escapeResult) << c.captions.join(',').toStdString();
        EXPECT_EQ(box.title, c.title);
    }
    // A fifth argument replaces the title derived from the kind.
    EXPECT_EQ(ui::makeMessageBox("x", MessageKind::Error, MessageButton::Ok, ui::standardDialogCaptions(3),
                                 "Mensagem")
                  .title,
              "Mensagem");
}

using ScriptedDesktopTest = UiTest;

TEST_F(ScriptedDesktopTest, AnswersQuestionsInOrderAndRecordsWhatWasShown) {
    // Answers are consumed in queue order, so the first question gets No and the second gets Yes,
    // whose int is 6.
    desktop.answerMessage(ModalResult::No);
    desktop.answerMessage(ModalResult::Yes);
    ui::setCurrentDialogCaptions(ui::standardDialogCaptions(3));

    EXPECT_EQ(ui::messageDlg("Deseja Processar os Registros Importados?", MessageKind::Confirmation,
                             MessageButton::Yes | MessageButton::No),
              ModalResult::No);
    EXPECT_EQ(ui::toInt(ui::messageDlg("Confirma exclusão da placa?", MessageKind::Confirmation,
                                       MessageButton::Yes | MessageButton::No)),
              6);
    // A box with one button needs no scripted answer.
    EXPECT_EQ(ui::messageDlg("Falha ao abrir o arquivo.", MessageKind::Error), ModalResult::Ok);

    ASSERT_EQ(desktop.messages().size(), 3u);
    const auto& first = desktop.messages()[0];
    EXPECT_EQ(first.kind, MessageKind::Confirmation);
    EXPECT_EQ(first.text, "Deseja Processar os Registros Importados?");
    EXPECT_EQ(first.caption, "Confirm");
    EXPECT_EQ(first.buttonCaptions, QStringList({"&Yes", "&No"}));
    EXPECT_EQ(first.buttons, std::vector<ModalResult>({ModalResult::Yes, ModalResult::No}));
    EXPECT_EQ(desktop.messages()[2].kind, MessageKind::Error);
    // The one-button error box took no answer, so both queued answers were used and none is left
    // over.
    EXPECT_EQ(desktop.unusedAnswers(), 0u);
}

TEST_F(ScriptedDesktopTest, AnUnexpectedDialogIsAScriptErrorAfterBeingRecorded) {
    // The message is recorded before the missing answer is reported, which is why two messages are
    // counted after two failures.
    EXPECT_THROW(
        ui::messageDlg("Pergunta?", MessageKind::Confirmation, MessageButton::Yes | MessageButton::No),
        ui::ScriptedDesktop::ScriptError);
    // A queued Cancel fits no Yes/No box, so it also raises ScriptError.
    desktop.answerMessage(ModalResult::Cancel);
    EXPECT_THROW(ui::messageDlg("Outra?", MessageKind::Confirmation, MessageButton::Yes | MessageButton::No),
                 ui::ScriptedDesktop::ScriptError);
    EXPECT_EQ(desktop.messages().size(), 2u);
    EXPECT_THROW(ui::desktop().getOpenFileName({"Abrir", "/tmp", "*.txt"}), ui::ScriptedDesktop::ScriptError);
    QDialog window;
    EXPECT_THROW(ui::desktop().showModal(window), ui::ScriptedDesktop::ScriptError);
}

TEST_F(ScriptedDesktopTest, FileDialogClipboardShellAndPendingMessages) {
    desktop.answerFileDialog("/dados/abastecimento.txt");
    // An empty answer stands for a cancelled file dialog and comes back as an empty string.
    desktop.answerFileDialog(QString());
    EXPECT_EQ(ui::desktop().getOpenFileName({"Abrir", "/dados", "Texto (*.txt)"}),
              "/dados/abastecimento.txt");
    EXPECT_EQ(ui::desktop().getOpenFileName({"Abrir", "/dados", "Texto (*.txt)"}), QString());
    ASSERT_EQ(desktop.fileDialogs().size(), 2u);
    EXPECT_EQ(desktop.fileDialogs()[0].folder, "/dados");

    ui::desktop().setClipboardText("****** Mensagem Exibida ******");
    EXPECT_EQ(desktop.clipboardText(), "****** Mensagem Exibida ******");

    // With shell opening set to fail, openWithShell returns false but still records the file it
    // was asked to open.
    desktop.setShellOpenSucceeds(false);
    EXPECT_FALSE(ui::desktop().openWithShell("/tmp/x.txt"));
    EXPECT_EQ(desktop.openedFiles(), QStringList{"/tmp/x.txt"});
    EXPECT_TRUE(QDir(ui::desktop().temporaryFolder()).exists());

    ui::desktop().processPendingMessages();
    EXPECT_EQ(desktop.pendingMessageRuns(), 1);
}

class ModalWindow : public QDialog {
public:
    // Clicking btnOk closes the dialog through ui::closeModal with Yes, and shows counts each
    // showEvent, so tests can see the window was really shown.
    ModalWindow() {
        setObjectName("F_Teste");
        ok = new QPushButton("OK", this);
        ok->setObjectName("btnOk");
        connect(ok, &QPushButton::clicked, this, [this] { ui::closeModal(*this, ModalResult::Yes); });
    }
    QPushButton* ok;
    int shows = 0;

protected:
    void showEvent(QShowEvent* event) override {
        ++shows;
        QDialog::showEvent(event);
    }
};

TEST_F(ScriptedDesktopTest, ModalShowAnswersAResultOrRunsAScriptInsideTheWindow) {
    ModalWindow window;
    desktop.answerModal(ModalResult::Ok);
    // A plain queued result still shows the window once and hides it again before returning.
    EXPECT_EQ(ui::desktop().showModal(window), ModalResult::Ok);
    EXPECT_EQ(window.shows, 1);
    EXPECT_FALSE(window.isVisible());

    // A script answer runs while the window is visible, and the result is whatever the script's
    // actions close it with.
    desktop.answerModal([](QDialog& shown) {
        ASSERT_TRUE(shown.isVisible());
        shown.findChild<QPushButton*>("btnOk")->click();
    });
    EXPECT_EQ(ui::desktop().showModal(window), ModalResult::Yes);

    // Closed without a result, like the title bar's close button: Cancel.
    desktop.answerModal([](QDialog& shown) { shown.close(); });
    EXPECT_EQ(ui::desktop().showModal(window), ModalResult::Cancel);

    // A script that leaves the window open raises ScriptError, and the window is hidden afterwards
    // anyway.
    desktop.answerModal([](QDialog&) {});
    EXPECT_THROW(ui::desktop().showModal(window), ui::ScriptedDesktop::ScriptError);
    EXPECT_FALSE(window.isVisible());

    // Four calls produced three records: the Ok, Yes and Cancel ones, with the Yes at index 1. The
    // throwing call is not recorded.
    ASSERT_EQ(desktop.modals().size(), 3u);
    EXPECT_EQ(desktop.modals()[1].objectName, "F_Teste");
    EXPECT_EQ(desktop.modals()[1].result, ModalResult::Yes);
}

TEST_F(ScriptedDesktopTest, SqlWaitCursorRestoresTheDefaultCursorWhenAnErrorLeaves) {
    EXPECT_THROW(
        {
            ui::SqlWaitCursor wait;
            EXPECT_EQ(desktop.cursor(), ui::CursorShape::SqlWait);
            throw std::runtime_error("ORA-00942");
        },
        std::runtime_error);
    // The wait cursor is restored while the exception unwinds; the two changes are the set and the
    // restore.
    EXPECT_EQ(desktop.cursor(), ui::CursorShape::Default);
    EXPECT_EQ(desktop.cursorChanges(), 2);
}

using QtDesktopTest = UiTest;

TEST_F(QtDesktopTest, WaitCursorIsTheApplicationsOverrideCursorAndAlwaysEnds) {
    ui::QtDesktop qtDesktop;
    ui::DesktopOverride useQt(qtDesktop);
    try {
        ui::SqlWaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        { ui::SqlWaitCursor inner; }  // the default shape ends any wait, as in the original screens
        // Ending the inner wait clears the override cursor even though the outer wait is still
        // alive, so waits do not stack.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        throw std::runtime_error("falhou");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtDesktopTest, MessageBoxShowsTheTranslatedCaptionsAndReturnsThePressedButton) {
    ui::QtDesktop qtDesktop;
    ui::DesktopOverride useQt(qtDesktop);
    QStringList shownCaptions;
    // The zero-delay timer fires inside the message box's own event loop, where the box is the
    // active modal widget. caption is captured by value because the lambda runs after
    // pressWhenShown has returned.
    auto pressWhenShown = [&](const QString& caption) {
        QTimer::singleShot(0, [&, caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownCaptions.clear();
            for (QAbstractButton* button : box->buttons()) shownCaptions << button->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == caption) button->click();
            // An empty caption matches no button and presses Escape instead, which yields Cancel
            // for the Yes/No/Cancel box.
            if (caption.isEmpty()) QTest::keyClick(box, Qt::Key_Escape);
        });
    };

    pressWhenShown("&Não");
    EXPECT_EQ(ui::messageDlg("Deseja excluir registro?", MessageKind::Confirmation,
                             MessageButton::Yes | MessageButton::No),
              ModalResult::No);
    EXPECT_TRUE(shownCaptions.contains("&Sim"));
    EXPECT_TRUE(shownCaptions.contains("&Não"));

    pressWhenShown(QString());
    EXPECT_EQ(ui::messageDlg("Dados alterados. Deseja gravar o registro?", MessageKind::Confirmation,
                             MessageButton::Yes | MessageButton::No | MessageButton::Cancel),
              ModalResult::Cancel);
}

TEST_F(QtDesktopTest, ClipboardAndPrivateTemporaryFolder) {
    ui::QtDesktop qtDesktop;
    qtDesktop.setClipboardText("Mensagem Técnica");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Mensagem Técnica");
    const QString folder = qtDesktop.temporaryFolder();
    EXPECT_TRUE(QDir(folder).exists());
    // A second call returns the same folder.
    EXPECT_EQ(qtDesktop.temporaryFolder(), folder);
}
