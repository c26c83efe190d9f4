/*
 * Paints a grid view's horizontal header: each column caption sits in a raised cell, with an arrow
 * when the column is sorted. When the view has bands, a band row sits above the captions. Qt's own
 * section painting fills only the caption part of each section, and paintEvent then draws the band
 * row over the top strip by merging neighbouring visible columns of one band. Captions,
 * alignments, colours and band membership are read from the GridView on every paint, so nothing is
 * cached here. In the band row, presses and double clicks are swallowed and no resize cursor
 * appears.
 */
#include "GridHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "GridView.h"

namespace ui {

namespace {

// A raised header cell in the given colours: light edge at the top and left, dark at the bottom and right.
void paintHeaderCell(QPainter& painter, const QRect& rect, const CellColours& colours, const QString& text,
                     Qt::Alignment alignment, SortOrder sort) {
    // The bevel draws a 25% lighter line along the top and left edges and a darker line (factor
    // 160) along the bottom and right edges, over the flat fill.
    painter.fillRect(rect, colours.background);
    painter.setPen(colours.background.lighter(125));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(colours.background.darker(160));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());

    // Text keeps 4 pixels clear of each side edge.
    QRect textRect = rect.adjusted(4, 0, -4, 0);
    if (sort != SortOrder::None) {
        const int side = 7;
        // The arrow is a 7 by 4 box at the right end of the text area, centred vertically; the
        // text is then cut so it ends 3 pixels left of the arrow.
        const QRect arrow(textRect.right() - side, rect.center().y() - side / 2, side, side / 2 + 1);
        textRect.setRight(arrow.left() - 3);
        QPainterPath path;
        // Ascending draws an upward-pointing triangle, with its base at the bottom and its tip at
        // the top; descending draws the reverse.
        if (sort == SortOrder::Ascending) {
            path.moveTo(arrow.left(), arrow.bottom());
            path.lineTo(arrow.right(), arrow.bottom());
            path.lineTo(arrow.center().x(), arrow.top());
        } else {
            path.moveTo(arrow.left(), arrow.top());
            path.lineTo(arrow.right(), arrow.top());
            path.lineTo(arrow.center().x(), arrow.bottom());
        }
        painter.fillPath(path, colours.text);
    }
    painter.setFont(colours.font);
    painter.setPen(colours.text);
    // Text too long for the cell is cut at the right and ends in an ellipsis.
    painter.drawText(textRect, static_cast<int>(alignment),
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

}  // namespace

// Clickable sections are what let sectionClicked reach GridView, which turns it into
// headerClicked; the minimum section size of 8 is also the floor applyWidths uses.
GridHeader::GridHeader(GridView& view) : QHeaderView(Qt::Horizontal, &view), m_view(view) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(8);
}

int GridHeader::rowHeight() const {
    // With a 16 pixel font this gives 24 pixel rows.
    return fontMetrics().height() + 8;
}

int GridHeader::bandRowHeight() const {
    return m_view.bands().isEmpty() ? 0 : rowHeight();
}

// Only the height is replaced: one caption row, plus a band row when there are bands. A 16 pixel
// font gives 24, or 48 with bands.
QSize GridHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(rowHeight() + bandRowHeight());
    return size;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const GridColumn* column = m_view.column(logicalIndex);
    if (!column) return;
    // The top band-row strip of the section is left unpainted here; paintBands fills it
    // afterwards.
    const QRect captionRect = rect.adjusted(0, bandRowHeight(), 0, 0);
    paintHeaderCell(*painter, captionRect, m_view.headerColours(), column->caption(),
                    m_view.tableModel().captionAlignment(logicalIndex), column->sortOrder());
}

void GridHeader::paintEvent(QPaintEvent* event) {
    // Sections are painted first, so the band row and the area right of the last column are drawn
    // on top of whatever Qt left there.
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    paintBeyondLastColumn(painter);
    if (bandRowHeight() > 0) paintBands(painter);
}

// Right of the last column the header goes on in its own colours (Qt would paint its own grey there).
void GridHeader::paintBeyondLastColumn(QPainter& painter) const {
    // length() is the summed section width; taking away the scroll offset gives the last column's
    // right edge in viewport pixels. For example, length 500, offset 100 and viewport width 600
    // give a 200 pixel fill from x 400.
    const int right = length() - offset();
    if (right >= viewport()->width()) return;
    const int width = viewport()->width() - right;
    painter.fillRect(QRect(right, 0, width, bandRowHeight()), m_view.bandHeaderColours().background);
    painter.fillRect(QRect(right, bandRowHeight(), width, viewport()->height() - bandRowHeight()),
                     m_view.headerColours().background);
}

// Each run of neighbouring visible columns of one band gets one cell spanning them.
void GridHeader::paintBands(QPainter& painter) const {
    const CellColours colours = m_view.bandHeaderColours();
    const QList<GridBand>& bands = m_view.bands();
    // -2 differs from every band value, including -1 for a column outside any band, so the first
    // visible column always opens a run. runRight below runLeft makes paintRun a no-op until then.
    int runBand = -2;
    int runLeft = 0;
    int runRight = -1;
    auto paintRun = [&] {
        if (runRight < runLeft) return;
        // A column outside any band, or with an index past the band list, gets a cell with no
        // caption.
        const QString caption = runBand >= 0 && runBand < bands.size() ? bands[runBand].caption : QString();
        paintHeaderCell(painter, QRect(runLeft, 0, runRight - runLeft + 1, bandRowHeight()), colours, caption,
                        Qt::AlignCenter, SortOrder::None);
    };
    // Walking in visual order makes runs follow the on-screen order after columns are moved.
    // Because hidden columns are skipped, a band split only by hidden columns still paints as one
    // cell.
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) continue;
        const int left = sectionViewportPosition(logical);
        const int band = m_view.column(logical)->band();
        if (band != runBand) {
            paintRun();
            runBand = band;
            runLeft = left;
        }
        // The run reaches the last pixel of this section.
        runRight = left + sectionSize(logical) - 1;
    }
    // The last run is never closed inside the loop.
    paintRun();
}

bool GridHeader::inBandRow(const QMouseEvent& event) const {
    return event.position().y() < bandRowHeight();
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    // Accepting without calling the base class stops a click, sort or resize from starting in the
    // band row.
    if (inBandRow(*event)) return event->accept();
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    if (inBandRow(*event)) return event->accept();
    QHeaderView::mouseDoubleClickEvent(event);
}

void GridHeader::mouseMoveEvent(QMouseEvent* event) {
    // With a button held, a drag that began lower down, such as a resize, carries on through the
    // base class even over the band row.
    if (inBandRow(*event) && event->buttons() == Qt::NoButton) {
        unsetCursor();  // no column resizing from the band row
        return event->accept();
    }
    QHeaderView::mouseMoveEvent(event);
}

}  // namespace ui
