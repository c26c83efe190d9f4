#include "U_Listagem5.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/db/Query.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/data/GridViews.h"

using report::Element;
using report::ElementKind;
using report::kMillimetresPerPixel;

namespace {

// The listing's geometry in screen pixels (96 dpi), the unit of the grids' widths.
constexpr int kColumnGap = 10;
constexpr int kFirstColumnLeft = 0;
constexpr int kFooterShiftWhenLandscape = 328;
// Beside a caption measured on screen: the printer's glyphs come out a little wider.
constexpr int kCaptionRoom = 6;

double millimetres(int pixels) {
    return pixels * kMillimetresPerPixel;
}

int pixels(double millimetres) {
    return static_cast<int>(std::lround(millimetres / kMillimetresPerPixel));
}

// An unbound column, or one whose field the data set lacks, prints as text on the left.
Qt::Alignment alignmentOf(const db::Query& dataSet, const QString& fieldName, bool textsAndDatesRight) {
    const db::Field* field = dataSet.findField(fieldName);
    if (!field) return Qt::AlignLeft;
    switch (field->kind()) {
        case db::FieldKind::Number:
            return Qt::AlignRight;
        case db::FieldKind::Text:
        case db::FieldKind::DateTime:
            return textsAndDatesRight ? Qt::AlignRight : Qt::AlignLeft;
        case db::FieldKind::LargeText:
        case db::FieldKind::Binary:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

TF_Listagem5::TF_Listagem5() : ColumnHeaderBand1(columnHeader()), DetailBand1(detail()) {
    QRBand2.setHeight(17.5);
    QRImage1->box = {1.1, 0.5, 38.4, 16.1};
    QRShape2->enabled = false;
    QRBand4.setFrameTop(true);
    ShapeRodape->enabled = false;
    ColumnHeaderBand1.setHeight(millimetres(20));
    ColumnHeaderBand1.setBackground(QColor(0xC0, 0xC0, 0xC0));
    DetailBand1.setHeight(millimetres(17));
    DetailBand1.setBackground(Qt::white);
}

void TF_Listagem5::CriaRelatorio(ui::DataGrid& Grid) {
    addColumns(Grid, ColumnsTaken::All, RightAligned::Numbers);
}

void TF_Listagem5::CriaRelatorio(ui::GridTableView& cxGridTV) {
    addColumns(cxGridTV, ColumnsTaken::All, RightAligned::NumbersTextsAndDates);
}

void TF_Listagem5::CriaRelatorio(ui::GridBandedTableView& cxGridBDTV) {
    addColumns(cxGridBDTV, ColumnsTaken::VisibleOnly, RightAligned::NumbersTextsAndDates);
}

void TF_Listagem5::addColumns(ui::GridView& view, ColumnsTaken taken, RightAligned rightAligned) {
    const db::Query* dataSet = view.query();
    setDataSet(dataSet);
    if (!dataSet) return;
    std::vector<const ui::GridColumn*> columns;
    std::vector<int> widths;
    std::vector<int> legible;
    const QFontMetricsF captions(report::reportFont(10, true));
    for (const ui::GridColumn* column : view.columns()) {
        if (taken == ColumnsTaken::VisibleOnly && !column->isVisible()) continue;
        columns.push_back(column);
        // The width the user sees; a hidden column has none on screen and prints at its designed width.
        const int shown = view.columnWidth(column->index());
        widths.push_back(shown > 0 ? shown : column->width());
        // Narrowed, a column still shows its caption whole and a few characters of its values.
        const int caption = int(std::ceil(captions.horizontalAdvance(column->caption()))) + kCaptionRoom;
        legible.push_back(std::min(widths.back(), std::max(kLegibleWidth, caption)));
    }
    widths = fittedWidths(std::move(widths), legible);
    for (size_t index = 0; index < columns.size(); ++index) {
        const ui::GridColumn& column = *columns[index];
        addColumn(
            column, widths[index],
            alignmentOf(*dataSet, column.fieldName(), rightAligned == RightAligned::NumbersTextsAndDates));
    }
}

std::vector<int> TF_Listagem5::fittedWidths(std::vector<int> widths, const std::vector<int>& legible) const {
    const int gaps = kColumnGap * std::max(int(widths.size()) - 1, 0);
    const int page = bandWidthInPixels(QPageLayout::Landscape);
    if (std::accumulate(widths.begin(), widths.end(), 0) + gaps <= page) return widths;
    // Each column shrinks by the same factor; one that would fall below its legible width keeps that width,
    // and the others share what is left.
    const std::vector<int> shown = std::move(widths);
    std::vector<bool> atFloor(shown.size(), false);
    std::vector<int> fitted(shown.size());
    for (bool floorReached = true; floorReached;) {
        floorReached = false;
        int fixed = 0;
        int shrinking = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (atFloor[i])
                fixed += legible[i];
            else
                shrinking += shown[i];
        }
        const double factor = shrinking > 0 ? double(page - gaps - fixed) / shrinking : 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (atFloor[i]) continue;
            fitted[i] = static_cast<int>(std::floor(shown[i] * factor));
            if (fitted[i] >= legible[i]) continue;
            fitted[i] = legible[i];
            atFloor[i] = floorReached = true;
        }
    }
    return fitted;
}

// A header cell and a data cell sharing left and width, 10 pixels right of the header's right-most cell.
void TF_Listagem5::addColumn(const ui::GridColumn& column, int width, Qt::Alignment alignment) {
    const int left = ColumnHeaderBand1.elements().empty()
                         ? kFirstColumnLeft
                         : pixels(ColumnHeaderBand1.rightMostEdge()) + kColumnGap;
    const QRectF header(millimetres(left), 0, millimetres(width), ColumnHeaderBand1.height());
    Element* headerCell = ColumnHeaderBand1.add({.name = column.objectName() + QStringLiteral("Titulo"),
                                                 .box = header,
                                                 .text = column.caption(),
                                                 .font = report::reportFont(10, true),
                                                 .alignment = alignment | Qt::AlignVCenter});
    Element* dataCell = DetailBand1.add({.name = column.objectName(),
                                         .kind = ElementKind::DataText,
                                         .box = {header.left(), 0, header.width(), DetailBand1.height()},
                                         .field = column.fieldName(),
                                         .font = report::reportFont(10),
                                         .alignment = alignment | Qt::AlignVCenter});
    if (left + width > bandWidthInPixels() && orientation() == QPageLayout::Portrait) turnLandscape();
    if (left + width > bandWidthInPixels()) {
        ColumnHeaderBand1.remove(headerCell);
        DetailBand1.remove(dataCell);
    }
}

// The bands widen with the page; the issue date and the page number keep to the footer's right end.
void TF_Listagem5::turnLandscape() {
    setOrientation(QPageLayout::Landscape);
    for (Element* element : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        element->box.translate(millimetres(kFooterShiftWhenLandscape), 0);
}

int TF_Listagem5::bandWidthInPixels() const {
    return bandWidthInPixels(orientation());
}

int TF_Listagem5::bandWidthInPixels(QPageLayout::Orientation orientation) const {
    QPageLayout layout = pageLayout();
    layout.setOrientation(orientation);
    return static_cast<int>(
        std::floor(layout.paintRect(QPageLayout::Millimeter).width() / kMillimetresPerPixel));
}
