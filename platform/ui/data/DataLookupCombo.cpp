/*
 * A combo over the rows of a list source, with item text from the list field and item data from
 * the key field. The list reloads when the list source's data set or a record changes. The chosen
 * key lives in m_key and is reapplied after each reload. A user's choice writes the key into the
 * bound field.
 */
#include "DataLookupCombo.h"

#include "platform/ui/app/Guard.h"

namespace ui {

namespace {

bool sameKey(const QVariant& a, const QVariant& b) {
    // Null matches only null; otherwise keys compare as text, so 5 and "5" are the same key.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return db::variantText(a) == db::variantText(b);
}

}  // namespace

DataLookupCombo::DataLookupCombo(QWidget* parent) : LockableComboBox(parent) {
    connect(&m_link, &FieldLink::changed, this, [this] { setKeyValue(m_link.value()); });
    connect(this, &QComboBox::activated, this, &DataLookupCombo::choose);
}

void DataLookupCombo::setListSource(db::DataSource* listSource, const QString& keyField,
                                    const QString& listField) {
    // Drops the old list source's connections before taking the new one.
    for (const auto& connection : std::as_const(m_listConnections)) disconnect(connection);
    m_listSource = listSource;
    m_keyField = keyField;
    m_listField = listField;
    if (listSource)
        m_listConnections = {
            connect(listSource, &db::DataSource::dataSetChanged, this, &DataLookupCombo::loadList),
            connect(listSource, &db::DataSource::recordChanged, this, &DataLookupCombo::loadList),
        };
    loadList();
}

void DataLookupCombo::loadList() {
    const QSignalBlocker blocker(this);
    clear();
    const db::Query* list = m_listSource ? m_listSource->dataSet() : nullptr;
    const db::Field* key = list && list->isActive() ? list->findField(m_keyField) : nullptr;
    const db::Field* shown = list && list->isActive() ? list->findField(m_listField) : nullptr;
    if (key && shown)
        for (int row = 0; row < list->recordCount(); ++row)
            addItem(db::variantText(list->valueAt(row, shown->index())), list->valueAt(row, key->index()));
    // Keeps the chosen row across the reload, or shows none if its key is gone.
    setKeyValue(m_key);
}

void DataLookupCombo::setKeyValue(const QVariant& key) {
    m_key = key;
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (sameKey(itemData(i), key)) found = i;
    const QSignalBlocker blocker(this);
    setCurrentIndex(found);
}

void DataLookupCombo::choose(int index) {
    const QVariant key = itemData(index);
    if (!m_link.dataSource()) return setKeyValue(key);
    // When guarded returns false, the combo goes back to what the field holds.
    if (!guarded([&] { m_link.write(key); })) setKeyValue(m_link.value());
}

}  // namespace ui
