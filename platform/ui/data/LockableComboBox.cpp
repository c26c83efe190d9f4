#include "LockableComboBox.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace ui {

LockableComboBox::LockableComboBox(QWidget* parent) : QComboBox(parent), m_exit(*this) {}

void LockableComboBox::showPopup() {
    if (!m_readOnly) QComboBox::showPopup();
}

void LockableComboBox::keyPressEvent(QKeyEvent* event) {
    if (m_readOnly) return event->ignore();  // Tab, Enter and shortcuts still reach the window
    QComboBox::keyPressEvent(event);
}

void LockableComboBox::wheelEvent(QWheelEvent* event) {
    if (m_readOnly) return event->ignore();
    QComboBox::wheelEvent(event);
}

void LockableComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    m_exit.focusLost(*event, [] {});  // a choice is written when it is made
}

}  // namespace ui
