#include "PopupMenuKeys.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace forms {

namespace {

// Ties a right-click menu to its owner: a child of the owner, found by its type.
class PopupMenuLink : public QObject {
public:
    PopupMenuLink(QWidget& owner, QMenu& menu) : QObject(&owner), menu(&menu) {}
    QPointer<QMenu> menu;
};

// (Not findChild: without a meta-object of its own the link would match any child.)
PopupMenuLink* linkOf(const QWidget& owner) {
    for (QObject* child : owner.children())
        if (auto* link = dynamic_cast<PopupMenuLink*>(child)) return link;
    return nullptr;
}

// Items name the Enter key as the keyboard does ("Enter", "Alt+Enter"; Qt calls the main one "Return"), and
// both Enter keys press it.
QKeySequence withEnterKey(const QKeySequence& shortcut) {
    if (shortcut.count() != 1 || shortcut[0].key() != Qt::Key_Return) return shortcut;
    return QKeySequence(QKeyCombination(shortcut[0].keyboardModifiers(), Qt::Key_Enter));
}

QKeySequence pressedKey(const QKeyEvent& event) {
    const int key = event.key() == Qt::Key_Return ? Qt::Key_Enter : event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

class PopupMenuKeyFilter : public QObject {
public:
    explicit PopupMenuKeyFilter(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        // A key press travels from the focused control up to its window: look it up once, at the focused
        // control, or when the key is sent to the window itself.
        QWidget* focused = QApplication::focusWidget();
        const bool inWindow = focused && (focused == &m_window || m_window.isAncestorOf(focused));
        if (watched != &m_window && !(inWindow && watched == focused)) return false;
        QAction* item = shortcutItem(inWindow ? *focused : m_window, m_window,
                                     pressedKey(*static_cast<QKeyEvent*>(event)));
        if (!item) return false;
        item->trigger();  // the item's handlers are connected guarded
        return true;
    }

private:
    QWidget& m_window;
};

}  // namespace

void setPopupMenu(QWidget& owner, QMenu& menu) {
    delete linkOf(owner);
    new PopupMenuLink(owner, menu);
    owner.setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport.
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(&owner);
    QWidget* origin = scrollArea ? scrollArea->viewport() : &owner;
    QObject::connect(&owner, &QWidget::customContextMenuRequested, &menu,
                     [&menu, origin](const QPoint& position) { menu.popup(origin->mapToGlobal(position)); });
}

QMenu* popupMenu(const QWidget& owner) {
    const PopupMenuLink* link = linkOf(owner);
    return link ? link->menu.data() : nullptr;
}

QAction* addMenuItem(QMenu& menu, const QString& name, const QString& caption, const QKeySequence& shortcut) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    item->setShortcut(withEnterKey(shortcut));
    // Shown only: the key routing finds it. In Qt's own shortcut map an item of a context menu never matches.
    item->setShortcutContext(Qt::WidgetShortcut);
    return item;
}

QAction* addMenuSeparator(QMenu& menu, const QString& name) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(name);
    return separator;
}

QAction* shortcutItem(const QWidget& focused, const QWidget& window, const QKeySequence& pressed) {
    const QKeySequence key = withEnterKey(pressed);
    for (const QWidget* control = &focused; control; control = control->parentWidget()) {
        if (const QMenu* menu = popupMenu(*control))
            for (QAction* item : menu->actions())
                if (item->isEnabled() && !item->isSeparator() && item->shortcut() == key) return item;
        if (control == &window) break;
    }
    return nullptr;
}

void installPopupMenuKeys(QWidget& window) {
    qApp->installEventFilter(new PopupMenuKeyFilter(window));
}

}  // namespace forms
