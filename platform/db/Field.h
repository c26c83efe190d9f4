#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "DbExport.h"
#include "ValueTypes.h"

namespace db {

class Query;

// A column of an open query, reading and writing the query's current record.
class NUBRA_DB_EXPORT Field {
public:
    Field(Query& query, int index, QString name, FieldKind kind);

    const QString& fieldName() const { return m_name; }
    FieldKind kind() const { return m_kind; }
    int index() const { return m_index; }
    bool isBlob() const { return m_kind == FieldKind::LargeText || m_kind == FieldKind::Binary; }

    // The value of the current record (null on an empty data set).
    QVariant value() const;
    bool isNull() const { return value().isNull(); }
    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;

    // Writes the current record; the query must be editing or inserting.
    void setValue(const QVariant& value);
    void setAsString(const QString& text);
    void setAsFloat(double value) { setValue(value); }
    void setAsInteger(qint64 value) { setValue(value); }
    void setAsDateTime(const QDateTime& value) { setValue(value); }
    void clear() { setValue(QVariant()); }

    // Old value: the record as it was when editing began (as read from the database outside editing).
    QVariant oldValue() const;
    QVariant newValue() const { return value(); }
    // Set by a write since editing began; cleared by post and cancel.
    bool isModified() const { return m_modified; }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString& label) { m_displayLabel = label; }

private:
    friend class Query;
    Query& m_query;
    int m_index;
    QString m_name;
    FieldKind m_kind;
    QString m_displayLabel;
    bool m_readOnly = false;
    bool m_visible = true;
    bool m_modified = false;
};

// The text of a value as the platform converts variants: dates as dd/mm/yyyy (with the time when it is not
// midnight), integral numbers without a fraction.
NUBRA_DB_EXPORT QString variantText(const QVariant& value);

}  // namespace db
