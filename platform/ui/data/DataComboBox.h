#pragma once

#include "FieldLink.h"
#include "LockableComboBox.h"

namespace ui {

// A combo box of fixed texts bound to a field: it shows the item equal to the field's text (none when no item
// is) and writes the chosen text into the field at once.
class DataComboBox : public LockableComboBox, public FieldBinding {
    Q_OBJECT
public:
    explicit DataComboBox(QWidget* parent = nullptr);

    void setItems(const QStringList& items);

private:
    void showField();
};

}  // namespace ui
