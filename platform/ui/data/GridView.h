#pragma once

#include <QTableView>
#include <functional>

#include "CellColours.h"
#include "GridColumn.h"
#include "QueryTableModel.h"
#include "platform/ui/look/GridStyleSheet.h"

namespace ui {

class GridDelegate;
class GridHeader;

// A caption over a run of neighbouring columns of a banded view.
struct GridBand {
    QString caption;
};

// A grid over the query of a data source, the base of the plain data grid and of the table and banded views.
// The selected row and the query's cursor follow each other: selecting a row moves the query (posting a
// pending edit; when that is refused, the selection goes back), and moving the query selects its row. Typed
// cells are written through the query's edit; the row is posted when the query leaves it. Colours come from a
// grid style sheet and an optional custom-draw handler.
class GridView : public QTableView {
    Q_OBJECT
public:
    using CustomDrawHandler = std::function<void(CustomDrawCell& cell)>;
    using RejectionHandler = std::function<void(GridColumn& column, const QString& errorText)>;

    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return m_model->dataSource(); }
    db::Query* query() const { return m_model->query(); }
    QueryTableModel& tableModel() const { return *m_model; }

    // Adds a column showing `fieldName`; `name` is its objectName. Columns of a band must be added one after
    // the other, left to right.
    GridColumn* addColumn(const QString& name, const QString& fieldName, const QString& caption, int width,
                          int band = -1);
    const QList<GridColumn*>& columns() const { return m_model->columns(); }
    GridColumn* column(int index) const { return m_model->column(index); }
    GridColumn* columnByName(const QString& name) const;
    GridColumn* columnByFieldName(const QString& fieldName) const;

    // The column of the focused cell (the first visible column before any cell was focused).
    GridColumn* focusedColumn() const;
    void setFocusedColumn(GridColumn* column);

    bool isReadOnly() const { return m_model->isReadOnly(); }
    void setReadOnly(bool readOnly) { m_model->setReadOnly(readOnly); }

    // Columns share the width of the grid in proportion to their own widths.
    bool columnsFitWidth() const { return m_fitWidth; }
    void setColumnsFitWidth(bool fit);

    const GridStyleSheet& gridStyle() const { return m_style; }
    void setGridStyle(const GridStyleSheet& style);
    void setOnCustomDrawCell(CustomDrawHandler handler) { m_onCustomDrawCell = std::move(handler); }
    CellColours cellColours(int row, int column, bool selected) const;
    CellColours headerColours() const;
    CellColours bandHeaderColours() const;

    // Who tells the user that a typed value was refused; by default an error message box with the text.
    void setOnValueRejected(RejectionHandler handler) { m_onValueRejected = std::move(handler); }

    const QList<GridBand>& bands() const { return m_bands; }

Q_SIGNALS:
    void headerClicked(ui::GridColumn* column);
    // A double click anywhere on the grid, also on an empty one, unless it began editing a cell.
    void viewDoubleClicked();

protected:
    int appendBand(const QString& caption);
    void renameBand(int band, const QString& caption);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class GridDelegate;
    // Both run later, from the event loop, once the cell editor that started them is gone.
    void reportRejection(GridColumn* column, const QString& errorText);
    void clickButton(GridColumn* column);

    void followQuery();
    void applyColumn(GridColumn* column);
    void applyWidths();
    void applyRowHeight();
    int firstVisibleColumn() const;
    bool isCancellingRow(const QKeyEvent& event) const;

    QueryTableModel* m_model;
    GridHeader* m_header;
    GridDelegate* m_delegate;
    QList<GridBand> m_bands;
    GridStyleSheet m_style;
    CustomDrawHandler m_onCustomDrawCell;
    RejectionHandler m_onValueRejected;
    int m_focusedColumn = -1;  // kept while the grid has no rows
    bool m_fitWidth = false;
    bool m_following = false;
    bool m_applyingWidths = false;
};

}  // namespace ui
