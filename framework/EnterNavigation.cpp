#include "EnterNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/ui/data/DataGrid.h"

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

}  // namespace

bool NavegaComEnter(QWidget& window, QKeyEvent& key, MemoEnter memoEnter) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    QWidget* focused = QApplication::focusWidget();
    // Only the plain data grid moves its column; the other grid views take Enter as they do.
    if (focused && focused->metaObject() == &ui::DataGrid::staticMetaObject) {
        static_cast<ui::DataGrid*>(focused)->selectNextColumn();
        return false;
    }
    const bool inMemo = qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused);
    if (inMemo && memoEnter == MemoEnter::InsertsLineBreak) return false;
    focusNextControl(window, focused);
    return true;
}
