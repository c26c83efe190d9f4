/*
 * Prepares a query that returns no rows and has one typed NULL string column per kCriteriaColumns
 * entry. It is set up to take inserts, changes and deletions into its cached updates.
 */
#include "CriteriaTable.h"

#include "boundary/U_Datamodule_Library.h"
#include "platform/db/Query.h"

void prepareCriteriaTable(db::Query& table, db::UpdateSql& updates) {
    QStringList columns;
    for (const CriteriaColumn& column : kCriteriaColumns)
        columns << QStringLiteral("CAST(NULL AS VARCHAR2(%1)) %2")
                       .arg(column.width)
                       .arg(QLatin1String(column.name));
    table.setDatabaseName(kDataBaseName);
    table.setSql(QStringList{QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")),
                             QStringLiteral("FROM DUAL WHERE 1 = 0")});
    // Comment-only statements give each kind of change an update statement of its own.
    updates.setInsertSql({QStringLiteral("/* inserido para permitir inserir */")});
    updates.setModifySql({QStringLiteral("/* inserido para permitir alterar */")});
    updates.setDeleteSql({QStringLiteral("/* inserido para permitir excluir */")});
    table.setCachedUpdates(true);
    table.setUpdateObject(&updates);
}
