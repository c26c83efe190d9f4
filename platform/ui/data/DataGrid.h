#pragma once

#include "GridView.h"

namespace ui {

// The plain data grid: a table of the data source's fields, whose selected column the windows move with
// Enter.
class DataGrid : public GridView {
    Q_OBJECT
public:
    using GridView::GridView;

    // Position of the selected (focused) column among the grid's columns.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    // Selects the next visible column to the right; from the last one, the first.
    void selectNextColumn();
};

}  // namespace ui
