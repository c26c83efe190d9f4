/*
 * Holds one named SQL parameter with its value, its binding type and whether it was ever set, and
 * hands these out together as a BoundValue.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "DbExport.h"
#include "ValueTypes.h"

namespace db {

// A parameter of a query's SQL (":NAME" or ":1"), with the type it is bound as.
class NUBRA_DB_EXPORT Param {
public:
    explicit Param(QString name = {}) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    ParamType dataType() const { return m_type; }
    void setDataType(ParamType type) { m_type = type; }
    const QVariant& value() const { return m_value; }
    bool isBound() const { return m_bound; }
    bool isNull() const { return m_value.isNull(); }

    void setValue(const QVariant& value, ParamType type = ParamType::Unknown);
    void setAsFloat(double value) { setValue(value, ParamType::Number); }
    void setAsInteger(qint64 value) { setValue(value, ParamType::Number); }
    void setAsString(const QString& value) { setValue(value, ParamType::Text); }
    void setAsMemo(const QString& value) { setValue(value, ParamType::LargeText); }
    void setAsDateTime(const QDateTime& value) { setValue(value, ParamType::DateTime); }
    // Nulls the value but keeps the type and leaves the parameter bound, so Query::boundParams
    // still passes it, as a null of that type.
    void clear() { setValue(QVariant(), m_type); }

    BoundValue bound() const { return {m_name, m_value, m_type}; }

private:
    QString m_name;
    QVariant m_value;
    ParamType m_type = ParamType::Unknown;
    // Set by every setValue, clear included, and never reset: once given a value, the parameter
    // stays bound.
    bool m_bound = false;
};

}  // namespace db
