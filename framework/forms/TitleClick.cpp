/*
 * Reorders a grid's query by rewriting its statement through orderedStatement and reopening it,
 * and a failed reopen restores the old statement before the error goes on. The focused-column
 * variant also toggles that column's direction and resets the sort indicators.
 */
#include "TitleClick.h"

#include "QueryMarkers.h"
#include "platform/db/DataSource.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/data/GridView.h"

namespace forms {

void orderByColumnTitle(ui::GridColumn& column) {
    const ui::SqlWaitCursor wait;
    db::Query* query = column.view().query();
    if (!query) return;
    reopenWithStatement(*query, orderedStatement(query->sql(), column.fieldName()));
}

void orderByFocusedColumn(ui::GridView& view, ui::GridColumn& column) {
    const ui::SqlWaitCursor wait;
    db::Query* query = view.query();
    if (!query) return;
    view.setFocusedColumn(&column);
    ui::GridColumn* focused = view.focusedColumn();
    // Only an ascending column turns descending; an unsorted or descending one sorts ascending, so
    // repeated clicks alternate.
    const bool descending = focused->sortOrder() == ui::SortOrder::Ascending;
    reopenWithStatement(*query,
                        orderedStatement(query->sql(), focused->fieldName(),
                                         descending ? QStringLiteral("DESC") : QStringLiteral("ASC")));
    // Reached only when the reopen succeeded, and every other column loses its indicator.
    for (ui::GridColumn* other : view.columns())
        other->setSortOrder(other != focused ? ui::SortOrder::None
                            : descending     ? ui::SortOrder::Descending
                                             : ui::SortOrder::Ascending);
}

void reopenWithStatement(db::Query& query, const QStringList& statement) {
    const QStringList previous = query.sql();
    const bool wasOpen = query.isActive();
    query.close();
    query.setSql(statement);
    try {
        query.open();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        query.setSql(previous);
        // A query that was closed before is left closed with its old statement.
        if (wasOpen) {
            try {
                query.open();
            } catch (...) {
                // The error of the new statement is the one to report; the list stays closed.
            }
        }
        std::rethrow_exception(error);
    }
}

}  // namespace forms
