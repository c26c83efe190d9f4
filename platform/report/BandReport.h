#pragma once

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>

#include "platform/report/PrintedPage.h"
#include "platform/report/ReportBand.h"
#include "platform/ui/app/PrintableDocument.h"

class QPaintDevice;

namespace db {
class Query;
}

namespace report {

// A banded report laid out in millimetres: on every page the page header, the column header and, at the
// bottom, the page footer; between them one detail band for each row of the data set, as tall as its
// longest memo needs. A detail that does not fit on what is left of a page moves to the next; one taller
// than a whole page continues its memos there.
//
// A report class derives from it, fills the bands in its constructor and may handle the moments before
// printing; the desktop seam previews or prints it:
//   class TF_MeuRelatorio : public report::BandReport { ... };
//   TF_MeuRelatorio report;
//   report.setDataSet(&query);
//   ui::desktop().previewReport(report);
class BandReport : public ui::PrintableDocument {
public:
    BandReport();

    Band& pageHeader() { return m_pageHeader; }
    Band& columnHeader() { return m_columnHeader; }
    Band& detail() { return m_detail; }
    Band& pageFooter() { return m_pageFooter; }

    void setTitle(const QString& title) { m_title = title; }
    QString documentTitle() const override { return m_title; }

    // A4 portrait with margins of 10 mm until changed.
    QPageLayout pageLayout() const override { return m_layout; }
    void setPageSize(const QPageSize& size) { m_layout.setPageSize(size); }
    QPageLayout::Orientation orientation() const { return m_layout.orientation(); }
    void setOrientation(QPageLayout::Orientation orientation) { m_layout.setOrientation(orientation); }
    void setMargins(const QMarginsF& millimetres);
    // The printable area in millimetres: the bands' width and the page's height for them.
    QSizeF printableSize() const { return m_layout.paintRect(QPageLayout::Millimeter).size(); }

    // The rows of the detail band (none without a data set or while it is closed). Not owned; read in place,
    // so printing never moves the data set's cursor.
    void setDataSet(const db::Query* dataSet) { m_dataSet = dataSet; }
    const db::Query* dataSet() const { return m_dataSet; }

    // Runs the before-print handlers and lays the report out in pages, measuring text with `device`'s fonts.
    std::vector<PrintedPage> layOut(QPaintDevice& device);
    void paintPages(QPagedPaintDevice& device) override;

protected:
    // Before the first page is laid out.
    virtual void beforePrint() {}
    // Before a band is placed on a page (every page's header, every row's detail).
    virtual void bandBeforePrint(Band& band) { Q_UNUSED(band); }

private:
    friend class PageComposer;

    QString m_title;
    QPageLayout m_layout;
    Band m_pageHeader{QStringLiteral("PageHeader")};
    Band m_columnHeader{QStringLiteral("ColumnHeader")};
    Band m_detail{QStringLiteral("Detail")};
    Band m_pageFooter{QStringLiteral("PageFooter")};
    const db::Query* m_dataSet = nullptr;
};

}  // namespace report
