/*
 * Tests TF_Listagem5, which builds a printable listing from a grid's columns, and the list
 * screen's print command that previews it. The fixture opens the vehicles query and builds grids
 * of the three kinds from ColumnDesign rows. CriaRelatorio then places one header element and one
 * data element for each printed column. printedColumns reads those back in pixels and checks that
 * each pair agrees. The cases cover spacing, the landscape turn, narrowing, dropped columns,
 * alignment, hidden columns, a grid without data, loading the logo and the preview the desktop
 * records.
 */
#include <QPdfWriter>
#include <QTemporaryDir>
#include <deque>

#include "EntryGrid5Fixture.h"
#include "PdfPages.h"
#include "PrintedReport.h"
#include "framework/reports/U_Listagem5.h"

namespace {

using report::kMillimetresPerPixel;

// A grid column as a test designs it.
struct ColumnDesign {
    // A raw pointer that must outlive the design, which is why manyColumns keeps its names in a
    // static deque.
    const char* field;
    int width;
    bool visible = true;
    const char* caption = nullptr;  // none: the field's name in lower case
};

// What a listing printed of one grid column: the header cell and the data cell, in pixels.
struct PrintedColumn {
    QString caption;
    QString field;
    int left;
    int width;
    Qt::Alignment alignment;
    // The defaulted equality lets whole vectors of printed columns be compared with EXPECT_EQ.
    bool operator==(const PrintedColumn&) const = default;
};

// Google Test finds PrintTo by argument-dependent lookup and uses it to print a column in failure
// messages. Alignment is printed only as right or left.
void PrintTo(const PrintedColumn& column, std::ostream* out) {
    *out << '{' << column.caption.toStdString() << ", " << column.field.toStdString() << ", " << column.left
         << ", " << column.width << ", " << (column.alignment & Qt::AlignRight ? "right" : "left") << '}';
}

int pixels(double millimetres) {
    // Report boxes are in millimetres. Dividing by the millimetres per pixel and rounding gives
    // pixels comparable to the grid widths.
    return qRound(millimetres / kMillimetresPerPixel);
}

// The columns of a built listing, checking that header and data cells share left, width and alignment.
std::vector<PrintedColumn> printedColumns(TF_Listagem5& listing) {
    std::vector<PrintedColumn> columns;
    const auto& headers = listing.ColumnHeaderBand1.elements();
    const auto& cells = listing.DetailBand1.elements();
    // If the counts differ the failure is recorded, and the loop then walks only the shorter list.
    EXPECT_EQ(headers.size(), cells.size());
    for (size_t index = 0; index < std::min(headers.size(), cells.size()); ++index) {
        const report::Element& header = *headers[index];
        const report::Element& cell = *cells[index];
        EXPECT_EQ(header.box.left(), cell.box.left());
        EXPECT_EQ(header.box.width(), cell.box.width());
        EXPECT_EQ(header.alignment, cell.alignment);
        EXPECT_TRUE(header.font.bold());
        EXPECT_EQ(cell.kind, report::ElementKind::DataText);
        columns.push_back({header.text, cell.field, pixels(header.box.left()), pixels(header.box.width()),
                           cell.alignment & Qt::AlignHorizontal_Mask});
    }
    return columns;
}

}  // namespace

// Listings of grids over the demo vehicles: CODIGO_EQUIPAMENTO a number, DESCRICAO a text, DATA_BAIXA a
// date.
class ListagemTest : public EntryGrid5Test {
protected:
    ListagemTest() {
        vehicles.setDatabaseName(QStringLiteral("Data_Base"));
        vehicles.setSql(QStringLiteral(
            "SELECT CODIGO_EQUIPAMENTO, NUMERO_PLACA, DESCRICAO, DATA_BAIXA FROM NUBRA_FRO.EQUIPAMENTO "
            "ORDER BY CODIGO_EQUIPAMENTO"));
        vehicles.open();
        source.setDataSet(&vehicles);
    }

    template <class View>
    std::unique_ptr<View> grid(const std::vector<ColumnDesign>& designs) {
        // Works for DataGrid, GridTableView and GridBandedTableView, which all take addColumn and
        // setDataSource here.
        auto view = std::make_unique<View>();
        for (const ColumnDesign& design : designs) {
            const QString field = QLatin1String(design.field);
            // Object names are "col" plus the field. Without a caption the header shows the field
            // in lower case, as in "codigo_equipamento".
            view->addColumn(QStringLiteral("col") + field, field,
                            design.caption ? QString::fromUtf8(design.caption) : field.toLower(),
                            design.width)
                ->setVisible(design.visible);
        }
        view->setDataSource(&source);
        return view;
    }

    template <class View>
    std::vector<PrintedColumn> listingOf(const std::vector<ColumnDesign>& designs) {
        auto view = grid<View>(designs);
        listing.CriaRelatorio(*view);
        return printedColumns(listing);
    }

    db::Query vehicles;
    db::DataSource source;
    TF_Listagem5 listing;
};

// Many columns of `width` pixels, bound to no field of the data set.
std::vector<ColumnDesign> manyColumns(int count, int width) {
    // Adding to a std::deque does not move existing elements, so pointers handed out in earlier
    // calls stay valid. The names X0, X1 and so on are fields the query does not have.
    static std::deque<QByteArray> names;  // the designs keep pointers to the names
    std::vector<ColumnDesign> columns;
    for (int index = 0; index < count; ++index) {
        if (size_t(index) >= names.size()) names.push_back("X" + QByteArray::number(index));
        columns.push_back({names[size_t(index)].constData(), width, true, "x"});
    }
    return columns;
}

// `count` columns of `width` pixels, 10 pixels apart from the left edge.
std::vector<std::pair<int, int>> placed(int count, int width) {
    std::vector<std::pair<int, int>> columns;
    // Example for width 40: lefts 0, 50, 100 and so on.
    for (int index = 0; index < count; ++index) columns.emplace_back(index * (width + 10), width);
    return columns;
}

// The first case is 60 + 10 + 80 + 10 + 558 = 718, which fits the portrait band exactly. The
// second needs 729, so the page turns landscape with widths unchanged. In the fourth case, 60
// shrinks below the 40-pixel legible width and is kept at 40, leaving 1046 − 40 − 20 = 986, or 493
// for each of the others. In the fifth, 30 is kept and the other column gets 1046 − 40 = 1006. In
// the last, 21 columns need 21 × 40 + 20 × 10 = 1040 and a 22nd would need 1090.
TEST_F(ListagemTest, ColumnsFollowEachOtherTenPixelsApartAndTurnTheListingLandscapeOnce) {
    struct Case {
        const char* what;
        std::vector<ColumnDesign> columns;
        QPageLayout::Orientation orientation;
        std::vector<std::pair<int, int>> printed;  // left and width in pixels
    };
    const std::vector<Case> cases{
        {"fits in 718 pixels",
         {{"CODIGO_EQUIPAMENTO", 60}, {"NUMERO_PLACA", 80}, {"DESCRICAO", 558}},
         QPageLayout::Portrait,
         {{0, 60}, {70, 80}, {160, 558}}},
        {"a little over",
         {{"CODIGO_EQUIPAMENTO", 300}, {"NUMERO_PLACA", 300}, {"DESCRICAO", 109}},
         QPageLayout::Landscape,
         {{0, 300}, {310, 300}, {620, 109}}},
        // 2120 pixels and three gaps on a 1046-pixel landscape band: every column at 0.479 of its width.
        {"too wide even landscape: narrowed in proportion, none left out",
         {{"CODIGO_EQUIPAMENTO", 300, true, "a"},
          {"NUMERO_PLACA", 1100, true, "b"},
          {"DESCRICAO", 600, true, "c"},
          {"DATA_BAIXA", 120, true, "d"}},
         QPageLayout::Landscape,
         {{0, 143}, {153, 527}, {690, 287}, {987, 57}}},
        {"a column narrowed below the legible width keeps it, the others share the rest",
         {{"CODIGO_EQUIPAMENTO", 60, true, "a"},
          {"NUMERO_PLACA", 1500, true, "b"},
          {"DESCRICAO", 1500, true, "c"}},
         QPageLayout::Landscape,
         {{0, 40}, {50, 493}, {553, 493}}},
        {"narrower than the legible width already: kept as shown",
         {{"CODIGO_EQUIPAMENTO", 30, true, "a"}, {"NUMERO_PLACA", 2000, true, "b"}},
         QPageLayout::Landscape,
         {{0, 30}, {40, 1006}}},
        // 25 columns of 40 pixels and 24 gaps need 1240: what is past the band is left out.
        {"more columns than the page holds legibly", manyColumns(25, 100), QPageLayout::Landscape,
         placed(21, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh listing for each case, so one case's landscape turn and label shift cannot carry
        // into the next.
        TF_Listagem5 built;
        auto view = grid<ui::GridTableView>(c.columns);
        built.CriaRelatorio(*view);

        std::vector<std::pair<int, int>> printed;
        for (const PrintedColumn& column : printedColumns(built))
            printed.emplace_back(column.left, column.width);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(built.orientation(), c.orientation);
        // Issue date and page number move 328 pixels right with the landscape turn, once.
        const double shift = c.orientation == QPageLayout::Landscape ? 328 * kMillimetresPerPixel : 0;
        EXPECT_NEAR(built.QRLabel5->box.left(), 104.0 + shift, 1e-9);
        EXPECT_NEAR(built.QRSysData1->box.left(), 119.3 + shift, 1e-9);
        EXPECT_NEAR(built.QRLabel6->box.left(), 165.1 + shift, 1e-9);
        EXPECT_NEAR(built.QRSysData2->box.left(), 177.8 + shift, 1e-9);
        EXPECT_EQ(built.QRLabel4->box.left(), 0);
    }
}

// The legible width here is the caption's advance in the bold 10-point report font plus 6. It must
// exceed the proportional 1046 × 80 / 2090 = 40, and the column gets that width, capped at the
// grid's 80. The second column ends at 1045 or 1046, depending on rounding.
TEST_F(ListagemTest, ANarrowedColumnKeepsItsCaptionWhole) {
    const QString caption = QStringLiteral("Objeto de Custo");
    const auto printed = listingOf<ui::GridTableView>(
        {{"CODIGO_EQUIPAMENTO", 80, true, "Objeto de Custo"}, {"DESCRICAO", 2000, true, "b"}});
    ASSERT_EQ(printed.size(), 2u);
    const int needed =
        int(std::ceil(QFontMetricsF(report::reportFont(10, true)).horizontalAdvance(caption))) + 6;
    ASSERT_GT(needed, 1046 * 80 / 2090);  // narrowed in proportion, the caption would be cut
    EXPECT_EQ(printed[0].width, std::min(80, needed));
    // The other column takes the rest of the 1046-pixel landscape band.
    EXPECT_LE(printed[1].left + printed[1].width, 1046);
    EXPECT_GE(printed[1].left + printed[1].width, 1045);
}

TEST_F(ListagemTest, ThePlainGridRightAlignsOnlyNumbersAndTheViewsAlsoTextsAndDates) {
    const std::vector<ColumnDesign> columns{
        {"CODIGO_EQUIPAMENTO", 60}, {"DESCRICAO", 200}, {"DATA_BAIXA", 80}, {"NAO_LIGADA", 50}};
    const auto plain = listingOf<ui::DataGrid>(columns);
    // The lefts follow the 10-pixel gaps: 60 + 10 = 70, then 70 + 200 + 10 = 280, then 280 + 80 +
    // 10 = 370.
    const std::vector<PrintedColumn> expected{
        {"codigo_equipamento", "CODIGO_EQUIPAMENTO", 0, 60, Qt::AlignRight},
        {"descricao", "DESCRICAO", 70, 200, Qt::AlignLeft},
        {"data_baixa", "DATA_BAIXA", 280, 80, Qt::AlignLeft},
        {"nao_ligada", "NAO_LIGADA", 370, 50, Qt::AlignLeft},  // unbound: text on the left
    };
    EXPECT_EQ(plain, expected);

    // Both views are built on each pass and only the one chosen by banded is printed. Either view
    // right-aligns the number, text and date columns and leaves the unbound one on the left.
    for (bool banded : {false, true}) {
        SCOPED_TRACE(banded);
        TF_Listagem5 viewListing;
        auto table = grid<ui::GridTableView>(columns);
        auto bandedView = grid<ui::GridBandedTableView>(columns);
        if (banded)
            viewListing.CriaRelatorio(*bandedView);
        else
            viewListing.CriaRelatorio(*table);
        std::vector<Qt::Alignment> alignments;
        for (const PrintedColumn& column : printedColumns(viewListing))
            alignments.push_back(column.alignment);
        EXPECT_EQ(alignments, (std::vector<Qt::Alignment>{Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                                                          Qt::AlignLeft}));
    }
}

// The hidden NUMERO_PLACA column still prints from the plain grid and the table view and is left
// out only by the banded view.
TEST_F(ListagemTest, OnlyTheBandedViewLeavesItsHiddenColumnsOut) {
    const std::vector<ColumnDesign> columns{
        {"CODIGO_EQUIPAMENTO", 60}, {"NUMERO_PLACA", 80, false}, {"DESCRICAO", 200}};
    const std::vector<std::pair<const char*, std::vector<QString>>> printedFields{
        {"plain grid", {"CODIGO_EQUIPAMENTO", "NUMERO_PLACA", "DESCRICAO"}},
        {"table view", {"CODIGO_EQUIPAMENTO", "NUMERO_PLACA", "DESCRICAO"}},
        {"banded view", {"CODIGO_EQUIPAMENTO", "DESCRICAO"}},
    };
    for (const auto& [kind, fields] : printedFields) {
        SCOPED_TRACE(kind);
        TF_Listagem5 built;
        auto plain = grid<ui::DataGrid>(columns);
        auto table = grid<ui::GridTableView>(columns);
        auto banded = grid<ui::GridBandedTableView>(columns);
        // kind is compared as a pointer against the same table entries, which selects the grid for
        // each row.
        if (kind == printedFields[0].first)
            built.CriaRelatorio(*plain);
        else if (kind == printedFields[1].first)
            built.CriaRelatorio(*table);
        else
            built.CriaRelatorio(*banded);
        std::vector<QString> printed;
        for (const PrintedColumn& column : printedColumns(built)) printed.push_back(column.field);
        EXPECT_EQ(printed, fields);
    }
}

// Without a data source nothing is laid out in either band and the listing has no data set.
TEST_F(ListagemTest, AGridWithoutADataSetGivesAListingWithoutColumns) {
    ui::GridTableView unbound;
    unbound.addColumn(QStringLiteral("colX"), QStringLiteral("X"), QStringLiteral("x"), 50);
    listing.CriaRelatorio(unbound);
    EXPECT_TRUE(listing.ColumnHeaderBand1.elements().empty());
    EXPECT_TRUE(listing.DetailBand1.elements().empty());
    EXPECT_EQ(listing.dataSet(), nullptr);
}

// A PDF writer with the listing's page layout serves as the device for layOut. The first layout
// reads the logo and sets tag to 1. Clearing the image and laying out again leaves it empty, so it
// was not read a second time. With the image disabled, it is never read and tag stays 0.
TEST_F(ListagemTest, TheLogoIsReadOnceBeforeTheFirstPageAndNotAtAllWhenDisabled) {
    auto view = grid<ui::GridTableView>({{"CODIGO_EQUIPAMENTO", 60}});
    listing.CriaRelatorio(*view);
    QTemporaryDir folder;
    QPdfWriter device(folder.filePath(QStringLiteral("measure.pdf")));
    device.setPageLayout(listing.pageLayout());
    ASSERT_TRUE(listing.QRImage1->image.isNull());

    listing.layOut(device);
    EXPECT_EQ(listing.QRImage1->tag, 1);
    EXPECT_FALSE(listing.QRImage1->image.isNull());  // the demo company has a logo
    // Laid out again (a second preview page run), the report does not ask the database again.
    listing.QRImage1->image = QImage();
    listing.layOut(device);
    EXPECT_TRUE(listing.QRImage1->image.isNull());

    TF_Listagem5 withoutLogo;
    withoutLogo.QRImage1->enabled = false;
    withoutLogo.layOut(device);
    EXPECT_EQ(withoutLogo.QRImage1->tag, 0);
    EXPECT_TRUE(withoutLogo.QRImage1->image.isNull());
}

// The list screen's print command, through the desktop seam.
class ListScreenPrintTest : public EntryGrid5Test {
protected:
    // Prints the window and returns the pages its listing had when it was previewed.
    std::vector<report::PrintedPage> print(TF_EntryGrid5& window) {
        // layOutPrinted runs the click and returns the pages of the listing the desktop was given
        // to preview.
        return layOutPrinted(desktop, [&window] { window.B_PrintClick(); });
    }
};

// The title is the language's listing prefix joined to the window's title, with the same prefixes
// as IDS_0 in the window tests. The fixed labels must be present and page 1 numbered. The column
// title item is named from the grid, the field and "Titulo". There must be one Detail band per
// row. After three prints, the last report is a portrait preview titled in Portuguese, and
// MainTable is still open.
TEST_F(ListScreenPrintTest, PreviewsTheGridAsAListingTitledInTheUsersLanguage) {
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    showActive(*window);
    const int rows = window->MainTable.recordCount();
    ASSERT_GT(rows, 0);
    const std::vector<std::pair<int, QString>> titles{
        {1, "Listagem Veículos da Frota"}, {2, "ListadoVeículos da Frota"}, {3, "ReportVeículos da Frota"}};
    for (const auto& [language, title] : titles) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(session.module().siLangDispatcher_Main.setActiveLanguage(language));
        const auto pages = print(*window);

        ASSERT_FALSE(pages.empty());
        const report::PrintedPage& first = pages.front();
        EXPECT_EQ(first.item(QStringLiteral("QRLabel1"))->lines, QStringList{title});
        EXPECT_EQ(first.item(QStringLiteral("QRLabel4"))->lines,
                  QStringList{" NUBRA - Sistemas Corporativos"});
        EXPECT_EQ(first.item(QStringLiteral("QRLabel5"))->lines, QStringList{"Emissão:"});
        EXPECT_EQ(first.item(QStringLiteral("QRLabel6"))->lines, QStringList{"Página:"});
        EXPECT_EQ(first.item(QStringLiteral("QRSysData2"))->lines, QStringList{"1"});
        EXPECT_EQ(first.item(QStringLiteral("cxGridVeiculosDBBandedTVNUMERO_PLACATitulo"))->lines,
                  QStringList{"Placa"});
        qsizetype details = 0;
        for (const auto& page : pages) details += page.bandsNamed(QStringLiteral("Detail")).size();
        EXPECT_EQ(details, rows);
    }
    ASSERT_EQ(desktop.reports().size(), 3u);
    const auto& shown = desktop.reports().back();
    EXPECT_TRUE(shown.preview);
    EXPECT_EQ(shown.title, "Visualização");
    for (const QSizeF& page : pdfPageSizes(shown.pdfPath)) EXPECT_LT(page.width(), page.height());
    // The listing is built for the click and gone after it: the window's query is where it was.
    EXPECT_TRUE(window->MainTable.isActive());
}

TEST_F(ListScreenPrintTest, AListingWiderThanTheLandscapePagePrintsEveryColumnNarrowedToFitIt) {
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    // The widths are set before showing, so the grid the listing reads already has them.
    window->cxGridVeiculosDBBandedTV->columns().at(1)->setWidth(1100);  // the plate: wider than landscape
    window->cxGridVeiculosDBBandedTV->columns().at(2)->setWidth(600);
    showActive(*window);
    const auto pages = print(*window);

    ASSERT_EQ(desktop.reports().size(), 1u);
    const auto sizes = pdfPageSizes(desktop.reports().front().pdfPath);
    // The PDF has as many pages as the preview's laid-out pages.
    ASSERT_EQ(sizes.size(), pages.size());
    for (const QSizeF& page : sizes) EXPECT_GT(page.width(), page.height());
    QStringList captions;
    for (const auto* header : pages.front().bandsNamed(QStringLiteral("ColumnHeader")))
        for (const report::PrintedItem& cell : header->items) captions += cell.lines;
    EXPECT_EQ(captions, (QStringList{"Código", "Placa", "Descrição", "Objeto de Custo"}));
    // The last column ends inside the band.
    const report::PrintedBand& header = *pages.front().bandsNamed(QStringLiteral("ColumnHeader")).front();
    // The 1e-6 allows for floating-point error in the millimetre boxes.
    EXPECT_LE(header.items.back().box.right(), header.box.right() + 1e-6);
    // The issue date and the page number end near the landscape footer's right end.
    EXPECT_GT(pages.front().item(QStringLiteral("QRLabel6"))->box.left(), 250);
}

TEST_F(ListScreenPrintTest, WithoutAPrintableGridNothingIsShown) {
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    showActive(*window);
    // With cxGridBandTV null, the print command must show neither a report nor a message.
    window->cxGridBandTV = nullptr;
    window->B_PrintClick();
    EXPECT_TRUE(desktop.reports().empty());
    EXPECT_TRUE(desktop.messages().empty());
}
