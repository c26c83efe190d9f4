#pragma once

#include "FieldLink.h"
#include "LockableComboBox.h"

namespace ui {

// A combo box of fixed texts bound to a field: it shows the item equal to the field's text (none when no item
// is) and writes the chosen text into the field at once.
class DataComboBox : public LockableComboBox {
    Q_OBJECT
public:
    explicit DataComboBox(QWidget* parent = nullptr);

    void bind(db::DataSource* source, const QString& fieldName) { m_link.bind(source, fieldName); }
    db::DataSource* dataSource() const { return m_link.dataSource(); }
    const QString& fieldName() const { return m_link.fieldName(); }

    void setItems(const QStringList& items);

private:
    void showField();

    FieldLink m_link;
};

}  // namespace ui
