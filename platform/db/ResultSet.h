#pragma once

#include <QList>
#include <QString>

#include "RowValues.h"
#include "ValueTypes.h"

namespace db {

struct ColumnInfo {
    QString name;
    FieldKind kind = FieldKind::Text;
};

// What a statement gave: its columns and rows (none for anything but a query), and the rows it changed.
struct ResultSet {
    QList<ColumnInfo> columns;
    QList<RowValues> rows;
    qint64 rowsAffected = 0;
};

}  // namespace db
