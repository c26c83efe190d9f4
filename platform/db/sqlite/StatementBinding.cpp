#include "StatementBinding.h"

#include <QDateTime>
#include <QHash>

#include "../DatabaseError.h"
#include "../DayNumber.h"
#include "../FoldedName.h"

namespace db::sqlite {

namespace {

bool isDateTime(const QVariant& value) {
    return value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
}

// A date is its midnight, also where the local clock skipped it (QDate::startOfDay would give 01:00).
QDateTime asDateTime(const QVariant& value) {
    return value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
}

// Null, or a date-time without a date (a cleared date edit): nothing to store.
bool isEmptyValue(const QVariant& value) {
    return value.isNull() || (isDateTime(value) && !asDateTime(value).date().isValid());
}

int bindText(sqlite3_stmt* statement, int index, const QString& text) {
    // As in the ERP's database, an empty text is null.
    if (text.isEmpty()) return sqlite3_bind_null(statement, index);
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(statement, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

int bindNumber(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return sqlite3_bind_int64(statement, index, value.toLongLong());
        default: {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok) throw DatabaseError(QStringLiteral("'%1' is not a valid number").arg(value.toString()));
            return sqlite3_bind_double(statement, index, number);
        }
    }
}

int bindValue(sqlite3_stmt* statement, int index, const BoundValue& param) {
    const QVariant& value = param.value;
    if (isEmptyValue(value)) return sqlite3_bind_null(statement, index);
    ParamType type = param.type;
    if (type == ParamType::Unknown) {
        if (isDateTime(value))
            type = ParamType::DateTime;
        else if (value.typeId() == QMetaType::QByteArray)
            type = ParamType::Binary;
        else if (value.typeId() == QMetaType::QString)
            type = ParamType::Text;
        else
            type = ParamType::Number;
    }
    switch (type) {
        case ParamType::Number:
            return bindNumber(statement, index, value);
        case ParamType::DateTime: {
            if (!isDateTime(value))
                throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(value.toString()));
            return sqlite3_bind_double(statement, index, toDayNumber(asDateTime(value)));
        }
        case ParamType::Binary: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(statement, index, bytes.constData(),
                                       static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        }
        case ParamType::Text:
        case ParamType::LargeText:
        case ParamType::Unknown:
            break;
    }
    return bindText(statement, index, value.toString());
}

FieldKind kindOfDeclaredType(const QByteArray& declared) {
    const QByteArray type = declared.toUpper();
    if (type.startsWith("DATE") || type.startsWith("TIMESTAMP")) return FieldKind::DateTime;
    if (type.contains("CLOB") || type == "LONG") return FieldKind::LargeText;
    if (type.contains("BLOB") || type.contains("RAW")) return FieldKind::Binary;
    if (type.contains("NUM") || type.contains("INT") || type.contains("REAL") || type.contains("FLOAT") ||
        type.contains("DEC") || type.contains("DOUBLE"))
        return FieldKind::Number;
    return FieldKind::Text;
}

FieldKind kindOfValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return FieldKind::Number;
        case SQLITE_BLOB:
            return FieldKind::Binary;
        default:
            return FieldKind::Text;
    }
}

}  // namespace

QStringList statementParameterNames(sqlite3_stmt* statement) {
    QStringList names;
    const int count = sqlite3_bind_parameter_count(statement);
    names.reserve(count);
    for (int index = 1; index <= count; ++index) {
        const char* rawName = sqlite3_bind_parameter_name(statement, index);
        names.append(QString::fromUtf8(rawName ? rawName + 1 : ""));
    }
    return names;
}

void bindParameters(sqlite3_stmt* statement, const QStringList& names, const QList<BoundValue>& params) {
    // The values nearly always come in the statement's own order (the layer lists them as the statement
    // names them); any other order is found through a hash built once for the call.
    QHash<FoldedName, const BoundValue*> byName;
    const auto find = [&](qsizetype position, const QString& name) -> const BoundValue* {
        if (position < params.size() && FoldedName{params[position].name} == FoldedName{name})
            return &params[position];
        if (byName.isEmpty())
            for (const BoundValue& param : params)
                if (!byName.contains(FoldedName{param.name})) byName.insert(FoldedName{param.name}, &param);
        return byName.value(FoldedName{name});
    };
    for (qsizetype position = 0; position < names.size(); ++position) {
        const BoundValue* param = find(position, names[position]);
        if (!param) throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(names[position]));
        if (bindValue(statement, static_cast<int>(position) + 1, *param) != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))));
    }
}

QList<ColumnInfo> describeColumns(sqlite3_stmt* statement) {
    QList<ColumnInfo> columns;
    const int count = sqlite3_column_count(statement);
    columns.reserve(count);
    for (int column = 0; column < count; ++column) {
        const char* declared = sqlite3_column_decltype(statement, column);
        // An expression has no declared type: its first value tells (see the caller, which asks after a
        // step).
        columns.append({QString::fromUtf8(sqlite3_column_name(statement, column)),
                        declared ? kindOfDeclaredType(declared) : kindOfValue(statement, column)});
    }
    return columns;
}

bool allColumnsDeclared(sqlite3_stmt* statement) {
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        if (!sqlite3_column_decltype(statement, column)) return false;
    return true;
}

QVariant columnValue(sqlite3_stmt* statement, int column, FieldKind kind) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            if (kind == FieldKind::DateTime)
                return fromDayNumber(static_cast<double>(sqlite3_column_int64(statement, column)));
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            if (kind == FieldKind::DateTime) return fromDayNumber(sqlite3_column_double(statement, column));
            return sqlite3_column_double(statement, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                              sqlite3_column_bytes(statement, column));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                     sqlite3_column_bytes(statement, column));
    }
}

}  // namespace db::sqlite
