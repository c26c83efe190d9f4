/*
 * Drives a banded grid view bound to the fixture's query and checks that the grid and the query
 * stay in step. The current row follows the query cursor and the cursor follows the grid. A typed
 * cell passes through the column's validation and mask into the field while the row is in Edit,
 * and it is posted when the row is left. A refused post keeps the row. Band headers, style-sheet
 * colours and custom-draw handlers are checked in grabbed pixels. The fixture builds four columns
 * across two bands before binding the data source, and each typing helper ends in settle(), so
 * queued commits, refusal messages and editor deletions have happened before the checks run.
 */
#include <QSignalSpy>
#include <QToolButton>
#include <stdexcept>

#include "DataTestFixture.h"
#include "platform/ui/data/CellEdit.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/data/GridHeader.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/look/StyleRepository.h"

namespace {

// Lets queued work run (a commit on Enter, then the refusal it reports; button handlers) and closed cell
// editors go.
void settle() {
    // Several rounds are run because one round can queue more work: the commit on Enter is queued,
    // and the refusal it raises then queues its message.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly so a closed editor is really destroyed before a test
    // looks for it with findChild.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The vehicles in a banded view: band "Veículo" with plate and description, band "Compra" with capacity and
// date, in the colours of the banded style sheet.
class GridViewTest : public DataTest {
protected:
    // Each column is tied to a band through the index addBand returned, so both bands exist first;
    // the data source is set last, once the columns and the style are in place.
    GridViewTest() {
        grid->setObjectName(QStringLiteral("cxGridVeiculosDBBandedTV"));
        const int veiculo = grid->addBand(QStringLiteral("Veículo"));
        const int compra = grid->addBand(QStringLiteral("Compra"));
        // Widths are 80, 150, 90 and 90; the fit-width test relies on them.
        placa = grid->addColumn(QStringLiteral("cxGridVeiculosDBBandedTVPLACA"), QStringLiteral("PLACA"),
                                QStringLiteral("Placa"), 80, veiculo);
        descricao = grid->addColumn(QStringLiteral("cxGridVeiculosDBBandedTVDESCRICAO"),
                                    QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 150, veiculo);
        capacidade = grid->addColumn(QStringLiteral("cxGridVeiculosDBBandedTVCAPACIDADE"),
                                     QStringLiteral("CAPACIDADE"), QStringLiteral("Capacidade"), 90, compra);
        dataCompra = grid->addColumn(QStringLiteral("cxGridVeiculosDBBandedTVDATA_COMPRA"),
                                     QStringLiteral("DATA_COMPRA"), QStringLiteral("Data"), 90, compra);
        for (ui::GridColumn* column : grid->columns()) column->setHeaderAlignment(Qt::AlignCenter);
        grid->setGridStyle(styles.bandedSheet());
        grid->setDataSource(&source);
    }

    // Uses the column's own index as the model column, so tests address cells by column object
    // rather than by number.
    QModelIndex cell(int row, const ui::GridColumn* column) const {
        return grid->model()->index(row, column->index());
    }

    // Opens the cell's editor, as a click on the focused cell does.
    ui::CellEdit* openEditor(int row, const ui::GridColumn* column) {
        grid->setFocus();
        // Setting the current index moves the query to that row (see the first test), so the
        // editor opens on the record it will write to.
        grid->setCurrentIndex(cell(row, column));
        grid->edit(cell(row, column));
        // Returns the first editor found, or null if none opened; this works because settle() in
        // the helpers destroys earlier editors first.
        return grid->viewport()->findChild<ui::CellEdit*>();
    }

    // Types into a cell (replacing its text) and presses Enter.
    void typeIntoCell(int row, const ui::GridColumn* column, const QString& text) {
        ui::CellEdit* editor = openEditor(row, column);
        ASSERT_NE(editor, nullptr);
        // Select-all followed by Backspace empties the old text, so the typed text replaces it;
        // with an empty text the cell ends empty, which the refusal test uses.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }

    // Keeps every recorded message in order, so tests compare the whole sequence, not just a
    // count.
    QStringList shownMessages() const {
        QStringList texts;
        for (const auto& message : desktop.messages()) texts << message.text;
        return texts;
    }

    ui::StyleRepository styles;
    ui::GridBandedTableView* grid = add(new ui::GridBandedTableView);
    ui::GridColumn* placa;
    ui::GridColumn* descricao;
    ui::GridColumn* capacidade;
    ui::GridColumn* dataCompra;
};

}  // namespace

// The fixture query has three rows; the third row's plate is "abc 1d24".
TEST_F(GridViewTest, TheSelectedRowAndTheQueryCursorFollowEachOther) {
    showWindow();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // Moving the grid moves the query cursor.
    grid->setCurrentIndex(cell(2, descricao));
    EXPECT_EQ(query.currentRow(), 2);
    // Moving the query moves the grid's current row but keeps the column that had focus.
    query.first();
    EXPECT_EQ(grid->currentIndex(), cell(0, descricao)) << "the focused column stays";
    query.next();
    EXPECT_EQ(grid->selectionModel()->selectedRows(), QModelIndexList{cell(1, placa)});
    // Closing and reopening rebuilds the model with the same three rows and puts both sides back
    // on row 0.
    query.close();
    query.open();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->model()->index(2, placa->index()).data().toString(), "abc 1d24");
}

TEST_F(GridViewTest, ATypedCellIsWrittenThroughEditAndPostedWhenTheRowIsLeft) {
    showWindow();
    // After Enter the value is in the field and the cell while the row stays in Edit; nothing is
    // posted yet.
    typeIntoCell(0, descricao, QStringLiteral("Bitrem"));
    EXPECT_EQ(query.state(), db::DataSetState::Edit);
    EXPECT_EQ(field("DESCRICAO"), "Bitrem");
    EXPECT_EQ(cell(0, descricao).data().toString(), "Bitrem");

    // Leaving the row is what posts it: the state returns to Browse and stored() shows the posted
    // value.
    grid->setCurrentIndex(cell(1, descricao));
    EXPECT_EQ(query.state(), db::DataSetState::Browse);
    EXPECT_EQ(query.currentRow(), 1);
    EXPECT_EQ(stored(1, "DESCRICAO"), QVariant("Bitrem"));
}

TEST_F(GridViewTest, ARowWhosePostIsRefusedStaysSelected) {
    // An empty description makes the post throw; the grid is expected to show the exception's text
    // and keep the row.
    query.events().beforePost = [](db::Query& q) {
        if (q.fieldByName(QStringLiteral("DESCRICAO")).asString().isEmpty())
            throw std::runtime_error("Informe a descrição.");
    };
    showWindow();
    // An empty typed text clears the cell; the next check shows the field becomes null, not an
    // empty string.
    typeIntoCell(1, descricao, QString());
    EXPECT_TRUE(query.fieldByName(QStringLiteral("DESCRICAO")).isNull()) << "an emptied cell is null";

    // Leaving the row tries the post, which is refused, so the cursor, the Edit state, the current
    // row and the selection all stay on row 1.
    grid->setCurrentIndex(cell(2, descricao));
    settle();
    EXPECT_EQ(shownMessages(), QStringList{"Informe a descrição."});
    EXPECT_EQ(query.currentRow(), 1);
    EXPECT_EQ(query.state(), db::DataSetState::Edit);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->selectionModel()->selectedRows(), QModelIndexList{cell(1, placa)});
}

TEST_F(GridViewTest, WhenTheQueryMovesAwayFromAnOpenEditorNothingReachesTheWrongRow) {
    showWindow();
    // Text is typed but Enter is never pressed, then the query moves under the open editor.
    ui::CellEdit* editor = openEditor(0, descricao);
    QTest::keyClicks(editor, QStringLiteral("Bitrem"));
    query.next();
    settle();
    // The editor is closed without committing: the state is Browse, row 0 keeps its stored
    // description, and the new row 1 is untouched.
    EXPECT_EQ(grid->viewport()->findChild<ui::CellEdit*>(), nullptr);
    EXPECT_EQ(grid->currentIndex(), cell(1, descricao));
    EXPECT_EQ(query.state(), db::DataSetState::Browse);
    // valueAt reads row 0 straight from the query's data, so this checks that the pending text was
    // not written there.
    EXPECT_EQ(query.valueAt(0, 2).toString(), "Caminhão");
    EXPECT_EQ(field("DESCRICAO"), "Carreta");
}

TEST_F(GridViewTest, EscCancelsTheRowBeingEdited) {
    showWindow();
    typeIntoCell(0, descricao, QStringLiteral("Bitrem"));
    // Esc on the grid, after Enter already committed the cell, cancels the whole row edit and
    // restores the stored description.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(query.state(), db::DataSetState::Browse);
    EXPECT_EQ(field("DESCRICAO"), "Caminhão");
}

TEST_F(GridViewTest, TheValidationHandlerRefusesOrReshapesATypedValue) {
    QStringList validated;
    // The handler receives the column and a CellValidation whose value it may replace; reject()
    // hands back a message to show, and the handler may also change other fields of the row
    // directly.
    placa->setOnValidate([&](ui::GridColumn& column, ui::CellValidation& validation) {
        validated << column.objectName() + ":" + validation.value.toString();
        if (validation.value.toString().startsWith(u'X')) {
            query.fieldByName(QStringLiteral("DESCRICAO")).clear();
            return validation.reject(QStringLiteral("Operação não permitida! Placa não localizada."));
        }
        query.fieldByName(QStringLiteral("DESCRICAO"))
            .setAsString(QStringLiteral("Veículo ") + validation.value.toString());
        validation.value = validation.value.toString().toUpper();
    });
    showWindow();

    // A plate starting with X is rejected. The handler ran once with the raw text, and the message
    // was shown. PLACA keeps its old value, yet the description the handler cleared stays cleared
    // and the row is left in Edit.
    typeIntoCell(0, placa, QStringLiteral("XYZ"));
    EXPECT_EQ(validated, QStringList{"cxGridVeiculosDBBandedTVPLACA:XYZ"});
    EXPECT_EQ(shownMessages(), QStringList{"Operação não permitida! Placa não localizada."});
    EXPECT_EQ(field("PLACA"), "ABC 1D23") << "a refused value is not written";
    EXPECT_EQ(query.state(), db::DataSetState::Edit) << "the row stays in editing, as the handler left it";
    EXPECT_EQ(field("DESCRICAO"), "");

    // An accepted value: the handler writes the description from the raw "def 4g56" and returns
    // the value upper-cased, so PLACA becomes "DEF 4G56".
    typeIntoCell(0, placa, QStringLiteral("def 4g56"));
    EXPECT_EQ(field("PLACA"), "DEF 4G56");
    EXPECT_EQ(field("DESCRICAO"), "Veículo def 4g56");

    // CAPACIDADE has no handler; a text that cannot be taken as its value is refused with a second
    // message, and the field keeps 30.5.
    typeIntoCell(0, capacidade, QStringLiteral("muito"));
    EXPECT_EQ(shownMessages().size(), 2);
    EXPECT_EQ(field("CAPACIDADE"), "30.5");
}

TEST_F(GridViewTest, AMaskedCellStoresThePlateInUpperCase) {
    placa->setEditMask(QStringLiteral("AAA\\ 0A00;1; "));
    placa->setUpperCase(true);
    showWindow();
    // "qwe9" leaves the mask incomplete, so it is refused with the input-error message and the old
    // plate stays.
    typeIntoCell(2, placa, QStringLiteral("qwe9"));
    EXPECT_EQ(shownMessages(),
              QStringList{"Valor de entrada inválido. Use a tecla Esc para abandonar as alterações."});
    EXPECT_EQ(field("PLACA"), "abc 1d24");
    // A full entry is stored upper-cased with the mask's literal space, giving "QWE 9R12".
    typeIntoCell(2, placa, QStringLiteral("qwe9r12"));
    EXPECT_EQ(field("PLACA"), "QWE 9R12");
}

TEST_F(GridViewTest, TheButtonOfACellRunsItsHandlerEvenOnAReadOnlyColumn) {
    QList<ui::GridColumn*> clicked;
    descricao->setOnButtonClick([&](ui::GridColumn& column) {
        clicked << &column;
        query.edit();
        query.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Escolhida"));
    });
    // Read-only blocks typing but not the button: the editor opens read-only and still carries the
    // column's button.
    descricao->setReadOnly(true);
    showWindow();

    ui::CellEdit* editor = openEditor(1, descricao);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isReadOnly());
    ASSERT_NE(editor->button(), nullptr);
    // The handler puts the query in Edit itself and sets the field; the click also closes the
    // editor.
    QTest::mouseClick(editor->button(), Qt::LeftButton);
    settle();
    EXPECT_EQ(clicked, QList<ui::GridColumn*>{descricao});
    EXPECT_EQ(grid->viewport()->findChild<ui::CellEdit*>(), nullptr) << "the editor is closed";
    EXPECT_EQ(cell(1, descricao).data().toString(), "Escolhida");

    descricao->setReadOnly(false);
    editor = openEditor(1, descricao);
    // The typed "abc" is still pending when the button is clicked; the value the handler set is
    // what ends in the field.
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::mouseClick(editor->button(), Qt::LeftButton);
    settle();
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(field("DESCRICAO"), "Escolhida") << "the handler's choice wins over what was typed";
    // PLACA has no button handler, so its editor shows no button.
    EXPECT_EQ(openEditor(1, placa)->button(), nullptr);
}

TEST_F(GridViewTest, BandCaptionsRunAboveTheColumnHeadersAndOnlyColumnHeadersClick) {
    showWindow();
    auto* header = static_cast<ui::GridHeader*>(grid->horizontalHeader());
    ASSERT_EQ(grid->bands().size(), 2);
    EXPECT_EQ(grid->bands()[1].caption, "Compra");
    // The header is two rows of rowHeight(): band captions on top, column captions below.
    EXPECT_EQ(header->height(), 2 * header->rowHeight());

    QSignalSpy clicks(grid, &ui::GridView::headerClicked);
    // Both clicks use the same x inside the CAPACIDADE section. At y = rowHeight/2 (the band row)
    // no signal is sent. At 3·rowHeight/2 (the caption row) one headerClicked is sent, carrying
    // the column.
    const int capacityX = header->sectionViewportPosition(capacidade->index()) + 10;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(capacityX, header->rowHeight() / 2));
    EXPECT_EQ(clicks.count(), 0) << "the band row takes no clicks";
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(capacityX, header->rowHeight() * 3 / 2));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].value<ui::GridColumn*>(), capacidade);

    // Painted: the band row in the band header colours, the captions below in the header colours; the band
    // caption is written across the band's columns.
    const QImage image = header->grab().toImage();
    const QColor band = *styles.bandedSheet().bandHeader.background;
    const QColor caption = *styles.bandedSheet().header.background;
    EXPECT_EQ(image.pixelColor(capacityX, 3), band);
    EXPECT_EQ(image.pixelColor(capacityX, header->rowHeight() + 3), caption);
    // The "Compra" band spans the capacity and date sections; pixels in its band row that differ
    // from the band colour, 2 pixels in from each border, count as caption ink.
    const int compraLeft = header->sectionViewportPosition(capacidade->index());
    const int compraWidth =
        header->sectionSize(capacidade->index()) + header->sectionSize(dataCompra->index());
    int inked = 0;
    for (int x = compraLeft + 2; x < compraLeft + compraWidth - 2; ++x)
        for (int y = 2; y < header->rowHeight() - 2; ++y) inked += image.pixelColor(x, y) != band ? 1 : 0;
    EXPECT_GT(inked, 10) << "the caption \"Compra\" is drawn";
}

TEST_F(GridViewTest, CellsTakeTheStyleSheetsColoursAndTheCustomDrawHandlersChanges) {
    const ui::GridStyleSheet& sheet = styles.bandedSheet();
    struct Case {
        int row;
        bool selected;
        QColor background;
        QColor text;
    };
    // Row 0 takes the even colours and row 1 the odd ones; selection overrides either.
    const Case plain[] = {
        {0, false, *sheet.contentEven.background, *sheet.contentEven.text},
        {1, false, *sheet.contentOdd.background, *sheet.contentOdd.text},
        {1, true, *sheet.selection.background, *sheet.selection.text},
    };
    for (const Case& c : plain) {
        const ui::CellColours colours = grid->cellColours(c.row, placa->index(), c.selected);
        EXPECT_EQ(colours.background, c.background) << c.row << c.selected;
        EXPECT_EQ(colours.text, c.text) << c.row << c.selected;
    }

    // As the detail screen paints its lines: an invalid line (here: the trailer) in red unless selected.
    grid->setOnCustomDrawCell([this](ui::CustomDrawCell& cell) {
        if (cell.selected) return;
        const int descricaoField = query.fieldByName(QStringLiteral("DESCRICAO")).index();
        cell.text = query.valueAt(cell.row, descricaoField).toString() == QLatin1String("Carreta")
                        ? Qt::red
                        : Qt::black;
        if (cell.column.fieldName() == QLatin1String("CAPACIDADE")) cell.background = QColor(255, 255, 200);
    });
    // Row 1 is the "Carreta" row: unselected, its text is red; selected, it keeps the sheet's
    // selection text; row 0 is black.
    EXPECT_EQ(grid->cellColours(1, placa->index(), false).text, QColor(Qt::red));
    EXPECT_EQ(grid->cellColours(1, placa->index(), true).text, *sheet.selection.text);
    EXPECT_EQ(grid->cellColours(0, placa->index(), false).text, QColor(Qt::black));

    showWindow();
    // last() makes row 2 current, so row 2 paints in the selection background while row 1's
    // capacity cell gets the handler's pale background.
    query.last();
    const QImage image = grid->viewport()->grab().toImage();
    const QRect first = grid->visualRect(cell(0, placa));
    const QRect capacity = grid->visualRect(cell(1, capacidade));
    const QRect selected = grid->visualRect(cell(2, placa));
    EXPECT_EQ(image.pixelColor(first.topLeft() + QPoint(1, 1)), *sheet.contentEven.background);
    EXPECT_EQ(image.pixelColor(capacity.topLeft() + QPoint(1, 1)), QColor(255, 255, 200));
    EXPECT_EQ(image.pixelColor(selected.center().x(), selected.top() + 1), *sheet.selection.background);
}

TEST_F(GridViewTest, ColumnsAreFoundByNameAndTheFocusedColumnCarriesItsSortOrder) {
    EXPECT_EQ(grid->columnByName(QStringLiteral("cxGridVeiculosDBBandedTVPLACA")), placa);
    // Columns are QObjects, found from the window by objectName.
    EXPECT_EQ(window->findChild<ui::GridColumn*>(QStringLiteral("cxGridVeiculosDBBandedTVDATA_COMPRA")),
              dataCompra);
    // Matches "capacidade" to the field CAPACIDADE, so the field lookup ignores case.
    EXPECT_EQ(grid->columnByFieldName(QStringLiteral("capacidade")), capacidade);
    EXPECT_EQ(placa->view().objectName(), "cxGridVeiculosDBBandedTV");
    EXPECT_EQ(grid->dataSource()->dataSet(), &query);

    showWindow();
    EXPECT_EQ(grid->focusedColumn(), placa);
    // Setting the focused column moves the current index to that column on the current row.
    grid->setFocusedColumn(capacidade);
    EXPECT_EQ(grid->focusedColumn(), capacidade);
    EXPECT_EQ(grid->currentIndex(), cell(0, capacidade));
    EXPECT_EQ(grid->focusedColumn()->sortOrder(), ui::SortOrder::None);
    capacidade->setSortOrder(ui::SortOrder::Ascending);
    EXPECT_EQ(grid->focusedColumn()->sortOrder(), ui::SortOrder::Ascending);

    query.close();  // the focused column outlives the rows
    EXPECT_EQ(grid->focusedColumn(), capacidade);
    query.open();
    // After reopening, the current index is back on row 0 in the same column.
    EXPECT_EQ(grid->currentIndex(), cell(0, capacidade));
}

TEST_F(GridViewTest, HiddenColumnsAndColumnsThatFitTheWidth) {
    descricao->setVisible(false);
    grid->setColumnsFitWidth(true);
    showWindow();
    EXPECT_TRUE(grid->isColumnHidden(descricao->index()));
    const int width = grid->viewport()->width();
    const auto* header = grid->horizontalHeader();
    EXPECT_EQ(header->sectionSize(placa->index()) + header->sectionSize(capacidade->index()) +
                  header->sectionSize(dataCompra->index()),
              width);
    // With DESCRICAO (150) hidden, the widths left are 80, 90 and 90, a total of 260, stretched to
    // the viewport width; placa keeps its share 80/260, within one pixel of rounding.
    EXPECT_NEAR(header->sectionSize(placa->index()), width * 80 / 260, 1);
}

TEST_F(GridViewTest, ADoubleClickIsReportedAlsoOnAnEmptyGrid) {
    query.close();
    // The condition matches no row, so the grid opens empty; the double-click lands on empty
    // viewport space and must still be reported.
    query.setSql(QStringLiteral("SELECT ID, PLACA, DESCRICAO FROM NUBRA_FRO.VEICULO WHERE ID < 0"));
    query.open();
    showWindow();
    QSignalSpy doubleClicks(grid, &ui::GridView::viewDoubleClicked);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(doubleClicks.count(), 1);
}

// The record editor's inner grid: bound to a query that is already open and on its second row, given its
// columns afterwards, then shown and focused.
TEST_F(DataTest, TheQuerysRowIsShownSelectedOnTheFirstShowing) {
    // The query is already on row 1 before any grid exists; both orders of focusing and adding
    // columns must still show row 1 current and selected.
    query.next();
    for (bool focusFirst : {false, true}) {
        SCOPED_TRACE(focusFirst ? "focused before the columns" : "columns before the focus");
        auto* grid = add(new ui::GridTableView);
        grid->setDataSource(&source);
        if (focusFirst) {
            showWindow();
            grid->setFocus();
        }
        grid->addColumn(QStringLiteral("GridPLACA"), QStringLiteral("PLACA"), QStringLiteral("Placa"), 80);
        grid->addColumn(QStringLiteral("GridDESCRICAO"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("Descrição"), 80);
        showWindow();
        grid->setFocus();
        // One round lets any queued selection update run before the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->currentIndex().row(), 1);
        EXPECT_EQ(grid->selectionModel()->selectedRows(), QModelIndexList{grid->model()->index(1, 0)});
        // Each round's grid is deleted so the next round's grid is the only one bound to the
        // source.
        delete grid;
    }
}

TEST_F(DataTest, ThePlainGridMovesItsSelectedColumnRightAndWraps) {
    auto* grid = add(new ui::DataGrid);
    grid->addColumn(QStringLiteral("GridID"), QStringLiteral("ID"), QStringLiteral("Id"), 40);
    grid->addColumn(QStringLiteral("GridPLACA"), QStringLiteral("PLACA"), QStringLiteral("Placa"), 80)
        ->setVisible(false);
    grid->addColumn(QStringLiteral("GridDESCRICAO"), QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"),
                    80);
    grid->setDataSource(&source);
    showWindow();
    EXPECT_EQ(grid->selectedIndex(), 0);
    // selectNextColumn skips the hidden PLACA (index 1) and wraps from the last column back to 0.
    grid->selectNextColumn();
    EXPECT_EQ(grid->selectedIndex(), 2) << "a hidden column is passed over";
    grid->selectNextColumn();
    EXPECT_EQ(grid->selectedIndex(), 0);

    // Read-only takes ItemIsEditable off the model's flags and makes setData fail, leaving the
    // field unchanged.
    grid->setReadOnly(true);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 2)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(grid->model()->setData(grid->model()->index(0, 2), QStringLiteral("Bitrem")));
    EXPECT_EQ(field("DESCRICAO"), "Caminhão");
}
