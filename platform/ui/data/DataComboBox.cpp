/*
 * Binds a combo box to a field. A change of the field selects the matching item, and a choice by
 * the user is written back at once.
 */
#include "DataComboBox.h"

#include "platform/ui/app/Guard.h"

namespace ui {

DataComboBox::DataComboBox(QWidget* parent) : LockableComboBox(parent) {
    connect(&m_link, &FieldLink::changed, this, &DataComboBox::showField);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString chosen = itemText(index);
        // When the write fails, the item matching the field is selected again, undoing the user's
        // choice.
        if (!guarded([&] { m_link.write(chosen); })) showField();
    });
}

void DataComboBox::setItems(const QStringList& items) {
    // Blocks the combo's own signals, such as currentIndexChanged, while its items are replaced.
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    showField();
}

void DataComboBox::showField() {
    const QSignalBlocker blocker(this);
    // The match is exact and case-sensitive. A text with no matching item gives index -1, which
    // clears the selection.
    setCurrentIndex(findText(m_link.text(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

}  // namespace ui
