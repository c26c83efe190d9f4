/*
 * Fits a grid's columns to the fields of its open query. sameFields checks whether the columns
 * already carry the query's field names in order. When they don't, showQueryFields rewrites the
 * columns field by field and sizes each one with naturalWidth, from its caption and a sample of
 * its values. Columns past the last field are emptied and hidden rather than removed, so a later
 * query with more fields takes them back.
 */
#include "QueryFieldColumns.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

#include "platform/ui/data/GridView.h"

namespace forms {

namespace {

constexpr int kSampledRows = 200;  // enough rows to size a column by; a long result is not read through
constexpr int kPadding = 16;
// Padding included, a column never ends up narrower than 40 or wider than 320 pixels.
constexpr int kNarrowest = 40;
constexpr int kWidest = 320;

bool sameFields(const ui::GridView& grid, const db::Query& query) {
    const auto& columns = grid.columns();
    // Columns beyond the fields match only when unnamed: with 3 fields and 5 columns, columns 3
    // and 4 must have empty field names, as hidden spares do.
    if (columns.size() < query.fieldCount()) return false;
    for (int index = 0; index < columns.size(); ++index) {
        const QString expected = index < query.fieldCount() ? query.field(index).fieldName() : QString();
        if (columns.at(index)->fieldName() != expected) return false;
    }
    return true;
}

int naturalWidth(const ui::GridView& grid, const db::Query& query, int field) {
    const QFontMetrics header(grid.horizontalHeader()->font());
    const QFontMetrics cells(grid.font());
    int width = header.horizontalAdvance(query.field(field).displayLabel());
    const int rows = std::min(query.recordCount(), kSampledRows);
    for (int row = 0; row < rows; ++row)
        width = std::max(width, cells.horizontalAdvance(db::variantText(query.valueAt(row, field))));
    // Example: a widest text of 100 pixels gives 116; a 10-pixel caption over empty values gives
    // 26, which is raised to 40.
    return std::clamp(width + kPadding, kNarrowest, kWidest);
}

}  // namespace

bool showQueryFields(ui::GridView& grid) {
    const db::Query* query = grid.query();
    if (!query || !query->isActive() || sameFields(grid, *query)) return false;
    for (int index = 0; index < query->fieldCount(); ++index) {
        const db::Field& field = query->field(index);
        ui::GridColumn* column = grid.column(index);
        // A field that has no column yet gets one appended; an existing column takes the field
        // over whatever it showed before.
        if (!column) column = grid.addColumn(field.fieldName(), field.fieldName(), field.displayLabel(), 0);
        column->setObjectName(field.fieldName());
        column->setFieldName(field.fieldName());
        column->setCaption(field.displayLabel());
        column->setWidth(naturalWidth(grid, *query, index));
        column->setVisible(true);
    }
    for (int index = query->fieldCount(); index < grid.columns().size(); ++index) {
        ui::GridColumn* spare = grid.column(index);
        spare->setObjectName(QString());
        spare->setFieldName(QString());
        spare->setVisible(false);
    }
    return true;
}

}  // namespace forms
