#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace ui {

class GridView;

// Paints a grid view's cells in the colours the view gives them and edits them with a CellEdit that follows
// the column (mask, upper case, button, read-only).
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The cell editor open at the moment, if any.
    QWidget* openEditor() const { return m_editor; }

private:
    GridView& m_view;
    mutable QPointer<QWidget> m_editor;
    mutable bool m_committing = false;
};

}  // namespace ui
