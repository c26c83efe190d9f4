/*
 * Checks the library-side application object. It creates a QApplication only when none exists,
 * deletes only that one, and allows a single instance at a time. It owns adopted objects, deleting
 * those still alive in reverse adoption order when it is destroyed. Its hidden application window
 * is made on first request and takes its child dialogs along. Windows released with releaseWindow
 * are deleted later through deferred deletion, and only once if still pending at unload.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <stdexcept>

#include "platform/ui/app/LibraryApplication.h"
#include "platform/ui/app/Windows.h"

TEST(LibraryApplication, MakesItsOwnQApplicationOnlyWhenTheHostHasNoneAndDeletesOnlyThatOne) {
    // Needs a process with no QApplication yet, so it must run before anything creates one.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    {
        ui::LibraryApplication app;
        EXPECT_TRUE(app.madeQApplication());
        EXPECT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
        EXPECT_EQ(ui::LibraryApplication::instance(), &app);
        // A second instance while one exists throws logic_error.
        EXPECT_THROW(ui::LibraryApplication second, std::logic_error);
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(ui::LibraryApplication::instance(), nullptr);

    int argc = 1;
    char name[] = "host";
    char* argv[] = {name, nullptr};
    // With a host-made QApplication the library object reuses it and leaves it alive after its own
    // destruction.
    QApplication host(argc, argv);
    {
        ui::LibraryApplication app;
        EXPECT_FALSE(app.madeQApplication());
    }
    EXPECT_EQ(QCoreApplication::instance(), &host);
}

class LibraryApplicationOwnership : public ::testing::Test {
protected:
    std::unique_ptr<ui::LibraryApplication> app = std::make_unique<ui::LibraryApplication>();
    QStringList destroyed;

    QObject* makeShared(const QString& name) {
        auto* object = new QObject;
        object->setObjectName(name);
        QObject::connect(object, &QObject::destroyed, [this, name] { destroyed << name; });
        return object;
    }
};

TEST_F(LibraryApplicationOwnership, FreesWhatItOwnsNewestFirstAtUnload) {
    for (const char* name : {"F_PesquisaGlobal5", "F_PesquisaGlobal2", "F_PesquisaGlobal", "F_Erro",
                             "DataModule_Library", "F_IntegracaoEPTA"})
        app->adopt(makeShared(name));
    // Index 3 is F_Erro in adoption order; deleting it removes it from the owned list, which is
    // why F_Erro is the first name in destroyed.
    delete app->ownedObjects().at(3);  // destroyed earlier: it drops out
    QObject* kept = makeShared("kept");
    app->adopt(kept);
    // disown takes kept off the list again, leaving 5 entries, so the test deletes kept itself at
    // the end.
    app->disown(kept);
    EXPECT_EQ(app->ownedObjects().size(), 5);

    app.reset();
    // After F_Erro, the rest go in reverse adoption order.
    EXPECT_EQ(destroyed, QStringList({"F_Erro", "F_IntegracaoEPTA", "DataModule_Library", "F_PesquisaGlobal",
                                      "F_PesquisaGlobal2", "F_PesquisaGlobal5"}));
    delete kept;
}

TEST_F(LibraryApplicationOwnership, HiddenApplicationWindowIsMadeOnDemandAndTakesItsModelessWindowsAlong) {
    EXPECT_FALSE(app->hasApplicationWindow());
    QWidget* applicationWindow = app->applicationWindow();
    EXPECT_EQ(app->applicationWindow(), applicationWindow);
    EXPECT_FALSE(applicationWindow->isVisible());

    QPointer<QDialog> modeless = new QDialog(applicationWindow);
    modeless->show();
    EXPECT_TRUE(modeless->isWindow());
    app.reset();
    EXPECT_TRUE(modeless.isNull());
}

TEST_F(LibraryApplicationOwnership, AWindowReleasedInsideItsOwnHandlerIsDeletedAfterTheHandler) {
    QPointer<QDialog> window = app->adopt(new QDialog);
    auto* close = new QPushButton("&Sair", window);
    bool handlerFinished = false;
    // The window is the connection context, so the lambda runs only while the window exists.
    QObject::connect(close, &QPushButton::clicked, window, [&] {
        ui::releaseWindow(window);
        handlerFinished = window != nullptr && !window->isVisible();  // still alive inside its own handler
    });
    window->show();
    close->click();
    EXPECT_TRUE(handlerFinished);
    // The deferred deletion is delivered only here, after the handler has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // A release still pending at unload is carried out once, not twice.
    QPointer<QDialog> pending = app->adopt(new QDialog);
    ui::releaseWindow(pending);
    app.reset();
    EXPECT_TRUE(pending.isNull());
}
