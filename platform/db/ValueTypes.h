#pragma once

#include <QString>
#include <QVariant>

namespace db {

// What a column holds, from its declared type (or, for an expression, from its first value).
enum class FieldKind { Text, Number, DateTime, LargeText, Binary };

// How a parameter is bound. DateTime values travel as the platform's day number (see DayNumber.h).
enum class ParamType { Unknown, Number, Text, DateTime, LargeText, Binary };

// A parameter's value as a statement receives it.
struct BoundValue {
    QString name;  // without the colon; numbered parameters are named "1", "2", ...
    QVariant value;
    ParamType type = ParamType::Unknown;
};

}  // namespace db
