/*
 * Lays a banded report out in pages through PageComposer and paints them on a paged device.
 * PagePainter converts the composer's millimetre boxes to device units using the device's logical
 * DPI, and converts pen widths from points the same way. Layout is done before the painter begins,
 * measuring fonts on the same device that then receives the pages.
 */
#include "platform/report/BandReport.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <stdexcept>

#include "platform/report/PageComposer.h"

namespace report {

namespace {

// Draws laid-out pages on a device whose origin is the top-left corner of the printable area.
class PagePainter {
public:
    // For example, at 600 dpi one millimetre is 600 / 25.4 ≈ 23.6 device units and one point is
    // 600 / 72 ≈ 8.33. Points are scaled with the vertical DPI.
    PagePainter(QPainter& painter, const QPaintDevice& device)
        : m_painter(painter),
          m_perMillimetreX(device.logicalDpiX() / 25.4),
          m_perMillimetreY(device.logicalDpiY() / 25.4),
          m_perPoint(device.logicalDpiY() / 72.0) {}

    void paint(const PrintedPage& page) {
        for (const PrintedBand& band : page.bands) {
            // A background with alpha 0 is skipped, so only a colour that was set fills the band.
            if (band.background.alpha() > 0) m_painter.fillRect(toDevice(band.box), band.background);
            // A framed band gets a half-point rule along its top edge.
            if (band.frameTop) drawLine(band.box, 0.5);
            for (const PrintedItem& item : band.items) paint(item);
        }
    }

private:
    void paint(const PrintedItem& item) {
        switch (item.kind) {
            case ElementKind::Line:
                drawLine(item.box, item.lineWidth);
                return;
            case ElementKind::Image:
                if (!item.image.isNull()) m_painter.drawImage(toDevice(item.box), item.image);
                return;
            default:
                // Every kind other than line and image is text: fixed text, data, memo, print date
                // and page number.
                drawLines(item);
        }
    }

    void drawLines(const PrintedItem& item) {
        m_painter.setFont(item.font);
        m_painter.setPen(Qt::black);
        Qt::Alignment alignment = item.alignment;
        // Without a vertical alignment, the text sits at the top of its box.
        if (!(alignment & Qt::AlignVertical_Mask)) alignment |= Qt::AlignTop;
        // A box narrower than its text cuts it at the sides, as a fixed-width cell does.
        m_painter.save();
        const QRectF box = toDevice(item.box);
        // The clip is widened by one box height above and below, so only the sides cut. Glyphs
        // that rise above or drop below the box still show.
        m_painter.setClipRect(box.adjusted(0, -box.height(), 0, box.height()));
        // A single line of a non-memo element is drawn in the whole box with its full alignment.
        // Memo lines and multi-line items are stacked one lineHeight apart and keep only the
        // horizontal alignment.
        if (item.lines.size() == 1 && item.kind != ElementKind::Memo) {
            m_painter.drawText(box, alignment | Qt::TextSingleLine, item.lines.first());
        } else {
            for (qsizetype index = 0; index < item.lines.size(); ++index) {
                const QRectF line(item.box.left(), item.box.top() + index * item.lineHeight, item.box.width(),
                                  item.lineHeight);
                m_painter.drawText(toDevice(line), (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop,
                                   item.lines.at(index));
            }
        }
        // Restoring drops the clip, so the next item is not cut by this one's box.
        m_painter.restore();
    }

    // Only the top edge of the box is drawn, whatever its height. FlatCap keeps the ends from
    // running half a pen width past the box.
    void drawLine(const QRectF& box, double points) {
        QPen pen(Qt::black, points * m_perPoint);
        pen.setCapStyle(Qt::FlatCap);
        m_painter.setPen(pen);
        const QRectF line = toDevice(box);
        m_painter.drawLine(line.topLeft(), line.topRight());
    }

    QRectF toDevice(const QRectF& millimetres) const {
        return QRectF(millimetres.left() * m_perMillimetreX, millimetres.top() * m_perMillimetreY,
                      millimetres.width() * m_perMillimetreX, millimetres.height() * m_perMillimetreY);
    }

    QPainter& m_painter;
    double m_perMillimetreX;
    double m_perMillimetreY;
    double m_perPoint;
};

}  // namespace

BandReport::BandReport()
    : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
               QPageLayout::Millimeter) {}

void BandReport::setMargins(const QMarginsF& millimetres) {
    // Units are switched to millimetres first because setMargins reads its margins in the layout's
    // current units.
    m_layout.setUnits(QPageLayout::Millimeter);
    m_layout.setMargins(millimetres);
}

std::vector<PrintedPage> BandReport::layOut(QPaintDevice& device) {
    return PageComposer(*this, device, QDateTime::currentDateTime()).compose();
}

void BandReport::paintPages(QPagedPaintDevice& device) {
    const std::vector<PrintedPage> pages = layOut(device);
    QPainter painter;
    // If the device refuses the painter, printing ends with an exception before anything is drawn.
    if (!painter.begin(&device))
        throw std::runtime_error("Não foi possível iniciar a impressão do relatório");
    painter.setRenderHint(QPainter::Antialiasing);
    PagePainter pagePainter(painter, device);
    for (size_t index = 0; index < pages.size(); ++index) {
        // newPage is called only between pages, so N pages call it N − 1 times; the first page is
        // the one begin opened.
        if (index > 0) device.newPage();
        pagePainter.paint(pages[index]);
    }
}

}  // namespace report
