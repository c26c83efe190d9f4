/*
 * Checks the two base window classes: TF_Global_Form5 built bare, and TF_Single_Form5 through
 * TF_Simples. TF_Simples lays out two line edits and a memo and logs its FormShow and B_SairClick
 * overrides in calls. The tests cover the bare window's title, toolbar strip and fixed size, Esc
 * reaching the exit handler, and Enter moving between fields except inside a memo.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "EntryGrid5Printers.h"
#include "UiTestFixture.h"
#include "framework/forms/C_Form5.h"
#include "framework/forms/FormLifecycle.h"

namespace {

// A single form with two edits and a memo, recording its handlers.
class TF_Simples : public TF_Single_Form5 {
public:
    TF_Simples() {
        auto* layout = new QVBoxLayout(clientArea());
        // The fields are created without a parent. Here they are parented into the client area in
        // the order the Enter test expects the focus to follow, edtPlaca then mmoObservacao.
        for (QWidget* field : {static_cast<QWidget*>(edtPlaca), static_cast<QWidget*>(mmoObservacao),
                               static_cast<QWidget*>(edtDescricao)}) {
            field->setParent(clientArea());
            layout->addWidget(field);
        }
    }

    void FormShow() override {
        // The base handler runs first, so calls records each handler only after it has done its
        // work.
        TF_Single_Form5::FormShow();
        calls << QStringLiteral("FormShow");
    }
    void B_SairClick() override {
        TF_Single_Form5::B_SairClick();
        calls << QStringLiteral("B_SairClick");
    }

    QLineEdit* edtPlaca = new QLineEdit;
    QPlainTextEdit* mmoObservacao = new QPlainTextEdit;
    QLineEdit* edtDescricao = new QLineEdit;
    QStringList calls;
};

using BaseForms5Test = UiTest;

}  // namespace

TEST_F(BaseForms5Test, TheEmptyBaseWindowCarriesOnlyTheStripAndKeepsItsSize) {
    TF_Global_Form5 window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(window.Panel_Separator_1->objectName(), QStringLiteral("Panel_Separator_1"));
    EXPECT_EQ(window.Panel_Separator_1->width(), 1);
    EXPECT_TRUE(window.findChildren<ui::SpeedButton*>().isEmpty());
    // Once shown at 400 by 200, the minimum and maximum sizes both match that size, so the user
    // cannot resize the window.
    window.resize(400, 200);
    window.show();
    EXPECT_EQ(window.Panel_ToolBar->height(), 37);
    EXPECT_EQ(window.minimumSize(), QSize(400, 200));
    EXPECT_EQ(window.maximumSize(), QSize(400, 200)) << "a fixed single border";
}

TEST_F(BaseForms5Test, EscClicksTheExitButtonsCurrentHandler) {
    forms::FormPtr<TF_Simples> window = forms::CreateForm<TF_Simples>();
    EXPECT_EQ(desktop.pendingMessageRuns(), 1) << "FormCreate lets the waiting messages be handled";
    EXPECT_EQ(window->B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(window->B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_NE(window->maximumSize(), window->minimumSize()) << "sizeable";

    window->edtPlaca->setFocus();
    // The key goes to an edit, not to the button, yet it must still reach B_SairClick and hide the
    // window.
    QTest::keyClick(window->edtPlaca, Qt::Key_Escape);
    EXPECT_EQ(window->calls, QStringList({"FormShow", "B_SairClick"}));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(BaseForms5Test, EnterMovesToTheNextFieldButAMemoKeepsIt) {
    forms::FormPtr<TF_Simples> window = forms::CreateForm<TF_Simples>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->edtPlaca->setFocus();
    QTest::keyClick(window->edtPlaca, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->mmoObservacao);
    QTest::keyClick(window->mmoObservacao, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->mmoObservacao);
    // The memo takes the Return as a newline instead of passing it on to move the focus.
    EXPECT_EQ(window->mmoObservacao->toPlainText(), QStringLiteral("\n"));
    EXPECT_TRUE(window->isVisible()) << "Enter presses no button";
}
