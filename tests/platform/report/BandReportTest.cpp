/*
 * Runs a small vehicle listing over a scratch database and checks the pages that the banded report
 * lays out: the band order on each page, where the footer sits, how memos wrap, grow their band
 * and continue over pages, how a too-narrow text is cut, and that the written PDF has one page per
 * laid-out page in the chosen orientation. The fixture owns the database, a query over it, the
 * report and a temporary folder, and each layout reopens the query so rows added just before are
 * read. VehicleReport records its handler calls so the tests can see the order in which the report
 * and its bands are announced.
 */
#include <QPdfWriter>
#include <QTemporaryDir>

#include "PdfPages.h"
#include "ScratchDatabase.h"
#include "UiTestFixture.h"
#include "platform/db/Query.h"
#include "platform/report/BandReport.h"

// Lets failure messages show a QString as quoted text.
void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}

using report::Band;
using report::BandReport;
using report::Element;
using report::ElementKind;
using report::PrintedPage;

namespace {

// A small listing of the scratch vehicles: a title, a grey column header, one detail per vehicle with its
// plate and its remarks as a memo, and a footer with the page number at the right edge.
class VehicleReport : public BandReport {
public:
    // The page header is 12 high, so the column header starts at 12, and the footer is 8 high, so
    // it starts 8 above the printable height; the tests below check both numbers.
    VehicleReport() {
        setTitle(QStringLiteral("Veículos"));
        pageHeader().setHeight(12);
        // A zero width and height leave the title to take its text's size, which the tests expect
        // to be wider than 10.
        pageHeader().add(
            {.name = "Titulo", .box = {0, 2, 0, 0}, .text = "Veículos", .font = report::reportFont(14)});
        columnHeader().setHeight(5);
        columnHeader().setBackground(QColor(0xC0, 0xC0, 0xC0));
        columnHeader().add({.name = "CabPlaca",
                            .box = {0, 0, 30, 5},
                            .text = "Placa",
                            .font = report::reportFont(10, true)});
        detail().setHeight(4.5);
        detail().add({.name = "Placa",
                      .kind = ElementKind::DataText,
                      .box = {0, 0, 30, 4.5},
                      .field = "PLACA",
                      .font = report::reportFont(10)});
        // A fixed width of 12: the tests expect the printed box to stay 12 wide whatever the text.
        detail().add({.name = "Descricao",
                      .kind = ElementKind::DataText,
                      .box = {32, 0, 12, 4.5},
                      .field = "DESCRICAO",
                      .font = report::reportFont(10)});
        // The memo wraps within its width of 60, and its band grows to hold every line it prints.
        detail().add({.name = "Observacao",
                      .kind = ElementKind::Memo,
                      .box = {50, 0, 60, 4.5},
                      .field = "OBSERVACAO",
                      .font = report::reportFont(8)});
        pageFooter().setHeight(8);
        pageFooter().setFrameTop(true);
        // The box starts at 150, but with alignToBandRight the tests expect its right edge at the
        // printable width and its width to be only that of the number.
        pageFooter().add({.name = "Pagina",
                          .kind = ElementKind::PageNumber,
                          .box = {150, 1, 0, 0},
                          .font = report::reportFont(10),
                          .alignment = Qt::AlignRight,
                          .alignToBandRight = true});
        // For a date-time element the text is its format; the tests parse the printed line back
        // with the same pattern.
        pageFooter().add({.name = "Emissao",
                          .kind = ElementKind::PrintDateTime,
                          .box = {60, 1, 0, 0},
                          .text = "dd/MM/yyyy hh:mm:ss",
                          .font = report::reportFont(10)});
    }

    // Each handler appends here: "report" for the report, then the name of each band as it is
    // placed.
    QStringList calls;

protected:
    void beforePrint() override { calls << QStringLiteral("report"); }
    void bandBeforePrint(Band& band) override { calls << band.name(); }
};

// The lines an item printed for one row, over every page.
QStringList linesOf(const std::vector<PrintedPage>& pages, const QString& item, int row) {
    // A memo that spills over pages prints as several detail bands with the same row, so joining
    // their lines page by page gives back the whole memo. Rows count from zero: the three seeded
    // vehicles are rows 0 to 2, so P10 is row 3.
    QStringList lines;
    for (const PrintedPage& page : pages)
        for (const auto* band : page.bandsNamed(QStringLiteral("Detail")))
            if (const auto* printed = band->item(item); printed && band->row == row) lines += printed->lines;
    return lines;
}

}  // namespace

class BandReportTest : public UiTest {
protected:
    // Ordering by ID puts the seeded vehicles before the ones added with IDs from 10 up.
    BandReportTest() {
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSql(
            QStringLiteral("SELECT PLACA, DESCRICAO, OBSERVACAO FROM NUBRA_FRO.VEICULO ORDER BY ID"));
    }

    // Closing and reopening makes the query read rows inserted since the last layout. A PDF writer
    // with the report's own page layout serves as the device the layout measures against.
    std::vector<PrintedPage> layOut() {
        query.close();
        query.open();
        report.setDataSet(&query);
        QPdfWriter device(folder.filePath(QStringLiteral("measure.pdf")));
        device.setPageLayout(report.pageLayout());
        return report.layOut(device);
    }

    // IDs run from 10 to 10 + count - 1, each with plate "P" plus its ID; for a count of 2 that is
    // P10 and P11. DESCRICAO is left unset.
    void addVehicles(int count, const QString& remarks) {
        for (int id = 10; id < 10 + count; ++id)
            scratch.exec(
                QStringLiteral("INSERT INTO \"NUBRA_FRO.VEICULO\" (ID, PLACA, OBSERVACAO) VALUES (%1, "
                               "'P%1', '%2')")
                    .arg(id)
                    .arg(remarks)
                    .toUtf8()
                    .constData());
    }

    // Members are destroyed in reverse order, so the report, which holds a pointer to the query,
    // goes first, then the query, then the database it reads.
    ScratchDatabase scratch;
    db::Query query;
    VehicleReport report;
    QTemporaryDir folder;
};

TEST_F(BandReportTest, EveryPageHasItsHeadersAndFooterAroundDetailsInRowOrder) {
    // With the three seeded vehicles this gives 123 rows, enough for at least three pages.
    addVehicles(120, QStringLiteral("revisão"));
    const std::vector<PrintedPage> pages = layOut();

    ASSERT_GE(pages.size(), 3u);
    const double footerTop = report.printableSize().height() - 8;
    QStringList plates;
    for (const PrintedPage& page : pages) {
        SCOPED_TRACE(page.number);
        ASSERT_GE(page.bands.size(), 3u);
        EXPECT_EQ(page.bands[0].name, "PageHeader");
        EXPECT_EQ(page.bands[1].name, "ColumnHeader");
        EXPECT_DOUBLE_EQ(page.bands[1].box.top(), 12);
        EXPECT_EQ(page.bands.back().name, "PageFooter");
        EXPECT_DOUBLE_EQ(page.bands.back().box.top(), footerTop);
        EXPECT_EQ(page.item(QStringLiteral("Pagina"))->lines, QStringList{QString::number(page.number)});
        for (const auto* detail : page.bandsNamed(QStringLiteral("Detail"))) {
            // The small tolerance absorbs floating-point error in the summed band heights.
            EXPECT_LE(detail->box.bottom(), footerTop + 1e-9);
            plates += detail->item(QStringLiteral("Placa"))->lines;
        }
    }
    EXPECT_EQ(plates.size(), 123);
    // The three seeded plates come first, then the added ones in ID order.
    EXPECT_EQ(plates.mid(0, 4), (QStringList{"ABC 1D23", "XYZ 9K87", "abc 1d24", "P10"}));
    EXPECT_EQ(plates.last(), "P129");
    // Handlers: the report once, then each band as it is placed.
    EXPECT_EQ(report.calls.mid(0, 4), (QStringList{"report", "PageHeader", "ColumnHeader", "Detail"}));
    // The page header is announced once per page, so its count equals the page count.
    EXPECT_EQ(report.calls.count(QStringLiteral("PageHeader")), static_cast<qsizetype>(pages.size()));
}

TEST_F(BandReportTest, TextsKeepTheirBoxAndFooterFieldsTheirPlace) {
    // Nothing is added, so only the seeded rows print and they fit on one page.
    const std::vector<PrintedPage> pages = layOut();
    ASSERT_EQ(pages.size(), 1u);
    const PrintedPage& page = pages[0];
    // A fixed-width data text keeps its width (what does not fit ends in an ellipsis); line breaks print as
    // blanks.
    EXPECT_EQ(page.item(QStringLiteral("Descricao"))->box.width(), 12);
    // A text without a width takes its text's; one aligned to the band's right ends at its right edge.
    const auto* title = page.item(QStringLiteral("Titulo"));
    EXPECT_GT(title->box.width(), 10);
    const auto* number = page.item(QStringLiteral("Pagina"));
    EXPECT_NEAR(number->box.right(), report.printableSize().width(), 1e-9);
    // Less than 5 wide: the number takes its text's width, not the distance from 150 to the edge.
    EXPECT_LT(number->box.width(), 5);
    EXPECT_TRUE(QDateTime::fromString(page.item(QStringLiteral("Emissao"))->lines.value(0),
                                      QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                    .isValid());
}

TEST_F(BandReportTest, AMemoWrapsAtWordsKeepsEmptyLinesAndGrowsItsBand) {
    const QString words =
        QStringLiteral("Conta 3101 exige objeto de custo para o lançamento ").repeated(4).trimmed();
    // Two vehicles share the remarks; the CR LF pairs should give one empty line before "fim".
    addVehicles(2, words + QStringLiteral("\r\n\r\nfim"));
    const std::vector<PrintedPage> pages = layOut();
    ASSERT_EQ(pages.size(), 1u);
    const auto details = pages[0].bandsNamed(QStringLiteral("Detail"));
    // Three seeded rows plus the two added ones; details[3] is the first added vehicle.
    ASSERT_EQ(details.size(), 5u);

    const auto* memo = details[3]->item(QStringLiteral("Observacao"));
    ASSERT_GE(memo->lines.size(), 5);
    EXPECT_EQ(memo->lines.mid(memo->lines.size() - 2), (QStringList{"", "fim"}));
    // Joining the wrapped lines with single spaces restores the text, so breaks fall only at
    // spaces and drop them, as the next check confirms.
    EXPECT_EQ(memo->lines.mid(0, memo->lines.size() - 2).join(' '), words);
    for (const QString& line : memo->lines) EXPECT_FALSE(line.startsWith(' ') || line.endsWith(' '));
    // The grown band is exactly as tall as its memo lines.
    EXPECT_NEAR(details[3]->box.height(), memo->lines.size() * memo->lineHeight, 1e-9);
    // The next row starts where the grown one ends, with nothing left between them.
    EXPECT_DOUBLE_EQ(details[4]->box.top(), details[3]->box.bottom());
    // A row without remarks keeps the designed height.
    EXPECT_DOUBLE_EQ(details[2]->box.height(), 4.5);
}

TEST_F(BandReportTest, AMemoTallerThanAPageContinuesOnTheNextPages) {
    QStringList numbered;
    // 150 numbered lines, far taller than one page, so the memo must continue over pages.
    for (int line = 1; line <= 150; ++line) numbered << QStringLiteral("linha %1").arg(line);
    addVehicles(1, numbered.join(QStringLiteral("\n")));
    const std::vector<PrintedPage> pages = layOut();

    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(linesOf(pages, QStringLiteral("Observacao"), 3), numbered);
    // The plate prints once, with the first part of the memo.
    EXPECT_EQ(linesOf(pages, QStringLiteral("Placa"), 3), QStringList{"P10"});
    // No part of the split memo runs into the footer's 8 at the bottom.
    for (const PrintedPage& page : pages)
        for (const auto* detail : page.bandsNamed(QStringLiteral("Detail")))
            EXPECT_LE(detail->box.bottom(), report.printableSize().height() - 8 + 1e-9);
}

TEST_F(BandReportTest, WritesEveryPageToPdfInTheReportsOrientation) {
    addVehicles(120, QStringLiteral("revisão"));
    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation);
        report.setOrientation(orientation);
        // The page count comes from a fresh layout in this orientation, before the PDF is written.
        const size_t pageCount = layOut().size();
        const QString path = folder.filePath(QStringLiteral("vehicles.pdf"));
        ui::writePdf(report, path);

        const std::vector<QSizeF> sizes = pdfPageSizes(path);
        ASSERT_EQ(sizes.size(), pageCount);
        for (const QSizeF& size : sizes) {
            // A4 in points; the tolerance of 1 absorbs rounding in the written page box.
            const QSizeF a4 = orientation == QPageLayout::Portrait ? QSizeF(595, 842) : QSizeF(842, 595);
            EXPECT_NEAR(size.width(), a4.width(), 1);
            EXPECT_NEAR(size.height(), a4.height(), 1);
        }
    }
}

TEST_F(BandReportTest, AOneLineTextWiderThanItsBoxKeepsItsStartAndEndsInAnEllipsis) {
    struct Case {
        const char* text;
        double width;
        Qt::Alignment alignment;
        const char* printed;
    };
    // A null printed text means the text cannot fit and must come out cut.
    const std::vector<Case> cases{
        {"Processados", 60, Qt::AlignRight, "Processados"},  // fits: as it is
        {"Processados", 12, Qt::AlignRight, nullptr},
        {"1234567890", 8, Qt::AlignRight, nullptr},
        {"OPERADOR", 10, Qt::AlignLeft, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::to_string(c.width));
        // Each case adds one element and removes it again just after its layout, so the next case
        // sees only its own.
        report.columnHeader().add({.name = "Estreito",
                                   .box = {100, 0, c.width, 5},
                                   .text = c.text,
                                   .font = report::reportFont(10, true),
                                   .alignment = c.alignment});
        const QString shown = layOut().front().item(QStringLiteral("Estreito"))->lines.value(0);
        report.columnHeader().remove(report.columnHeader().elements().back().get());
        if (c.printed) {
            EXPECT_EQ(shown, QLatin1String(c.printed));
            continue;
        }
        // The cut text ends in a horizontal ellipsis.
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_GE(shown.size(), 3);
        // Whatever the alignment, the kept part is the start of the text, never its end.
        EXPECT_TRUE(QLatin1String(c.text).startsWith(shown.chopped(1))) << shown.toStdString();
    }
}
