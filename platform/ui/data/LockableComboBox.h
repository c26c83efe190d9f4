#pragma once

#include <QComboBox>

#include "ControlExit.h"

namespace ui {

// A non-editable combo box that can be made read-only (it then keeps its choice against mouse, wheel and
// keys) and runs an exit handler when the focus leaves it. The data-aware combos build on it.
class LockableComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LockableComboBox(QWidget* parent = nullptr);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    const ExitHandler& onExit() const { return m_exit.handler(); }
    void setOnExit(ExitHandler handler) { m_exit.setHandler(std::move(handler)); }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ControlExit m_exit;
    bool m_readOnly = false;
};

}  // namespace ui
