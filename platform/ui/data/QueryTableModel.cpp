/*
 * Exposes a data source's query as a flat table model: its columns are the GridColumns added to it
 * and its rows are the query's records. resolveFields matches each column to a query field by name
 * on every reset, column insert and column change, so later lookups use a stored field index. The
 * source's dataSetChanged resets the model, and recordChanged repaints one row. Edits go through
 * setData, which writes only to the query's current row, runs the column's validation handler and
 * reports a refused value through valueRejected rather than writing it.
 */
#include "QueryTableModel.h"

#include "platform/db/DatabaseError.h"

namespace ui {

namespace {

// A grid row is one line high: line breaks of a text show as blanks.
QString singleLine(QString text) {
    // Each CR and each LF becomes a space, so a CR LF pair turns into two spaces.
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n') c = u' ';
    return text;
}

}  // namespace

QueryTableModel::QueryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryTableModel::setDataSource(db::DataSource* source) {
    // Dropping the old connections keeps a previous source from resetting or repainting this
    // model.
    for (const auto& connection : std::as_const(m_connections)) disconnect(connection);
    m_connections.clear();
    m_source = source;
    if (source)
        m_connections = {
            connect(source, &db::DataSource::dataSetChanged, this, &QueryTableModel::reset),
            connect(source, &db::DataSource::recordChanged, this,
                    [this](int row) {
                        // Rows outside the current range are ignored, as are all rows when there
                        // are no columns, which would give an invalid last index.
                        if (row >= 0 && row < rowCount() && !m_columns.isEmpty())
                            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
                    }),
        };
    // The reset also runs for a null source, so the view drops to zero rows and every column loses
    // its field.
    reset();
}

db::Query* QueryTableModel::query() const {
    return m_source ? m_source->dataSet() : nullptr;
}

void QueryTableModel::reset() {
    beginResetModel();
    resolveFields();
    endResetModel();
}

void QueryTableModel::resolveFields() {
    // m_fieldIndexes runs parallel to m_columns: entry i is column i's field index, or -1 when the
    // query is missing or inactive or has no such field.
    m_fieldIndexes.clear();
    const db::Query* q = query();
    for (const GridColumn* column : std::as_const(m_columns)) {
        const db::Field* found = q && q->isActive() ? q->findField(column->fieldName()) : nullptr;
        m_fieldIndexes.append(found ? found->index() : -1);
    }
}

void QueryTableModel::addColumn(GridColumn* column) {
    const int position = columnCount();
    beginInsertColumns({}, position, position);
    m_columns.append(column);
    // The new column gets its field entry inside the insert bracket, before views ask for its
    // data.
    resolveFields();
    endInsertColumns();
    connect(column, &GridColumn::changed, this, [this, column] {
        // The position is looked up when the signal fires, not captured when the column was added.
        const int c = static_cast<int>(m_columns.indexOf(column));
        resolveFields();
        Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
        // The whole column repaints, because a change can alter its field, its alignment or its
        // caption.
        if (rowCount() > 0) Q_EMIT dataChanged(index(0, c), index(rowCount() - 1, c));
    });
}

db::Field* QueryTableModel::field(int column) const {
    // A column past the end of the list gives -1 here, and so no field.
    const int fieldIndex = m_fieldIndexes.value(column, -1);
    return fieldIndex < 0 ? nullptr : &query()->field(fieldIndex);
}

bool QueryTableModel::isCellReadOnly(int column) const {
    const GridColumn* c = m_columns.value(column);
    // A cell is read-only when the whole grid is, when the column is unknown, or when the column
    // says so.
    return m_readOnly || !c || c->isReadOnly();
}

int QueryTableModel::rowCount(const QModelIndex& parent) const {
    const db::Query* q = query();
    return parent.isValid() || !q || !q->isActive() ? 0 : q->recordCount();
}

int QueryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const {
    const db::Field* shown = field(index.column());
    if (!shown || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            // Display shows one line, while the edit role keeps the full text so an editor gets
            // its line breaks.
            return singleLine(db::variantText(query()->valueAt(index.row(), shown->index())));
        case Qt::EditRole:
            return db::variantText(query()->valueAt(index.row(), shown->index()));
        case Qt::ToolTipRole: {  // the lines of a text the cell shows on one line
            const QString text = db::variantText(query()->valueAt(index.row(), shown->index()));
            // A tooltip appears only when singleLine would change the text.
            return text == singleLine(text) ? QVariant() : QVariant(QString(text).replace(u'\r', u'\n'));
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(cellAlignment(index.column()));
        default:
            return {};
    }
}

Qt::Alignment QueryTableModel::cellAlignment(int column) const {
    // The column's own alignment wins; otherwise number fields align right and all others left,
    // always centred vertically.
    if (const GridColumn* shown = m_columns.value(column); shown && shown->alignment())
        return *shown->alignment();
    const db::Field* shown = field(column);
    const bool number = shown && shown->kind() == db::FieldKind::Number;
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

Qt::Alignment QueryTableModel::captionAlignment(int column) const {
    const GridColumn* shown = m_columns.value(column);
    if (shown && shown->headerAlignment()) return *shown->headerAlignment();
    // The caption follows the horizontal part of the cell alignment; for example, a number column
    // gets a right-aligned, vertically centred caption.
    return (cellAlignment(column) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const GridColumn* column = orientation == Qt::Horizontal ? m_columns.value(section) : nullptr;
    if (!column) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return column->caption();
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(captionAlignment(section));
    return {};
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const GridColumn* column = m_columns.value(index.column());
    // A column with a button is editable even when its cells are read-only, so Qt can still open
    // an editor on it.
    if (column && (!isCellReadOnly(index.column()) || column->hasButton())) flags |= Qt::ItemIsEditable;
    return flags;
}

bool QueryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    db::Query* q = query();
    // Only the query's current row can be written, since the value goes through the query's
    // current record.
    if (role != Qt::EditRole || isCellReadOnly(index.column()) || !field(index.column()) ||
        index.row() != q->currentRow())
        return false;
    GridColumn& column = *m_columns[index.column()];
    // The query is put into edit mode before validation, so a refused value still leaves the row
    // being edited.
    q->edit();
    CellValidation validation;
    // Empty text is stored as a null value.
    validation.value = value.toString().isEmpty() ? QVariant() : value;
    if (column.onValidate()) column.onValidate()(column, validation);
    if (validation.error) {
        Q_EMIT valueRejected(&column, validation.errorText);
        return false;
    }
    try {
        // The value written is the one after validation, which the handler may have changed.
        q->fieldByName(column.fieldName()).setValue(validation.value);
    } catch (const db::DatabaseError& error) {  // a text the field cannot take, such as letters for a number
        Q_EMIT valueRejected(&column, error.message());
        return false;
    }
    // The validation handler can ask for the row to be posted straight away.
    if (validation.postRow) q->post();
    return true;
}

}  // namespace ui
