/*
 * Reads a prepared statement's parameter names and binds values to them by name. The bound texts
 * are kept in a holder the caller owns, so SQLite reads them in place.
 */
#include "StatementBinding.h"

#include "../ParameterValues.h"

namespace db::sqlite {

QStringList statementParameterNames(sqlite3_stmt* statement) {
    QStringList names;
    const int count = sqlite3_bind_parameter_count(statement);
    names.reserve(count);
    for (int index = 1; index <= count; ++index) {
        const char* rawName = sqlite3_bind_parameter_name(statement, index);
        // SQLite returns each name with its prefix character, so +1 drops it. A nameless `?`
        // parameter has no name and gets an empty one.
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
        // Position 0 of the name list is SQLite's parameter 1.
        bindValue(statement, static_cast<int>(position) + 1, param.value, param.type, &texts);
    }
}

}  // namespace db::sqlite
