/*
 * A frameless line edit for grid cells that can turn typed ASCII letters to upper case and can
 * carry a "..." tool button flush with its right edge. The button is built once in the
 * constructor, placed again on every resize, and its clicks are passed on as buttonClicked.
 */
#include "CellEdit.h"

#include <QToolButton>

#include "TextInput.h"

namespace ui {

CellEdit::CellEdit(QWidget* parent, bool withButton) : QLineEdit(parent) {
    setFrame(false);
    if (!withButton) return;
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setText(QStringLiteral("..."));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    connect(m_button, &QToolButton::clicked, this, &CellEdit::buttonClicked);
}

void CellEdit::keyPressEvent(QKeyEvent* event) {
    if (!m_upperCase) return QLineEdit::keyPressEvent(event);
    // A converted copy of the event goes to QLineEdit; the original event is left unchanged.
    QKeyEvent upper = upperAsciiKey(*event);
    QLineEdit::keyPressEvent(&upper);
}

void CellEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    if (!m_button) return;
    // The button is a square as tall as the editor. In a 120×20 editor it sits at x 100 and is
    // 20×20, and a 20-pixel right text margin keeps the text from running under it.
    const int side = height();
    m_button->setGeometry(width() - side, 0, side, side);
    setTextMargins(0, 0, side, 0);
}

}  // namespace ui
