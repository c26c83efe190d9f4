/*
 * Checks that clicking a grid's column title rewrites the ORDER BY tail of the main query, reopens
 * it and leaves the rows sorted by the clicked column. A small plain-grid form starts from a
 * statement without the WHERE and ORDER BY marker comments and connects its grid's headerClicked
 * signal to CliqueTitulo. clickTitle sends a real mouse click into the header, so the whole Qt
 * event path runs. Each test reads back MainTable's statement lines and rows, then the cursor,
 * focus, sort indicators and the messages the desktop recorded. The last test checks that a
 * failing click restores the previous statement.
 */
#include <QHeaderView>

#include "EntryGrid5Fixture.h"
#include "platform/ui/data/GridHeader.h"

namespace {

// The materials in a plain data grid, from a statement without markers.
class TF_ListaMateriais : public TF_EntryGrid5 {
public:
    // The statement has no marker lines, so the first title click must add them; the first test
    // expects them exactly once after two clicks.
    TF_ListaMateriais() {
        MainTable.setSql({QStringLiteral("SELECT CODIGO_MATERIAL, NOME FROM NUBRA_MAT.MATERIAL")});
        DBGrid1 = new ui::DataGrid(clientArea());
        DBGrid1->addColumn(QStringLiteral("DBGrid1CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL"),
                           QStringLiteral("Código"), 60);
        DBGrid1->addColumn(QStringLiteral("DBGrid1NOME"), QStringLiteral("NOME"), QStringLiteral("Nome"),
                           200);
        DBGrid1->setDataSource(&DS_MainTable);
        Grid = DBGrid1;
        // The signal passes a column pointer, and the lambda dereferences it because CliqueTitulo
        // takes a reference.
        ui::guardedConnect(DBGrid1, &ui::GridView::headerClicked, this,
                           [this](ui::GridColumn* column) { CliqueTitulo(*column); });
    }

    ui::DataGrid* DBGrid1;
};

QStringList columnValues(db::Query& query, const QString& field) {
    QStringList values;
    // Walks the query from its first row and leaves its cursor at eof, so callers should not rely
    // on the current row afterwards.
    for (query.first(); !query.eof(); query.next()) values << query.fieldByName(field).asString();
    return values;
}

// Takes the list by value so the caller's copy is untouched. Descending order is the ascending
// std::sort reversed, and QString's operator< compares code points, not the locale.
QStringList sorted(QStringList values, bool descending = false) {
    std::sort(values.begin(), values.end());
    if (descending) std::reverse(values.begin(), values.end());
    return values;
}

// A click on the column's title, as the user makes it.
void clickTitle(ui::GridView& view, ui::GridColumn& column) {
    QHeaderView* header = view.horizontalHeader();
    // The point is 5 pixels right of the section's left edge in viewport coordinates and 5 pixels
    // above the header's bottom. The bottom lands in the column title row even on a banded view,
    // where band captions sit on top.
    const QPoint inSection(header->sectionViewportPosition(column.index()) + 5, header->height() - 5);
    // The click goes to the header's viewport, which is the widget a QHeaderView takes its mouse
    // events from.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inSection);
}

}  // namespace

TEST_F(EntryGrid5Test, APlainGridsTitleClickAddsTheMarkersOnceAndOrdersAscending) {
    forms::FormPtr<TF_ListaMateriais> window = forms::CreateForm<TF_ListaMateriais>();
    showActive(*window);
    // column(1) is NOME, the second column added in the constructor.
    ui::GridColumn& nome = *window->DBGrid1->column(1);

    clickTitle(*window->DBGrid1, nome);
    clickTitle(*window->DBGrid1, nome);
    // The plain grid writes no ASC or DESC, and its second click on the same title gives the same
    // line, unlike the banded view below.
    EXPECT_EQ(window->MainTable.sql(),
              QStringList({"SELECT CODIGO_MATERIAL, NOME FROM NUBRA_MAT.MATERIAL", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    ASSERT_TRUE(window->MainTable.isActive());
    const QStringList names = columnValues(window->MainTable, QStringLiteral("NOME"));
    EXPECT_EQ(names.size(), 6);
    EXPECT_EQ(names, sorted(names));
    // The cursor must be back to default, and cursorChanges() > 0 shows it was changed while the
    // query reopened.
    EXPECT_EQ(desktop.cursor(), ui::CursorShape::Default);
    EXPECT_GT(desktop.cursorChanges(), 0);
    EXPECT_TRUE(desktop.messages().empty());
}

// The constructor's filter becomes the WHERE line. Clicking the same title toggles between ASC and
// DESC, and a different title starts again at ASC. Each time the filter keeps the same 5 rows.
TEST_F(EntryGrid5Test, AViewsTitleClickOrdersByTheClickedColumnTogglingTheDirection) {
    forms::FormPtr<TF_ListaVeiculos> window =
        forms::CreateForm<TF_ListaVeiculos>(QStringLiteral("CODIGO_OBJETO_CUSTO IN (10, 20, 30)"));
    showActive(*window);
    ui::GridBandedTableView& view = *window->cxGridVeiculosDBBandedTV;
    ui::GridColumn& placa = *view.columnByFieldName(QStringLiteral("NUMERO_PLACA"));
    ui::GridColumn& descricao = *view.columnByFieldName(QStringLiteral("DESCRICAO"));
    const QStringList filtered{"SELECT CODIGO_EQUIPAMENTO, NUMERO_PLACA, DESCRICAO, CODIGO_OBJETO_CUSTO",
                               "FROM NUBRA_FRO.EQUIPAMENTO", "/* Clausula WHERE */",
                               "WHERE CODIGO_OBJETO_CUSTO IN (10, 20, 30)", "/* Clausula ORDER BY */"};

    // Each row is one click: the column, the ORDER BY line it must produce, and whether the values
    // come back descending.
    const struct {
        ui::GridColumn* column;
        const char* orderLine;
        bool descending;
    } clicks[] = {
        {&placa, "ORDER BY \"NUMERO_PLACA\" ASC", false},
        {&placa, "ORDER BY \"NUMERO_PLACA\" DESC", true},
        {&placa, "ORDER BY \"NUMERO_PLACA\" ASC", false},
        {&descricao, "ORDER BY \"DESCRICAO\" ASC", false},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.orderLine);
        clickTitle(view, *click.column);
        // Equality with the filter lines plus one order line shows the old order line was
        // replaced, not appended.
        EXPECT_EQ(window->MainTable.sql(), QStringList(filtered) << QLatin1String(click.orderLine))
            << "the filter stays, the ORDER BY tail is replaced";
        const QStringList values = columnValues(window->MainTable, click.column->fieldName());
        EXPECT_EQ(values.size(), 5);
        EXPECT_EQ(values, sorted(values, click.descending));
        EXPECT_EQ(click.column->sortOrder(),
                  click.descending ? ui::SortOrder::Descending : ui::SortOrder::Ascending);
        EXPECT_EQ(view.focusedColumn(), click.column);
    }
    // After the last click orders by DESCRICAO, NUMERO_PLACA's indicator has been cleared.
    EXPECT_EQ(placa.sortOrder(), ui::SortOrder::None) << "only the ordering column shows a sort order";
    EXPECT_TRUE(desktop.messages().empty());
}

// The added column is bound to a field the query lacks, so ordering by it fails on reopen.
// Afterwards there must be one error naming the field, the earlier statement reopened with its 6
// rows, the edit button enabled and the cursor reset. A valid click after that still works and
// adds no message.
TEST_F(EntryGrid5Test, AFailingTitleClickPutsThePreviousStatementBackAndLaterClicksStillWork) {
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    ui::GridBandedTableView& view = *window->cxGridVeiculosDBBandedTV;
    // Added before showActive so the column is in the grid when it is shown.
    ui::GridColumn& semCampo = *window->addColumn("INEXISTENTE", "Sem campo", 60, 1);
    showActive(*window);
    const QStringList before = window->MainTable.sql();

    clickTitle(view, semCampo);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(desktop.messages()[0].text.contains(QStringLiteral("INEXISTENTE")));
    EXPECT_EQ(window->MainTable.sql(), before);
    EXPECT_TRUE(window->MainTable.isActive());
    EXPECT_EQ(window->MainTable.recordCount(), 6);
    EXPECT_TRUE(window->B_Altera->isEnabled());
    EXPECT_EQ(desktop.cursor(), ui::CursorShape::Default);

    clickTitle(view, *view.columnByFieldName(QStringLiteral("NUMERO_PLACA")));
    EXPECT_EQ(window->MainTable.sql().last(), QStringLiteral("ORDER BY \"NUMERO_PLACA\" ASC"));
    EXPECT_EQ(window->MainTable.recordCount(), 6);
    EXPECT_EQ(desktop.messages().size(), 1u);
}
