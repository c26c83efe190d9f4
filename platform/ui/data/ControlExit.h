#pragma once

#include <QFocusEvent>
#include <QWidget>
#include <functional>

namespace ui {

// The screen's handler run when the focus leaves a control (after the control wrote its field).
using ExitHandler = std::function<void(QWidget& sender)>;

// What a data-aware control does when the focus leaves it: write what the user changed into its field,
// then run the screen's exit handler, once. Switching to another window or opening a popup is no exit.
// When writing or the handler fails, the error is reported and the focus goes back to the control.
class ControlExit {
public:
    explicit ControlExit(QWidget& control) : m_control(control) {}

    const ExitHandler& handler() const { return m_handler; }
    void setHandler(ExitHandler handler) { m_handler = std::move(handler); }

    // Called from the control's focusOutEvent; `commit` writes the field.
    void focusLost(const QFocusEvent& event, const std::function<void()>& commit);

private:
    QWidget& m_control;
    ExitHandler m_handler;
    bool m_running = false;
};

// What a control with an exit handler offers the screen; the control calls m_exit.focusLost.
class ExitHandling {
public:
    const ExitHandler& onExit() const { return m_exit.handler(); }
    void setOnExit(ExitHandler handler) { m_exit.setHandler(std::move(handler)); }

protected:
    explicit ExitHandling(QWidget* control) : m_exit(*control) {}
    ~ExitHandling() = default;
    ControlExit m_exit;
};

}  // namespace ui
