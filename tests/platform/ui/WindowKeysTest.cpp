#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include "UiTestFixture.h"
#include "platform/ui/app/WindowKeys.h"

namespace {

// A dialog with an edit, a memo and a push button, as Qt makes it: the button auto-default.
class KeyDialog : public QDialog {
public:
    KeyDialog() {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        memo = new QTextEdit(this);
        button = new QPushButton("&Grava", this);
        layout->addWidget(edit);
        layout->addWidget(memo);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        show();
    }
    QLineEdit* edit;
    QTextEdit* memo;
    QPushButton* button;
    int clicks = 0;
};

}  // namespace

using WindowKeysTest = UiTest;

TEST_F(WindowKeysTest, EnterPressesNoButtonAndEscDoesWhatTheWindowSays) {
    {
        KeyDialog plainQt;  // the trap: Qt presses the auto-default button on Enter and closes on Esc
        ASSERT_TRUE(QTest::qWaitForWindowActive(&plainQt));
        plainQt.edit->setFocus();
        QTest::keyClick(plainQt.edit, Qt::Key_Return);
        EXPECT_EQ(plainQt.clicks, 1);
        QTest::keyClick(plainQt.edit, Qt::Key_Escape);
        EXPECT_FALSE(plainQt.isVisible());
    }
    KeyDialog dialog;
    ui::prepareDialogKeys(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.edit->setFocus();
    QTest::keyClick(dialog.edit, Qt::Key_Return);
    QTest::keyClick(dialog.edit, Qt::Key_Escape);
    EXPECT_EQ(dialog.clicks, 0);
    EXPECT_TRUE(dialog.isVisible());

    // An Esc shortcut of the window (a "Sair" menu item) still fires.
    QAction Sair1("&Sair", &dialog);
    Sair1.setShortcut(Qt::Key_Escape);
    dialog.addAction(&Sair1);
    int exits = 0;
    QObject::connect(&Sair1, &QAction::triggered, [&] { ++exits; });
    QTest::keyClick(dialog.edit, Qt::Key_Escape);
    EXPECT_EQ(exits, 1);

    KeyDialog cancelling;
    ui::prepareDialogKeys(cancelling, ui::EscapeKey::ClosesWithCancel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cancelling));
    cancelling.edit->setFocus();
    QTest::keyClick(cancelling.edit, Qt::Key_Escape);
    EXPECT_FALSE(cancelling.isVisible());
    EXPECT_EQ(cancelling.result(), 2);
}

TEST_F(WindowKeysTest, KeyPreviewSeesKeysBeforeTheFocusedControl) {
    KeyDialog dialog;
    ui::prepareDialogKeys(dialog);
    // Enter moves to the next control, except in the memo, where it breaks the line.
    ui::installKeyPreview(dialog, [&](QKeyEvent& key) {
        if (key.key() != Qt::Key_Return || QApplication::focusWidget() == dialog.memo) return false;
        QApplication::focusWidget()->nextInFocusChain()->setFocus();
        return true;
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.edit->setFocus();
    QTest::keyClicks(dialog.edit, "ABC");
    QTest::keyClick(dialog.edit, Qt::Key_Return);
    EXPECT_EQ(dialog.edit->text(), "ABC");
    EXPECT_EQ(QApplication::focusWidget(), dialog.memo);
    QTest::keyClicks(dialog.memo, "linha");
    QTest::keyClick(dialog.memo, Qt::Key_Return);
    QTest::keyClicks(dialog.memo, "outra");
    EXPECT_EQ(dialog.memo->toPlainText(), "linha\noutra");

    // A preview handler that throws swallows the key and reports the error.
    KeyDialog failing;
    ui::installKeyPreview(failing, [](QKeyEvent&) -> bool { throw std::runtime_error("falha na tecla"); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&failing));
    failing.edit->setFocus();
    QTest::keyClicks(failing.edit, "X");
    EXPECT_EQ(failing.edit->text(), "");
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "falha na tecla");
}

// Qt hands a key the control does not take on to the control's parents. A handler that lets the key go on
// after moving the focus to one of those parents still sees the key once.
TEST_F(WindowKeysTest, KeyPreviewSeesAKeyOnceWhenTheFocusMovesToAParent) {
    KeyDialog dialog;
    ui::prepareDialogKeys(dialog);
    dialog.setFocusPolicy(Qt::StrongFocus);
    int previews = 0;
    ui::installKeyPreview(dialog, [&](QKeyEvent& key) {
        if (key.key() != Qt::Key_Return) return false;
        ++previews;
        dialog.setFocus();
        return false;
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.edit->setFocus();
    QTest::keyClick(dialog.edit, Qt::Key_Return);  // the edit leaves Enter to its window
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(QApplication::focusWidget(), &dialog);

    // The next key meant for the window is a key of its own.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(previews, 2);
}
