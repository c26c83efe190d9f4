#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace forms {

// Right-click menus of the framework's windows and their shortcut keys. A control may own a right-click menu;
// a shortcut key pressed anywhere in the window is looked for in the menu of the focused control, then in
// those of its enclosing controls outward, ending with the window's own; the first enabled item with that
// shortcut runs and the key goes no further. So one key may mean different things in different places
// (Enter searches in the word box and accepts in the grid), which Qt's own shortcuts, all active at once,
// cannot do: they would see an ambiguous key and run neither. Keys no item takes reach the control as usual.
//
//   forms::setPopupMenu(*DBGrid1, *PopupMenu1);
//   forms::installPopupMenuKeys(*this);

// Makes `menu` the right-click menu of `owner` (it replaces the control's own context menu).
void setPopupMenu(QWidget& owner, QMenu& menu);
// The right-click menu of `owner`; null when it has none.
QMenu* popupMenu(const QWidget& owner);

// Adds an item to a menu: `name` is its objectName, `shortcut` is shown beside the caption and found by the
// key routing of installPopupMenuKeys. Qt's Return is shown and kept as Enter ("Alt+Enter"), the name on
// the keyboard; both Enter keys press it.
QAction* addMenuItem(QMenu& menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {});
// A separator line ("-") named `name`.
QAction* addMenuSeparator(QMenu& menu, const QString& name);

// The item a key pressed while `focused` has the focus runs: looked for from `focused` outward up to
// `window` (Return and Enter are one key). Null when no enabled item has that shortcut.
QAction* shortcutItem(const QWidget& focused, const QWidget& window, const QKeySequence& key);

// Routes the keys pressed in `window` to the items of its controls' right-click menus (for the window's
// life).
void installPopupMenuKeys(QWidget& window);

}  // namespace forms
