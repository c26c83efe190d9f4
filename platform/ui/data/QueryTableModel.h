#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "GridColumn.h"
#include "platform/db/DataSource.h"

namespace ui {

// The rows of a data source's query as a table: one row per record, one column per grid column, read straight
// from the query (nothing is copied, so a long query scrolls as fast as a short one). Typed values go through
// the column's validation and then into the field, putting the query into editing first.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryTableModel(QObject* parent = nullptr);

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return m_source; }
    db::Query* query() const;

    void addColumn(GridColumn* column);
    const QList<GridColumn*>& columns() const { return m_columns; }
    GridColumn* column(int index) const { return m_columns.value(index); }
    // The query's field shown in a column; null when the query is closed or has no such field.
    db::Field* field(int column) const;

    // Cells can be typed into unless the grid or the column is read-only.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    bool isCellReadOnly(int column) const;

    // Where a column's values sit: its own alignment, else numbers right and everything else left.
    Qt::Alignment cellAlignment(int column) const;
    // Its caption's: its own header alignment, else the side of its values, so a caption stands over them.
    Qt::Alignment captionAlignment(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes a typed value (text; empty means null) into the query's current record; another row is not
    // written. Returns false when the value was refused (the reason goes out through valueRejected).
    // Errors other than a refusal are thrown to the caller.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void valueRejected(ui::GridColumn* column, const QString& errorText);

private:
    void reset();
    void resolveFields();

    QPointer<db::DataSource> m_source;
    QList<QMetaObject::Connection> m_connections;
    QList<GridColumn*> m_columns;
    QList<int> m_fieldIndexes;  // per column, -1 when the query has no such field
    bool m_readOnly = false;
};

}  // namespace ui
