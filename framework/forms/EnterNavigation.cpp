#include "EnterNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/ui/data/DataGrid.h"

namespace forms {

namespace {

// What Tab would do: the next control of the window in tab order that can take the focus.
void focusNextControl(QWidget& window, QWidget* focused) {
    QWidget* start = focused ? focused : &window;
    for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
        if (window.isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The plain data grid that has the focus: the grid itself or the grid whose cell editor is open, which counts
// as the grid (moving the column writes the cell and closes its editor).
ui::DataGrid* plainGridOf(const QWidget& window, QWidget* focused) {
    for (QWidget* control = focused; control && control != &window; control = control->parentWidget())
        if (control->metaObject() == &ui::DataGrid::staticMetaObject)
            return static_cast<ui::DataGrid*>(control);
    return nullptr;
}

}  // namespace

bool NavegaComEnter(QWidget& window, QKeyEvent& key, MemoEnter memoEnter) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    QWidget* focused = QApplication::focusWidget();
    // Only the plain data grid moves its column; the other grid views take Enter as they do.
    if (ui::DataGrid* grid = plainGridOf(window, focused)) {
        grid->selectNextColumn();
        // From a cell editor the move wrote the cell, closed the editor and focused the grid: the key is
        // spent (it would reach the grid as a second Enter). With one column the editor stays and takes the
        // key.
        return focused != grid && QApplication::focusWidget() == grid;
    }
    const bool inMemo = qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused);
    if (inMemo && memoEnter == MemoEnter::InsertsLineBreak) return false;
    focusNextControl(window, focused);
    return true;
}

}  // namespace forms
