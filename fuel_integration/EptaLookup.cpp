/*
 * Query helpers of the integration. firstRow reads the first row of a statement with bound
 * parameters into a map keyed by column name. lookUp opens the shared word-search dialog with
 * fixed column and operator choices.
 */
#include "EptaLookup.h"

#include "boundary/U_Datamodule_Library.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "platform/db/Query.h"

namespace epta {

std::optional<QVariantMap> firstRow(const QStringList& sql, std::initializer_list<db::BoundValue> params) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(sql);
    for (const db::BoundValue& param : params)
        query.paramByName(param.name).setValue(param.value, param.type);
    query.open();
    if (query.isEmpty()) return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < query.fieldCount(); ++i)
        row.insert(query.field(i).fieldName(), query.field(i).value());
    return row;
}

QVariant lookUp(const QString& sql) {
    return F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
}

}  // namespace epta
