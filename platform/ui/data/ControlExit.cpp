/*
 * Writes a control's field and runs its exit handler when the focus leaves it, ignoring nested
 * exits. When either step fails, the focus is sent back to the control.
 */
#include "ControlExit.h"

#include <QTimer>

#include "platform/ui/app/Guard.h"

namespace ui {

void ControlExit::focusLost(const QFocusEvent& event, const std::function<void()>& commit) {
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason) return;
    if (m_running) return;  // the handler itself moved the focus about
    m_running = true;
    const bool done = guarded([&] {
        commit();
        if (m_handler) m_handler(m_control);
    });
    m_running = false;
    // Deferred to the event loop, so it runs after the focus change now in progress has finished.
    if (!done) QTimer::singleShot(0, &m_control, [control = &m_control] { control->setFocus(); });
}

}  // namespace ui
