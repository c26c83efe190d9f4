#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include "platform/db/DataSource.h"

namespace ui {

// The tie of one data-aware control to one field of a data source's query: it tells the control when to show
// the field again (the cursor moved, the record changed, the query opened or closed) and writes the field.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    void bind(db::DataSource* source, const QString& fieldName);
    db::DataSource* dataSource() const { return m_source; }
    const QString& fieldName() const { return m_fieldName; }
    db::Query* query() const;
    // The bound field of the open query; null when unbound, closed or when the query has no such field.
    db::Field* field() const;
    // The field's value on the current record (null when there is no field).
    QVariant value() const;
    QString text() const;

    // Writes the field, putting the query into editing first (an empty data set begins an insert).
    // Throws what the query throws (a value the field cannot take, a read-only data set).
    void write(const QVariant& value);

Q_SIGNALS:
    void changed();

private:
    QPointer<db::DataSource> m_source;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
};

// What every data-aware control offers of its tie to one field; the control reads and writes through m_link.
class FieldBinding {
public:
    void bind(db::DataSource* source, const QString& fieldName) { m_link.bind(source, fieldName); }
    db::DataSource* dataSource() const { return m_link.dataSource(); }
    const QString& fieldName() const { return m_link.fieldName(); }

protected:
    FieldBinding() = default;
    ~FieldBinding() = default;
    FieldLink m_link;
};

}  // namespace ui
