#include "StatementBinding.h"

#include "../ParameterValues.h"

namespace db::sqlite {

namespace {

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

void bindParameters(sqlite3_stmt* statement, const QStringList& names, const QList<BoundValue>& params,
                    BoundTexts& texts) {
    ParameterValues values(params);
    texts.reserve(static_cast<size_t>(names.size()));
    for (qsizetype position = 0; position < names.size(); ++position) {
        const BoundValue& param = values.at(position, names[position]);
        bindValue(statement, static_cast<int>(position) + 1, param.value, param.type, &texts);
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

}  // namespace db::sqlite
