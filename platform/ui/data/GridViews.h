#pragma once

#include "GridView.h"

namespace ui {

// A table view: one row of column headers.
class GridTableView : public GridView {
    Q_OBJECT
public:
    using GridView::GridView;
};

// A banded table view: a row of band captions above the column headers, each column in one band.
class GridBandedTableView : public GridView {
    Q_OBJECT
public:
    using GridView::GridView;

    // Adds a band (an empty caption is allowed) and returns its index, to give to the columns.
    int addBand(const QString& caption) { return appendBand(caption); }
    // A band's caption, as a language switch gives it.
    void setBandCaption(int band, const QString& caption) { renameBand(band, caption); }
};

}  // namespace ui
