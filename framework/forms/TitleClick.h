#pragma once

#include <QStringList>

namespace db {
class Query;
}
namespace ui {
class GridColumn;
class GridView;
}  // namespace ui

namespace forms {

// Ordering a list by a clicked column title, shared by the list screen and the record editor. Both show the
// SQL-wait cursor while they run and put the default one back whatever happens; a grid without a query is
// left alone.

// A plain grid's title click: orders the query behind the column's grid by the column's field, ascending.
void orderByColumnTitle(ui::GridColumn& column);

// A grid view's title click: the clicked column becomes the view's focused column, and the view's query is
// ordered by it, descending when the column is sorted ascending now, else ascending. The column then shows
// the new sort order, the other columns none.
void orderByFocusedColumn(ui::GridView& view, ui::GridColumn& column);

// Gives `query` a new statement and reopens it. When the new statement fails, the query gets its previous
// statement back and is reopened (if it was open) before the error goes on to the caller, so one bad title
// click never leaves a list that fails on every later requery.
void reopenWithStatement(db::Query& query, const QStringList& statement);

}  // namespace forms
