/*
 * Keeps the single library application object in a file-level pointer, and through it the adopted
 * objects, the hidden application window and the exception handler. The destructor frees these in
 * a fixed order and, last, the QApplication it made, if any.
 */
#include "LibraryApplication.h"

#include <QApplication>
#include <stdexcept>

namespace ui {

namespace {

LibraryApplication* s_instance = nullptr;

// QApplication keeps references to argc and argv for its whole life.
int s_argc = 1;
char s_programName[] = "nubra";
char* s_argv[] = {s_programName, nullptr};

}  // namespace

LibraryApplication::LibraryApplication() {
    if (s_instance)
        throw std::logic_error("ui::LibraryApplication: the library's application object exists already");
    // Widgets need a QApplication, so a plain QCoreApplication from the host is rejected.
    if (!QCoreApplication::instance())
        m_ownApplication = std::make_unique<QApplication>(s_argc, s_argv);
    else if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::logic_error("ui::LibraryApplication: the host runs a QCoreApplication without widgets");
    s_instance = this;
}

LibraryApplication::~LibraryApplication() {
    // Clearing first keeps exceptions raised during teardown from reaching the handler.
    clearExceptionHandler();
    // Windows released with deleteLater go first, so none is deleted twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!m_owned.isEmpty()) delete m_owned.takeLast().data();
    delete m_applicationWindow.data();
    s_instance = nullptr;
    // The QApplication goes last, after every widget freed above.
    m_ownApplication.reset();
}

LibraryApplication* LibraryApplication::instance() {
    return s_instance;
}

void LibraryApplication::adoptObject(QObject* object) {
    // Null and already-owned objects are ignored, so adopting twice gives one entry.
    if (object && !ownedObjects().contains(object)) m_owned.append(object);
}

void LibraryApplication::disown(QObject* object) {
    m_owned.removeIf([object](const QPointer<QObject>& owned) { return owned.data() == object; });
}

QList<QObject*> LibraryApplication::ownedObjects() const {
    QList<QObject*> alive;
    for (const QPointer<QObject>& owned : m_owned)
        if (owned) alive.append(owned.data());
    return alive;
}

QWidget* LibraryApplication::applicationWindow() {
    if (!m_applicationWindow) {
        m_applicationWindow = new QWidget;
        m_applicationWindow->setObjectName(QStringLiteral("Application"));
    }
    return m_applicationWindow;
}

void LibraryApplication::setExceptionHandler(ExceptionHandler handler, const QObject* context) {
    m_handler = std::move(handler);
    m_handlerContext = context;
    // A QPointer reads null both when no context was given and when it was destroyed; this flag
    // tells the two apart, so exceptionHandler returns empty only in the second case.
    m_handlerHasContext = context != nullptr;
}

void LibraryApplication::clearExceptionHandler() {
    setExceptionHandler({});
}

ExceptionHandler LibraryApplication::exceptionHandler() const {
    if (m_handlerHasContext && !m_handlerContext) return {};
    return m_handler;
}

}  // namespace ui
