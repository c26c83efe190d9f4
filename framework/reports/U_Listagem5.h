#pragma once

#include <vector>

#include "U_Relatorio_Default5.h"

namespace db {
class Query;
}

namespace ui {
class DataGrid;
class GridBandedTableView;
class GridColumn;
class GridTableView;
class GridView;
}  // namespace ui

// A listing built on the fly from the grid a list screen shows: one report column per grid column, with
// the caption and the width the user sees, a grey column header and one detail line per row. Columns follow
// each other left to right 10 pixels apart; when one does not fit the portrait page the page turns
// landscape (once), and a column that does not fit the landscape page either is left out.
// Columns wider together than the landscape page are first narrowed in proportion to their widths until
// they fit, none below a legible width (its bold caption, at least kLegibleWidth, at most its own width),
// so a grid shown wide on a wide screen (a maximised list screen) prints every column; only columns that the
// page cannot hold at a legible width are left out.
//
//   TF_Listagem5 listing;
//   listing.CriaRelatorio(*cxGridTV);   // or a plain grid, or a banded view
//   listing.QRLabel1->text = title;
//   ui::desktop().previewReport(listing);
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    // About five characters of the listing's 10-point font: a narrower column no longer reads.
    static constexpr int kLegibleWidth = 40;

    TF_Listagem5();

    report::Band& ColumnHeaderBand1;
    report::Band& DetailBand1;

    // Every column of the plain grid, hidden ones too; text and date columns left-aligned.
    void CriaRelatorio(ui::DataGrid& Grid);
    // Every column of the table view, hidden ones too; text and date columns right-aligned.
    void CriaRelatorio(ui::GridTableView& cxGridTV);
    // The visible columns of the banded view; text and date columns right-aligned.
    void CriaRelatorio(ui::GridBandedTableView& cxGridBDTV);

private:
    enum class ColumnsTaken { All, VisibleOnly };
    enum class RightAligned { Numbers, NumbersTextsAndDates };

    void addColumns(ui::GridView& view, ColumnsTaken taken, RightAligned rightAligned);
    void addColumn(const ui::GridColumn& column, int width, Qt::Alignment alignment);
    // The widths, narrowed to fit the landscape page when together they are wider, none below its
    // legible width.
    std::vector<int> fittedWidths(std::vector<int> widths, const std::vector<int>& legible) const;
    void turnLandscape();
    int bandWidthInPixels() const;
    int bandWidthInPixels(QPageLayout::Orientation orientation) const;
};
