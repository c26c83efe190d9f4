#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "ExceptionHandling.h"

class QApplication;

namespace ui {

// The library's application object: one per loaded library, created at load and destroyed at unload.
//
// - It runs on the host's QApplication when there is one and makes its own otherwise; it deletes only the
//   one it made.
// - It owns the shared windows and objects adopted from load to unload. At unload it frees the ones still
//   alive newest first (reverse order of adoption); an object deleted earlier simply drops out.
// - It holds the exception handler that reportException calls.
// - It makes the hidden application window on demand: the parent of modeless windows.
class LibraryApplication {
public:
    LibraryApplication();  // throws std::logic_error when another one exists
    ~LibraryApplication();
    LibraryApplication(const LibraryApplication&) = delete;
    LibraryApplication& operator=(const LibraryApplication&) = delete;

    static LibraryApplication* instance();

    bool madeQApplication() const { return m_ownApplication != nullptr; }

    // Takes ownership of `object` until unload (or until the object is deleted elsewhere):
    //   F_Erro = app.adopt(new TF_Erro);
    template <class T>
    T* adopt(T* object) {
        adoptObject(object);
        return object;
    }
    void adoptObject(QObject* object);
    // Ends the ownership without deleting the object.
    void disown(QObject* object);
    // The adopted objects still alive, in order of adoption.
    QList<QObject*> ownedObjects() const;

    // The hidden application window, made on the first call.
    QWidget* applicationWindow();
    bool hasApplicationWindow() const { return !m_applicationWindow.isNull(); }

    // Installs the exception handler. With a `context`, the handler is dropped when that object is destroyed,
    // so no exception can reach a handler whose window has been freed.
    void setExceptionHandler(ExceptionHandler handler, const QObject* context = nullptr);
    void clearExceptionHandler();
    // The installed handler, empty when none (or its context is gone).
    ExceptionHandler exceptionHandler() const;

private:
    std::unique_ptr<QApplication> m_ownApplication;
    QList<QPointer<QObject>> m_owned;
    QPointer<QWidget> m_applicationWindow;
    ExceptionHandler m_handler;
    QPointer<const QObject> m_handlerContext;
    bool m_handlerHasContext = false;
};

}  // namespace ui
