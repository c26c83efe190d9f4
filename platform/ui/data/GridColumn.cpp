/*
 * Holds a grid column's settings; each setter goes through change, which emits changed only when
 * the value actually differs.
 */
#include "GridColumn.h"

#include "GridView.h"

namespace ui {

namespace {

template <typename T>
void change(GridColumn& column, T& member, const T& value) {
    if (member == value) return;
    member = value;
    Q_EMIT column.changed();
}

}  // namespace

GridColumn::GridColumn(GridView& view, const QString& fieldName)
    : QObject(&view), m_view(view), m_fieldName(fieldName), m_caption(fieldName) {}

int GridColumn::index() const {
    // Searches the view's column list, so the result is -1 for a column not in it.
    return static_cast<int>(m_view.columns().indexOf(const_cast<GridColumn*>(this)));
}

void GridColumn::setFieldName(const QString& fieldName) {
    change(*this, m_fieldName, fieldName);
}
void GridColumn::setCaption(const QString& caption) {
    change(*this, m_caption, caption);
}
void GridColumn::setWidth(int width) {
    change(*this, m_width, width);
}
void GridColumn::setVisible(bool visible) {
    change(*this, m_visible, visible);
}
void GridColumn::setReadOnly(bool readOnly) {
    change(*this, m_readOnly, readOnly);
}
void GridColumn::setAlignment(Qt::Alignment alignment) {
    // Wrapped in optional to compare with the stored value; setting an alignment that is already
    // set emits nothing.
    change(*this, m_alignment, std::optional(alignment));
}
void GridColumn::setHeaderAlignment(Qt::Alignment alignment) {
    change(*this, m_headerAlignment, std::optional(alignment));
}
void GridColumn::setSortOrder(SortOrder order) {
    change(*this, m_sortOrder, order);
}
void GridColumn::setBand(int band) {
    change(*this, m_band, band);
}

}  // namespace ui
