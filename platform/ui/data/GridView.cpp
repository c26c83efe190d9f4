/*
 * Binds a QTableView to a data source's query through a QueryTableModel, a GridHeader and a
 * GridDelegate that it creates itself. The current cell and the query's current row track each
 * other. followQuery selects the query's row on a model reset, on a column insert or on the
 * source's currentChanged, and currentChanged moves the query when the user picks another row;
 * m_following keeps the two from feeding back. Column changes pass through applyColumn into hidden
 * sections and widths, and applyWidths sets m_applyingWidths so its own resizes are not written
 * back into the columns. Cell colours are layered from the palette, the style sheet and an
 * optional custom-draw handler.
 */
#include "GridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include "GridDelegate.h"
#include "GridHeader.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/look/StyleRepository.h"

namespace ui {

GridView::GridView(QWidget* parent)
    : QTableView(parent),
      m_model(new QueryTableModel(this)),
      m_header(new GridHeader(*this)),
      m_delegate(new GridDelegate(*this)),
      m_onValueRejected([](GridColumn&, const QString& text) { messageDlg(text, MessageKind::Error); }) {
    // The selection colours go into both the active and the inactive group, so Qt's own highlight
    // matches the style when the window loses focus; cellColours still lays the inactive style
    // over selected cells.
    QPalette shared = palette();
    const CellStyle selection = StyleRepository::selectionStyle();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        shared.setColor(group, QPalette::Highlight, *selection.background);
        shared.setColor(group, QPalette::HighlightedText, *selection.text);
    }
    setPalette(shared);
    setModel(m_model);
    setHorizontalHeader(m_header);
    setItemDelegate(m_delegate);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Editing starts on a click on an already selected cell, on the edit key, or on any typed key.
    setEditTriggers(SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    // Rows never change height on their own; applyRowHeight derives them from the font.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    applyRowHeight();

    connect(m_model, &QAbstractItemModel::modelReset, this, &GridView::followQuery);
    // A grid bound to an open query before it had columns had no cell to select yet.
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &GridView::followQuery);
    connect(m_model, &QueryTableModel::valueRejected, this, &GridView::reportRejection);
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (GridColumn* clicked = column(section)) Q_EMIT headerClicked(clicked);
    });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Sizes set by applyWidths, such as the shares of fit-width mode, must not replace the
        // widths the columns ask for.
        if (m_applyingWidths) return;
        if (GridColumn* resized = column(section)) {
            // With the column's changed signal blocked, applyColumn and applyWidths do not run
            // again and redistribute the width just dragged.
            const QSignalBlocker quiet(resized);  // the user's width stays as dragged
            resized->setWidth(size);
        }
    });
}

GridView::~GridView() = default;

void GridView::setDataSource(db::DataSource* source) {
    // Only this grid's connections to the old source are dropped; the model drops its own in
    // setDataSource.
    if (db::DataSource* previous = dataSource()) disconnect(previous, nullptr, this, nullptr);
    m_model->setDataSource(source);
    if (source) connect(source, &db::DataSource::currentChanged, this, &GridView::followQuery);
}

GridColumn* GridView::addColumn(const QString& name, const QString& fieldName, const QString& caption,
                                int width, int band) {
    auto* column = new GridColumn(*this, fieldName);
    column->setObjectName(name);
    column->setCaption(caption);
    column->setWidth(width);
    column->setBand(band);
    // The column's index is its position in the model, and that is also its header section.
    m_model->addColumn(column);
    connect(column, &GridColumn::changed, this, [this, column] { applyColumn(column); });
    // Called once here so that a new column is hidden or sized at once, not only after its first
    // change.
    applyColumn(column);
    return column;
}

GridColumn* GridView::columnByName(const QString& name) const {
    // The first match wins; names are not required to be unique.
    for (GridColumn* column : columns())
        if (column->objectName() == name) return column;
    return nullptr;
}

GridColumn* GridView::columnByFieldName(const QString& fieldName) const {
    for (GridColumn* column : columns())
        if (column->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return column;
    return nullptr;
}

// The search goes in column-list order, not visual order, and returns -1 when no column is
// visible.
int GridView::firstVisibleColumn() const {
    for (const GridColumn* column : columns())
        if (column->isVisible()) return column->index();
    return -1;
}

GridColumn* GridView::focusedColumn() const {
    const QModelIndex current = currentIndex();
    if (current.isValid()) return column(current.column());
    return column(m_focusedColumn >= 0 ? m_focusedColumn : firstVisibleColumn());
}

void GridView::setFocusedColumn(GridColumn* focused) {
    if (!focused) return;
    m_focusedColumn = focused->index();
    const QModelIndex current = currentIndex();
    // Without a current cell only the remembered index changes; followQuery uses it when it next
    // selects a row.
    if (current.isValid()) setCurrentIndex(m_model->index(current.row(), m_focusedColumn));
}

void GridView::followQuery() {
    const db::Query* q = query();
    const int row = q && q->isActive() ? q->currentRow() : -1;
    if (row < 0 || row >= m_model->rowCount()) return;
    const GridColumn* focused = focusedColumn();
    // The focused column carries over to the new row: with column 2 focused and the query moved to
    // row 5, the target is cell (5, 2).
    const QModelIndex target = m_model->index(row, focused ? focused->index() : 0);
    // A column added since the row was selected is not part of the selection yet.
    if (target == currentIndex() && selectionModel()->isRowSelected(row, {})) return;
    // The query left the row of an open cell editor: what was typed there can no longer reach that row.
    if (QWidget* editor = m_delegate->openEditor(); editor && state() == EditingState)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    // While set, currentChanged does not move the query back. The old value returns when this
    // scope ends.
    const QScopedValueRollback following(m_following, true);
    selectionModel()->setCurrentIndex(target,
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(target);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) m_focusedColumn = current.column();
    db::Query* q = query();
    // A change made by followQuery, an invalid index or a missing or inactive query leaves the
    // query alone.
    if (m_following || !current.isValid() || !q || !q->isActive()) return;
    if (current.row() == q->currentRow()) {
        // Qt gives a focused grid a current cell without selecting it: the query's row is shown selected.
        if (!selectionModel()->isRowSelected(current.row(), {}))
            selectionModel()->select(current,
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    // When guarded reports failure, the selection is put back on the query's row from the event
    // loop rather than from inside this current change.
    if (!guarded([&] { q->moveTo(current.row()); }))
        QTimer::singleShot(0, this, &GridView::followQuery);  // the query could not leave its row
}

void GridView::setColumnsFitWidth(bool fit) {
    m_fitWidth = fit;
    // In fit mode the columns always fill the viewport, so a horizontal scroll bar is never
    // needed.
    setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    applyWidths();
}

void GridView::applyColumn(GridColumn* column) {
    setColumnHidden(column->index(), !column->isVisible());
    // The focused cell never stays in a column that was hidden: keys would not move out of it.
    if (!column->isVisible() && currentIndex().isValid() && currentIndex().column() == column->index())
        setFocusedColumn(this->column(firstVisibleColumn()));
    applyWidths();
    updateGeometries();  // the first band adds a row to the header
    m_header->viewport()->update();
}

// Visible columns take their own widths, or in fit mode shares of the viewport in proportion to
// them, with the last visible column taking the remainder. For example, widths 100, 100 and 100
// with 500 pixels available give 166, 166 and 168.
void GridView::applyWidths() {
    const QScopedValueRollback applying(m_applyingWidths, true);
    int total = 0;
    int lastVisible = -1;
    for (const GridColumn* column : columns())
        if (column->isVisible()) {
            total += column->width();
            lastVisible = column->index();
        }
    const int available = viewport()->width();
    int given = 0;
    for (const GridColumn* column : columns()) {
        if (!column->isVisible()) continue;
        int size = column->width();
        if (m_fitWidth && total > 0)
            size = column->index() == lastVisible ? available - given : column->width() * available / total;
        // The minimum section size is a floor on what the header gets, but `given` adds the
        // unclamped size.
        m_header->resizeSection(column->index(), qMax(size, m_header->minimumSectionSize()));
        given += size;
    }
}

bool GridView::viewportEvent(QEvent* event) {
    // Fit-width shares depend on the viewport width, so they are recomputed on every resize.
    if (event->type() == QEvent::Resize && m_fitWidth) applyWidths();
    return QTableView::viewportEvent(event);
}

void GridView::setGridStyle(const GridStyleSheet& style) {
    m_style = style;
    if (style.content.font) setFont(*style.content.font);
    // The header uses its own font when the style gives one, otherwise the content font; with
    // neither it keeps its current font.
    if (const auto& headerFont = style.header.font ? style.header.font : style.content.font)
        m_header->setFont(*headerFont);
    // This runs after setFont because the row height is read from the widget's font metrics.
    applyRowHeight();
    updateGeometries();
    viewport()->update();
    m_header->viewport()->update();
}

void GridView::applyRowHeight() {
    // A 16 pixel font gives 22 pixel rows.
    const int height = fontMetrics().height() + 6;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

CellColours GridView::cellColours(int row, int column, bool selected) const {
    CellColours colours{palette().color(QPalette::Base), palette().color(QPalette::Text), font()};
    // Each later style is laid over the result so far: the content style, then the style for even
    // or odd rows.
    colours = colours.over(m_style.content).over(row % 2 == 0 ? m_style.contentEven : m_style.contentOdd);
    if (selected) {
        colours.background = palette().color(QPalette::Highlight);
        colours.text = palette().color(QPalette::HighlightedText);
        colours = colours.over(m_style.selection);
        // Focus in a child, such as an open cell editor, still counts as the grid being focused.
        const bool focused = hasFocus() || isAncestorOf(QApplication::focusWidget());
        if (!focused) colours = colours.over(m_style.inactive);
    }
    // The handler sees the colours worked out so far and may change only the background and text;
    // the font stays.
    if (m_onCustomDrawCell && m_model->column(column)) {
        CustomDrawCell cell{row, *m_model->column(column), selected, colours.background, colours.text};
        try {
            m_onCustomDrawCell(cell);
            colours.background = cell.background;
            colours.text = cell.text;
        } catch (const std::exception& error) {  // nothing may leave a paint event: the cell keeps its style
            qWarning("Grid %s: custom draw failed: %s", qPrintable(objectName()), error.what());
        }
    }
    return colours;
}

CellColours GridView::headerColours() const {
    const CellColours base{palette().color(QPalette::Button), palette().color(QPalette::ButtonText),
                           m_header->font()};
    return base.over(m_style.header);
}

CellColours GridView::bandHeaderColours() const {
    return headerColours().over(m_style.bandHeader);
}

void GridView::renameBand(int band, const QString& caption) {
    // Only a repaint is needed, because a caption change does not alter the header height.
    m_bands[band].caption = caption;
    horizontalHeader()->viewport()->update();
}

int GridView::appendBand(const QString& caption) {
    m_bands.append({caption});
    // The header's size hint grows by a band row once the first band exists, and updateGeometries
    // takes that up.
    updateGeometries();
    return static_cast<int>(m_bands.size()) - 1;
}

void GridView::reportRejection(GridColumn* column, const QString& errorText) {
    if (errorText.isEmpty()) return;  // the validation handler told the user itself
    // With the column as context, Qt drops the call if the column is destroyed before the event
    // loop runs it.
    QTimer::singleShot(0, column, [this, column, errorText] {
        if (m_onValueRejected) guarded([&] { m_onValueRejected(*column, errorText); });
    });
}

void GridView::clickButton(GridColumn* column) {
    QTimer::singleShot(0, column, [column] { guarded([column] { column->onButtonClick()(*column); }); });
}

bool GridView::isCancellingRow(const QKeyEvent& event) const {
    // Esc while a cell editor is open first closes the editor; only a later Esc, outside editing,
    // cancels the row.
    return event.key() == Qt::Key_Escape && state() != EditingState && query() && query()->isEditing();
}

bool GridView::event(QEvent* event) {
    // Esc while a row is being edited cancels that row rather than reaching the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride && isCancellingRow(*static_cast<QKeyEvent*>(event))) {
        // An accepted ShortcutOverride makes Qt deliver the key as a key press to this widget
        // instead of firing a shortcut, so keyPressEvent gets it.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (isCancellingRow(*event)) {
        guarded([this] { query()->cancel(); });
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // The base class runs first, so state() already shows whether the double click opened an
    // editor.
    if (state() != EditingState) Q_EMIT viewDoubleClicked();
}

}  // namespace ui
