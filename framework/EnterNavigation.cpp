#include "EnterNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/ui/data/DataGrid.h"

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
    window.focusNextChild();
    return true;
}
