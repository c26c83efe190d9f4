#pragma once

#include <sqlite3.h>

#include <QList>
#include <optional>

#include "../Driver.h"

namespace db::sqlite {

// The columns of a prepared statement as far as the statement itself tells them, worked out once per
// preparation. SQLite declares the type of a column read as stored, never of an expression, and holds a date
// as a plain number; so the kind of a computed column comes from what computes it:
// - a date-time from the built-ins that make one (SYSDATE's ORA_SYSDATE(), TO_DATE), from those that pass an
//   argument's kind on (TRUNC, ROUND, NVL, NVL2, DECODE, COALESCE, MIN, MAX, CASE) given a date-time, and
//   from a date-time plus or minus a number;
// - a column named inside an expression (DATA_FINAL + 1, MAX(DATA)) has the kind its table declares, which
//   SQLite tells of the same statement with the names added to its select list.
// Any other expression's kind is told by its value (a number or a text), row by row.
class StatementColumns {
public:
    StatementColumns() = default;
    StatementColumns(sqlite3_stmt* statement, const QString& sql);

    // Whether every column's kind is known without a value.
    bool isComplete() const { return m_toldByValue.isEmpty(); }
    // The columns, those whose kind a value tells typed after the statement's current row.
    QList<ColumnInfo> ofCurrentRow(sqlite3_stmt* statement) const;

private:
    QList<ColumnInfo> m_columns;
    QList<int> m_toldByValue;
};

}  // namespace db::sqlite
