/*
 * Binds a check box to a field through m_link. showField sets the check state from the field's
 * text whenever the link reports a change or a value list is replaced. A click writes a value into
 * the field instead of simply toggling the box.
 */
#include "DataCheckBox.h"

#include "platform/ui/app/Guard.h"

namespace ui {

namespace {

QStringList valuesOf(const QString& values) {
    // "S;Sim" gives the two values S and Sim; an empty list gives one empty value.
    return values.split(QLatin1Char(';'));
}

}  // namespace

DataCheckBox::DataCheckBox(QWidget* parent) : QCheckBox(parent), ExitHandling(this) {
    connect(&m_link, &FieldLink::changed, this, &DataCheckBox::showField);
}

void DataCheckBox::setValueChecked(const QString& values) {
    m_valueChecked = values;
    showField();
}

void DataCheckBox::setValueUnchecked(const QString& values) {
    m_valueUnchecked = values;
    showField();
}

void DataCheckBox::showField() {
    if (!m_link.dataSource()) return;
    // Any text not in the checked list, including one that is also absent from the unchecked list,
    // shows the box unchecked.
    setChecked(valuesOf(m_valueChecked).contains(m_link.text(), Qt::CaseInsensitive));
}

void DataCheckBox::nextCheckState() {
    if (m_readOnly) return;
    // Without a data source the box toggles as a plain check box.
    if (!m_link.dataSource()) return QCheckBox::nextCheckState();
    // Only the first value of the list is written: with checked values "S;Sim", checking writes
    // "S".
    const QString value = valuesOf(isChecked() ? m_valueUnchecked : m_valueChecked).constFirst();
    guarded([&] { m_link.write(value); });
    // Redrawn from the field, so a failed write leaves the box as the field still says.
    showField();
}

void DataCheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    m_exit.focusLost(*event, [] {});  // a click is written when it is made
}

}  // namespace ui
