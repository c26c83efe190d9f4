/*
 * A plain-text edit of one field, refilled on each link change; commit writes only when the
 * document was modified since the last commit.
 */
#include "DataMemo.h"

namespace ui {

DataMemo::DataMemo(QWidget* parent) : QPlainTextEdit(parent), ExitHandling(this) {
    connect(&m_link, &FieldLink::changed, this, [this] { setPlainText(m_link.text()); });
}

void DataMemo::commit() {
    if (!document()->isModified()) return;
    const QString text = toPlainText();
    m_link.write(text.isEmpty() ? QVariant() : QVariant(text));
    document()->setModified(false);
}

void DataMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    m_exit.focusLost(*event, [this] { commit(); });
}

}  // namespace ui
