/*
 * Checks how exceptions that escape UI handlers are routed. A handler installed on the application
 * gets each one as an exception_ptr, and exceptionText turns it into text. SilentAbort is dropped
 * whether or not a handler is installed. With no handler, or one that throws, or one whose context
 * object is gone, the error is shown as an error message with an OK button. guardedConnect adapts
 * a handler to a signal's arguments, and guarded runs a function at once and reports whether it
 * finished.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "UiTestFixture.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/SilentAbort.h"

namespace {

// A thrown type not derived from std::exception; its text comes out as the generic unknown-error
// message.
struct NotAnException {};

}  // namespace

class GuardTest : public UiTest {
protected:
    // A button shown in a window whose click handler throws whatever `thrower` throws.
    void clickButtonThatRuns(std::function<void()> thrower) {
        // The window lives on the stack and goes when the helper returns, so each call uses a
        // fresh button; the handler runs inside mouseClick, before the return.
        QWidget window;
        auto* button = new QPushButton("B_Importar", &window);
        ui::onClicked(button, std::move(thrower));
        window.show();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QStringList handled;
    // The optional context ties the handler to that object; once the object is destroyed, errors
    // fall back to the error message.
    void installRecordingHandler(const QObject* context = nullptr) {
        app->setExceptionHandler([this](std::exception_ptr error) { handled << ui::exceptionText(error); },
                                 context);
    }
};

TEST_F(GuardTest, AnExceptionEscapingAClickHandlerReachesTheInstalledHandler) {
    installRecordingHandler();
    clickButtonThatRuns([] { throw std::runtime_error("ORA-20001: Registro bloqueado"); });
    clickButtonThatRuns([] { throw NotAnException(); });
    EXPECT_EQ(handled, QStringList({"ORA-20001: Registro bloqueado", "Erro desconhecido."}));
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(GuardTest, SilentAbortIsSwallowedEverywhere) {
    installRecordingHandler();
    clickButtonThatRuns([] { throw ui::SilentAbort(); });
    app->clearExceptionHandler();
    clickButtonThatRuns([] { throw ui::SilentAbort(); });
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(GuardTest, WithoutAHandlerTheErrorIsShownAsAnErrorMessage) {
    clickButtonThatRuns([] { throw std::runtime_error("Falha ao abrir o arquivo."); });
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(desktop.messages()[0].text, "Falha ao abrir o arquivo.");
    EXPECT_EQ(desktop.messages()[0].buttonCaptions, QStringList{"OK"});
}

TEST_F(GuardTest, AHandlerThatFailsOrWhoseWindowIsGoneFallsBackToTheErrorMessage) {
    // A handler that throws itself: the shown message is the handler's own error, not the original
    // one.
    app->setExceptionHandler(
        [](std::exception_ptr) { throw std::runtime_error("ORA-03114: não conectado"); });
    clickButtonThatRuns([] { throw std::runtime_error("erro original"); });

    auto errorDialog = std::make_unique<QObject>();
    installRecordingHandler(errorDialog.get());
    // The context object is destroyed before the click, so the recorded handler is skipped and
    // handled stays empty.
    errorDialog.reset();
    clickButtonThatRuns([] { throw std::runtime_error("depois do LibExit"); });

    ASSERT_EQ(desktop.messages().size(), 2u);
    EXPECT_EQ(desktop.messages()[0].text, "ORA-03114: não conectado");
    EXPECT_EQ(desktop.messages()[1].text, "depois do LibExit");
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(GuardTest, GuardedConnectPassesTheSignalArgumentsTheHandlerWants) {
    installRecordingHandler();
    QLineEdit edit;
    QString seen;
    int calls = 0;
    // This handler takes the QString argument; the next takes none, and guardedConnect drops the
    // argument for it. Both run once for the one setText.
    ui::guardedConnect(&edit, &QLineEdit::textChanged, [&](const QString& text) { seen = text; });
    ui::guardedConnect(&edit, &QLineEdit::textChanged, [&] {
        ++calls;
        throw std::invalid_argument("valor inválido");
    });
    edit.setText("ABC1234");
    EXPECT_EQ(seen, "ABC1234");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handled, QStringList{"valor inválido"});
}

TEST_F(GuardTest, GuardedRunsNowAndSaysWhetherItCompleted) {
    installRecordingHandler();
    EXPECT_TRUE(ui::guarded([] {}));
    EXPECT_FALSE(ui::guarded([] { throw std::runtime_error("x"); }));
    EXPECT_FALSE(ui::guarded([] { throw ui::SilentAbort(); }));
    EXPECT_EQ(handled, QStringList{"x"});
}
