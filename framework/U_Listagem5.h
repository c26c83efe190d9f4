#pragma once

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
//
//   TF_Listagem5 listing;
//   listing.CriaRelatorio(*cxGridTV);   // or a plain grid, or a banded view
//   listing.QRLabel1->text = title;
//   ui::desktop().previewReport(listing);
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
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
    void addColumn(const ui::GridView& view, const ui::GridColumn& column, Qt::Alignment alignment);
    void turnLandscape();
    int bandWidthInPixels() const;
};
