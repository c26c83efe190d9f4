/*
 * Column selection helpers over the grid's focused column.
 */
#include "DataGrid.h"

namespace ui {

int DataGrid::selectedIndex() const {
    const GridColumn* selected = focusedColumn();
    return selected ? selected->index() : -1;
}

void DataGrid::setSelectedIndex(int index) {
    setFocusedColumn(column(index));
}

void DataGrid::selectNextColumn() {
    const int count = static_cast<int>(columns().size());
    const int start = selectedIndex();
    // Wraps past the end and skips hidden columns; with none selected, start is -1, so the first
    // try is column 0.
    for (int step = 1; step <= count; ++step) {
        GridColumn* candidate = column((start + step) % count);
        if (candidate->isVisible()) return setFocusedColumn(candidate);
    }
}

}  // namespace ui
