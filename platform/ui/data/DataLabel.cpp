/*
 * Shows a field's text, refreshed on each change signal from its link.
 */
#include "DataLabel.h"

namespace ui {

DataLabel::DataLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    connect(&m_link, &FieldLink::changed, this, [this] { setText(m_link.text()); });
}

}  // namespace ui
