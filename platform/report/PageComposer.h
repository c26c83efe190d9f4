#pragma once

#include <QDateTime>
#include <QStringList>
#include <vector>

#include "platform/report/PrintedPage.h"

class QPaintDevice;

namespace report {

class BandReport;

// Lays a band report out in pages (BandReport::layOut): measures texts with the fonts of the device the
// report will print on, wraps memos, places the bands and breaks pages.
class PageComposer {
public:
    PageComposer(BandReport& report, QPaintDevice& device, QDateTime printedAt);

    std::vector<PrintedPage> compose();

private:
    // A detail band laid out for one row before it is placed: its items at the band's top and the height
    // its tallest memo needs.
    struct Detail {
        PrintedBand band;
        double height = 0;
    };

    void startPage();
    void finishPage();
    void place(Band& band);
    void placeDetail(int row);
    Detail layOutDetail(int row);
    // Puts as much of `detail` on the page as fits and keeps the rest of its memos in it for the next page.
    void placeSplit(Detail& detail);
    PrintedItem item(const Element& element, double bandWidth, int row) const;
    QStringList wrap(const QString& text, const QFont& font, double width) const;
    // A one-line text wider than its fixed box keeps its start and ends in an ellipsis: cut at the box's
    // edges, a right-aligned text would lose its first characters ("rocessados", a number without its
    // leading digits) without a sign that anything is missing.
    QString fitted(const QString& text, const QFont& font, double width) const;
    double lineHeight(const QFont& font) const;
    double textWidth(const QString& text, const QFont& font) const;
    QString fieldText(const QString& field, int row) const;

    BandReport& m_report;
    QPaintDevice& m_device;
    QDateTime m_printedAt;
    double m_width;
    double m_footerTop;
    double m_y = 0;
    bool m_pageHasDetails = false;
    std::vector<PrintedPage> m_pages;
};

}  // namespace report
