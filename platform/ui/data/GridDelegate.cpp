/*
 * Paints and edits the cells of a grid view. createEditor builds a CellEdit from the column's
 * settings, and setEditorData fills it with the cell's edit text. setModelData checks the edit
 * mask, converts the text and writes it to the model. A button beside the text closes the editor
 * and hands over to the column's button handler.
 */
#include "GridDelegate.h"

#include <QPainter>
#include <QScopedValueRollback>

#include "CellEdit.h"
#include "DataInputError.h"
#include "GridView.h"
#include "TextInput.h"
#include "platform/ui/app/Guard.h"

namespace ui {

GridDelegate::GridDelegate(GridView& view) : QStyledItemDelegate(&view), m_view(view) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const CellColours colours = m_view.cellColours(index.row(), index.column(), selected);
    painter->save();
    painter->fillRect(option.rect, colours.background);
    // Keeps text 3 pixels from each side; a 100 pixel cell leaves 94 for the text, elided on the
    // right.
    const QRect textRect = option.rect.adjusted(3, 0, -3, 0);
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    painter->setFont(colours.font);
    painter->setPen(colours.text);
    painter->drawText(
        textRect, static_cast<int>(alignment),
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(colours.text, 1, Qt::DotLine));
        // Shrunk by one pixel so the dotted focus frame stays inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    GridColumn* column = m_view.column(index.column());
    auto* editor = new CellEdit(parent, column->hasButton());
    m_editor = editor;
    editor->setFont(m_view.cellColours(index.row(), index.column(), false).font);
    editor->setReadOnly(m_view.tableModel().isCellReadOnly(index.column()));
    editor->setInputMask(column->editMask().inputMask());
    editor->setUpperCase(column->isUpperCase());
    editor->setAlignment(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
    auto* self = const_cast<GridDelegate*>(this);  // createEditor is const, the signal is not
    connect(editor, &CellEdit::buttonClicked, self, [this, self, editor, column] {
        // What was typed gives way to what the button's handler chooses.
        Q_EMIT self->closeEditor(editor, RevertModelCache);
        m_view.clickButton(column);
    });
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<CellEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* edit = static_cast<CellEdit*>(editor);
    // A message shown while writing takes the focus from the editor, which would commit it a second time.
    if (m_committing || !edit->isModified()) return;
    // Resets m_committing when the function returns, however it leaves.
    const QScopedValueRollback committing(m_committing, true);
    GridColumn* column = m_view.column(index.column());
    const EditMask& mask = column->editMask();
    if (!mask.isComplete(edit->displayText())) {
        // An incomplete mask is reported to the view and nothing is written.
        m_view.reportRejection(column, DataInputError::incompleteMask().message());
    } else {
        // With a mask, the stored text has its blanks removed and its literals kept or dropped as
        // the mask says.
        QString text = mask.isEmpty() ? edit->text() : mask.valueOf(edit->displayText());
        if (column->isUpperCase()) text = upperAscii(text);
        guarded([&] { model->setData(index, text); });
    }
    // Cleared whether the text was written or refused, so it is not committed again on the next
    // focus change.
    edit->setModified(false);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

}  // namespace ui
