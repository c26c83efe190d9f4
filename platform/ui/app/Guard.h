#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <concepts>
#include <functional>
#include <utility>

#include "ExceptionHandling.h"

namespace ui {

// Exceptions never cross Qt's event loop or an exported entry point. Every handler the library connects runs
// through one of these: what escapes it goes to reportException (SilentAbort is swallowed there).

// Runs `fn` now; returns false when it ended with an exception (already reported).
template <class F>
bool guarded(F&& fn) noexcept {
    try {
        std::invoke(std::forward<F>(fn));
        return true;
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
}

// A handler that never throws: what escapes `fn` is reported. It takes exactly the arguments `fn` takes, so
// Qt's connect drops the signal arguments `fn` does not want, as it does for a plain lambda.
template <class F>
class GuardedHandler {
public:
    explicit GuardedHandler(F fn) : m_fn(std::move(fn)) {}

    template <class... Args>
    requires std::invocable<F&, Args...>
    void operator()(Args&&... args) noexcept {
        try {
            std::invoke(m_fn, std::forward<Args>(args)...);
        } catch (...) {
            reportException(std::current_exception());
        }
    }

private:
    F m_fn;
};

template <class F>
GuardedHandler<F> guard(F fn) {
    return GuardedHandler<F>(std::move(fn));
}

// QObject::connect with a guarded functor; `context` (default: the sender) ends the connection when
// destroyed.
//   ui::guardedConnect(edit, &QLineEdit::editingFinished, this, [this] { edtTipoMovimentacaoREQExit(); });
template <class Sender, class Signal, class F>
QMetaObject::Connection guardedConnect(const Sender* sender, Signal signal, const QObject* context, F fn) {
    return QObject::connect(sender, signal, context, guard(std::move(fn)));
}

template <class Sender, class Signal, class F>
QMetaObject::Connection guardedConnect(const Sender* sender, Signal signal, F fn) {
    return guardedConnect(sender, signal, sender, std::move(fn));
}

// The two connections every screen makes. (A SpeedButton has a handler of its own: use setHandler.)
inline QMetaObject::Connection onClicked(QAbstractButton* button, std::function<void()> handler) {
    return guardedConnect(button, &QAbstractButton::clicked, std::move(handler));
}

inline QMetaObject::Connection onTriggered(QAction* action, std::function<void()> handler) {
    return guardedConnect(action, &QAction::triggered, std::move(handler));
}

}  // namespace ui
