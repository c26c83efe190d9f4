/*
 * A masked line edit of one field. The link's changed signal refreshes the text, and commit, run
 * on focus loss, turns the shown text into a value and writes it. Esc while modified goes back to
 * the field's value.
 */
#include "DataEdit.h"

#include "DataInputError.h"
#include "TextInput.h"

namespace ui {

DataEdit::DataEdit(QWidget* parent) : QLineEdit(parent), ExitHandling(this) {
    connect(&m_link, &FieldLink::changed, this, &DataEdit::showField);
}

void DataEdit::setEditMask(const QString& mask) {
    m_mask = EditMask(mask);
    setInputMask(m_mask.inputMask());
    // Redisplays the field under the new mask.
    showField();
}

void DataEdit::showField() {
    setText(m_link.text());
}

void DataEdit::commit() {
    if (!isModified()) return;
    if (!m_mask.isEmpty() && !m_mask.isComplete(displayText())) throw DataInputError::incompleteMask();
    QString value = m_mask.isEmpty() ? text() : m_mask.valueOf(displayText());
    if (m_upperCase) value = upperAscii(value);
    m_link.write(value.isEmpty() ? QVariant() : QVariant(value));
    // Cleared so a later focus loss writes nothing again.
    setModified(false);
}

bool DataEdit::event(QEvent* event) {
    // Esc abandons what was typed; unchanged, it goes on to the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride && isModified() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt deliver Esc to keyPressEvent instead of a shortcut.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void DataEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isModified()) {
        setModified(false);
        // Reloads the field's value, dropping what was typed.
        showField();
        selectAll();
        return;
    }
    if (!m_upperCase) return QLineEdit::keyPressEvent(event);
    QKeyEvent upper = upperAsciiKey(*event);
    QLineEdit::keyPressEvent(&upper);
}

void DataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_exit.focusLost(*event, [this] { commit(); });
}

}  // namespace ui
