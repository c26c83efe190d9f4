#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <vector>

#include "platform/report/ReportBand.h"

namespace report {

// An element as it prints on one page: its box in millimetres from the top-left corner of the page's
// printable area and the lines of text it shows (one for texts and data texts, the wrapped lines of a memo,
// none for images and lines).
struct PrintedItem {
    QString name;
    ElementKind kind;
    QRectF box;
    QStringList lines;
    double lineHeight = 0;  // millimetres between the tops of two lines of a memo
    QFont font;
    Qt::Alignment alignment;
    QImage image;
    double lineWidth = 0;
};

// A band as it prints on one page: a detail band once for each row, at the height its memos needed.
struct PrintedBand {
    QString name;
    QRectF box;
    QColor background;
    bool frameTop = false;
    int row = -1;  // the data set's row of a detail band
    std::vector<PrintedItem> items;

    const PrintedItem* item(const QString& name) const;
};

struct PrintedPage {
    int number = 0;
    std::vector<PrintedBand> bands;

    // The bands of one name, top to bottom.
    std::vector<const PrintedBand*> bandsNamed(const QString& name) const;
    // The first item of that name on the page.
    const PrintedItem* item(const QString& name) const;
};

}  // namespace report
