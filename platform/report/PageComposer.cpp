/*
 * Turns a BandReport's bands and data rows into PrintedPage records measured in millimetres.
 * compose runs the report's beforePrint, opens the first page and places one detail per row. Each
 * page stacks the page header and the column header from the top, then the details at m_y, and
 * finishPage puts the footer at the fixed m_footerTop. A detail too tall for the room left moves
 * to a new page, and one taller than a page has its memos split across pages. Text is measured and
 * wrapped with the device's fonts.
 */
#include "platform/report/PageComposer.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/BandReport.h"

namespace report {

namespace {

const QRegularExpression& lineBreak() {
    // \r\n is tried before \r, so a Windows line end counts as one break, not two.
    static const QRegularExpression any(QStringLiteral("\r\n|\r|\n"));
    return any;
}

bool isText(ElementKind kind) {
    return kind != ElementKind::Image && kind != ElementKind::Line;
}

// Item boxes are relative to the band's top. This shifts items by `top` rather than by a
// difference, so it is meant for a band whose box still starts at 0.
void moveDown(PrintedBand& band, double top) {
    band.box.moveTop(top);
    for (PrintedItem& printed : band.items) printed.box.translate(0, top);
}

}  // namespace

// Footer top example: A4 with 10 mm margins has 277 mm of printable height, and a 15 mm footer
// then starts at 262 mm.
PageComposer::PageComposer(BandReport& report, QPaintDevice& device, QDateTime printedAt)
    : m_report(report),
      m_device(device),
      m_printedAt(std::move(printedAt)),
      m_width(report.printableSize().width()),
      m_footerTop(report.printableSize().height() - report.pageFooter().height()) {}

std::vector<PrintedPage> PageComposer::compose() {
    m_report.beforePrint();
    startPage();
    const db::Query* rows = m_report.dataSet();
    // With no data set, or one that is not active, no details are placed: one page with its
    // headers and footer.
    const int rowCount = rows && rows->isActive() ? rows->recordCount() : 0;
    for (int row = 0; row < rowCount; ++row) placeDetail(row);
    finishPage();
    return std::move(m_pages);
}

void PageComposer::startPage() {
    // The page is pushed before its header is placed, so a page-number element in the header reads
    // this page's number.
    m_pages.push_back({static_cast<int>(m_pages.size()) + 1, {}});
    m_y = 0;
    m_pageHasDetails = false;
    place(m_report.pageHeader());
    place(m_report.columnHeader());
}

void PageComposer::finishPage() {
    // The footer always sits at m_footerTop, however far the details reached.
    m_y = m_footerTop;
    place(m_report.pageFooter());
}

void PageComposer::place(Band& band) {
    // A band with no height and no elements takes no room, and its before-print handler does not
    // run.
    if (band.height() <= 0 && band.elements().empty()) return;
    // The handler runs before the elements are read, so it can change their text or enabled state
    // for this page.
    m_report.bandBeforePrint(band);
    PrintedBand printed{
        band.name(), QRectF(0, 0, m_width, band.height()), band.background(), band.frameTop(), -1, {}};
    for (const auto& element : band.elements())
        if (element->enabled) printed.items.push_back(item(*element, m_width, -1));
    moveDown(printed, m_y);
    m_pages.back().bands.push_back(std::move(printed));
    // Only the band's declared height advances m_y; an item taller than the band does not push the
    // next band down.
    m_y += band.height();
}

void PageComposer::placeDetail(int row) {
    // The handler runs before the layout, so what it changes applies to this row.
    m_report.bandBeforePrint(m_report.detail());
    Detail detail = layOutDetail(row);
    // A detail that does not fit moves to a fresh page, but only when this page already holds one;
    // on an empty page moving gains no room. Example: m_y 250 + 20 > 262 with details present
    // opens a new page.
    if (m_y + detail.height > m_footerTop && m_pageHasDetails) {
        finishPage();
        startPage();
    }
    // Still too tall on the current page, so its memos are split across pages.
    if (m_y + detail.height > m_footerTop) placeSplit(detail);
    moveDown(detail.band, m_y);
    // The height may exceed the band's designed height when a memo grew.
    detail.band.box.setHeight(detail.height);
    m_pages.back().bands.push_back(std::move(detail.band));
    m_y += detail.height;
    m_pageHasDetails = true;
}

PageComposer::Detail PageComposer::layOutDetail(int row) {
    const Band& band = m_report.detail();
    Detail detail{
        {band.name(), QRectF(0, 0, m_width, band.height()), band.background(), band.frameTop(), row, {}},
        band.height()};
    for (const auto& element : band.elements()) {
        if (!element->enabled) continue;
        PrintedItem printed = item(*element, m_width, row);
        if (printed.kind == ElementKind::Memo) {
            // A memo grows to its line count times its line height but never below its designed
            // height; five lines at 4.2 mm make 21 mm. The band grows to the memo's bottom edge,
            // so its top offset counts.
            printed.box.setHeight(std::max(printed.box.height(), printed.lines.size() * printed.lineHeight));
            detail.height = std::max(detail.height, printed.box.bottom());
        }
        detail.band.items.push_back(std::move(printed));
    }
    return detail;
}

void PageComposer::placeSplit(Detail& detail) {
    while (m_y + detail.height > m_footerTop) {
        const double room = m_footerTop - m_y;
        // The continuation gets no top frame, and its box stays empty until it is carried over.
        Detail rest{{detail.band.name, {}, detail.band.background, false, detail.band.row, {}}, 0};
        bool progress = false;
        for (PrintedItem& printed : detail.band.items) {
            if (printed.kind != ElementKind::Memo) continue;
            // Example: 30 mm of room, a memo at 10 mm and 4 mm lines keep floor(20 / 4) = 5 lines
            // here. A memo below the room keeps none.
            const auto fits = static_cast<qsizetype>(
                std::max(0.0, std::floor((room - printed.box.top()) / printed.lineHeight)));
            // A memo that fits whole stays here and sends nothing on. Non-memo items are never
            // carried to the continuation.
            if (fits >= printed.lines.size()) continue;
            PrintedItem continued = printed;
            continued.lines = printed.lines.mid(fits);
            // The carried lines start at the top of the continuation band.
            continued.box.moveTop(0);
            continued.box.setHeight(continued.lines.size() * continued.lineHeight);
            rest.height = std::max(rest.height, continued.box.bottom());
            rest.band.items.push_back(std::move(continued));
            printed.lines = printed.lines.mid(0, fits);
            printed.box.setHeight(fits * printed.lineHeight);
            // Progress means at least one memo kept a line on this page.
            progress = progress || fits > 0;
        }
        // Not even one line fits on an empty page: print the band as it is rather than loop.
        if (!progress && !m_pageHasDetails) return;
        moveDown(detail.band, m_y);
        // The piece on this page reaches down to the footer, so its background fills the rest of
        // the page.
        detail.band.box.setHeight(room);
        m_pages.back().bands.push_back(std::move(detail.band));
        finishPage();
        startPage();
        // The continuation counts as this new page's detail.
        m_pageHasDetails = true;
        rest.band.box = QRectF(0, 0, m_width, rest.height);
        detail = std::move(rest);
    }
}

// `row` is −1 for bands other than the detail, which leaves their data fields empty.
PrintedItem PageComposer::item(const Element& element, double bandWidth, int row) const {
    PrintedItem printed{element.name,      element.kind, element.box,      {}, 0, element.font,
                        element.alignment, {},           element.lineWidth};
    switch (element.kind) {
        case ElementKind::Text:
            printed.lines = QStringList{element.text};
            break;
        case ElementKind::DataText:
            printed.lines =
                QStringList{fieldText(element.field, row).replace(lineBreak(), QStringLiteral(" "))};
            break;
        case ElementKind::Memo:
            printed.lines = wrap(fieldText(element.field, row), element.font, element.box.width());
            break;
        case ElementKind::Image:
            printed.image = element.image;
            break;
        case ElementKind::Line:
            break;
        case ElementKind::PrintDateTime:
            // The element's text is the format string for the print date.
            printed.lines = QStringList{m_printedAt.toString(element.text)};
            break;
        case ElementKind::PageNumber:
            // The page being built is always the last one pushed.
            printed.lines = QStringList{QString::number(m_pages.back().number)};
            break;
    }
    if (isText(element.kind)) {
        printed.lineHeight = lineHeight(element.font);
        // A box without width takes the width of its first line. A sized non-memo line is cut with
        // an ellipsis to the box width.
        if (printed.box.width() <= 0 && !printed.lines.isEmpty())
            printed.box.setWidth(textWidth(printed.lines.first(), element.font));
        else if (element.kind != ElementKind::Memo && printed.lines.size() == 1)
            printed.lines.first() = fitted(printed.lines.first(), element.font, printed.box.width());
        // A box without height gets one line's height.
        if (printed.box.height() <= 0) printed.box.setHeight(printed.lineHeight);
    }
    // The box's right edge moves to the band's right edge, and its width is kept.
    if (element.alignToBandRight) printed.box.moveRight(bandWidth);
    return printed;
}

// Word wrap within the memo's width; every line break of the text starts a line, so empty lines stay.
QStringList PageComposer::wrap(const QString& text, const QFont& font, double width) const {
    QStringList paragraphs = text.split(lineBreak());
    // Dropping a trailing empty paragraph keeps "a\n" to one line, while "a\n\nb" keeps its blank
    // middle line. An empty text still gives one empty line.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty()) paragraphs.removeLast();
    const double pixelsPerMillimetre = m_device.logicalDpiX() / 25.4;
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        // Laying out on the device measures with the fonts the printer will use.
        QTextLayout layout(paragraph, font, &m_device);
        QTextOption option;
        // A word wider than the memo is broken inside the word rather than overflowing.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line gets the memo width in device pixels: 50 mm at 600 dpi is about 1181.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width * pixelsPerMillimetre);
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
            lines << part;
        }
    }
    return lines;
}

QString PageComposer::fitted(const QString& text, const QFont& font, double width) const {
    // The width is converted from millimetres to device pixels before eliding, and elided text
    // ends in an ellipsis.
    return QFontMetricsF(font, &m_device)
        .elidedText(text, Qt::ElideRight, width * m_device.logicalDpiX() / 25.4);
}

double PageComposer::lineHeight(const QFont& font) const {
    // Pixels to millimetres: 20 px of line spacing at 96 dpi is 20 × 25.4 / 96 ≈ 5.29 mm.
    return QFontMetricsF(font, &m_device).lineSpacing() * 25.4 / m_device.logicalDpiY();
}

double PageComposer::textWidth(const QString& text, const QFont& font) const {
    return QFontMetricsF(font, &m_device).horizontalAdvance(text) * 25.4 / m_device.logicalDpiX();
}

QString PageComposer::fieldText(const QString& field, int row) const {
    const db::Query* rows = m_report.dataSet();
    // The field is looked up by name each time. An unknown name, no data set or a row below 0
    // gives an empty text.
    const db::Field* column = rows && row >= 0 ? rows->findField(field) : nullptr;
    return column ? db::variantText(rows->valueAt(row, column->index())) : QString();
}

}  // namespace report
