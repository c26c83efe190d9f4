/*
 * Prepares a query as an in-memory criteria table and copies rows between queries.
 * prepareCriteriaTable builds a SELECT of typed NULL text columns, one per kCriteriaColumns entry,
 * from DUAL with a condition that yields no rows. It enables cached updates whose insert, modify
 * and delete statements are SQL comments. CopiaRegistros empties the destination by reopening it,
 * then appends each source row field by field.
 */
#include "CriteriaTable.h"

#include "boundary/U_Datamodule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace forms {

void prepareCriteriaTable(db::Query& table, db::UpdateSql& updates) {
    QStringList columns;
    for (const CriteriaColumn& column : kCriteriaColumns)
        columns << QStringLiteral("CAST(NULL AS VARCHAR2(%1)) %2")
                       .arg(column.width)
                       .arg(QLatin1String(column.name));
    table.setDatabaseName(boundary::kDataBaseName);
    table.setSql(QStringList{QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")),
                             QStringLiteral("FROM DUAL WHERE 1 = 0")});
    updates.setInsertSql({QStringLiteral("/* inserido para permitir inserir */")});
    updates.setModifySql({QStringLiteral("/* inserido para permitir alterar */")});
    updates.setDeleteSql({QStringLiteral("/* inserido para permitir excluir */")});
    // Cached updates keep appended and edited rows in the query.
    table.setCachedUpdates(true);
    table.setUpdateObject(&updates);
}

}  // namespace forms

void CopiaRegistros(db::Query& destino, db::Query& origem) {
    destino.close();
    destino.open();
    // The source's cursor is moved: it starts at the first row and is left at eof.
    for (origem.first(); !origem.eof(); origem.next()) {
        destino.append();
        for (int index = 0; index < origem.fieldCount(); ++index)
            destino.field(index).setValue(origem.field(index).value());
        destino.post();
    }
}
