#pragma once

#include "FieldLink.h"
#include "LockableComboBox.h"

namespace ui {

// A combo box listing the rows of a second data source (the list field shown, the key field kept).
// Bound to a field, it shows the row whose key the field holds and writes the chosen key into the field at
// once; unbound, it simply holds the chosen key (keyValue).
class DataLookupCombo : public LockableComboBox, public FieldBinding {
    Q_OBJECT
public:
    explicit DataLookupCombo(QWidget* parent = nullptr);

    void setListSource(db::DataSource* listSource, const QString& keyField, const QString& listField);
    db::DataSource* listSource() const { return m_listSource; }

    // The key of the chosen row (null when none); setting it chooses the row with that key.
    QVariant keyValue() const { return m_key; }
    void setKeyValue(const QVariant& key);

private:
    void loadList();
    void choose(int index);

    QList<QMetaObject::Connection> m_listConnections;
    QPointer<db::DataSource> m_listSource;
    QString m_keyField;
    QString m_listField;
    QVariant m_key;
};

}  // namespace ui
