#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <concepts>
#include <functional>
#include <utility>

#include "platform/ui/ExceptionHandling.h"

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

// Wraps `fn` so that calling the result never throws. The wrapper takes exactly the arguments `fn` takes, so
// Qt's connect drops the signal arguments `fn` does not want, as with a plain lambda.
template <class F>
auto guard(F fn) {
    return [fn = std::move(fn)](auto&&... args) mutable noexcept
               requires std::invocable<F&, decltype(args)...> {
        try {
            std::invoke(fn, std::forward<decltype(args)>(args)...);
        } catch (...) {
            reportException(std::current_exception());
        }
    };
}

// QObject::connect with a guarded functor; `context` (default: the sender) ends the connection when destroyed.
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
