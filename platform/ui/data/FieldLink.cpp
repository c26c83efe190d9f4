/*
 * Ties a control to one field of a data source's query. bind reconnects the source's signals to
 * changed, and the read and write methods look the query and field up through query() and field()
 * on each call rather than holding them.
 */
#include "FieldLink.h"

namespace ui {

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::bind(db::DataSource* source, const QString& fieldName) {
    // Rebinding first disconnects the previous source so it no longer drives changed.
    for (const auto& connection : std::as_const(m_connections)) disconnect(connection);
    m_connections.clear();
    m_source = source;
    m_fieldName = fieldName;
    if (source) {
        m_connections = {
            connect(source, &db::DataSource::dataSetChanged, this, &FieldLink::changed),
            connect(source, &db::DataSource::currentChanged, this, &FieldLink::changed),
            connect(source, &db::DataSource::recordChanged, this,
                    [this](int row) {
                        // Only an edit of the current record concerns the bound control.
                        if (const db::Query* q = query(); q && row == q->currentRow()) Q_EMIT changed();
                    }),
        };
    }
    // Lets the control show the new field at once.
    Q_EMIT changed();
}

db::Query* FieldLink::query() const {
    return m_source ? m_source->dataSet() : nullptr;
}

db::Field* FieldLink::field() const {
    const db::Query* q = query();
    return q && q->isActive() && !m_fieldName.isEmpty() ? q->findField(m_fieldName) : nullptr;
}

QVariant FieldLink::value() const {
    const db::Field* f = field();
    return f ? f->value() : QVariant();
}

QString FieldLink::text() const {
    const db::Field* f = field();
    return f ? f->asString() : QString();
}

void FieldLink::write(const QVariant& value) {
    db::Query* q = query();
    // Unbound or without a field name, writing does nothing.
    if (!q || m_fieldName.isEmpty()) return;
    q->edit();
    q->fieldByName(m_fieldName).setValue(value);
}

}  // namespace ui
