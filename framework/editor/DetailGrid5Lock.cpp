/*
 * Locks and unlocks the record editor's commands. lock walks every descendant of the window and
 * classifies each by its exact class. The first time a component is met while the lock is held,
 * lock records that component's own state; it then disables it, or makes it read-only if it is a
 * grid. unlock writes each recorded state back to the components still alive, then empties the
 * list. Because isSaved searches the list linearly, a component is recorded at most once per held
 * lock, however often lock runs.
 */
#include "DetailGrid5Lock.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <optional>

#include "platform/ui/data/DataGrid.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

using SavedClass = TSavedObjects::SavedClass;

// An action counts as a menu item as soon as one of its associated objects is a QMenu; an action
// placed only on widgets that are not menus is left alone.
bool isMenuItem(const QAction& action) {
    const QList<QObject*> holders = action.associatedObjects();
    return std::any_of(holders.begin(), holders.end(),
                       [](QObject* holder) { return qobject_cast<QMenu*>(holder); });
}

std::optional<SavedClass> lockableClass(QObject& component) {
    const QMetaObject* kind = component.metaObject();
    if (kind == &ui::SpeedButton::staticMetaObject) return SavedClass::SpeedButton;
    if (kind == &ui::DataGrid::staticMetaObject) return SavedClass::DataGrid;
    // A menu's own action (the one that would open it from a menu bar) is no item.
    if (kind == &QAction::staticMetaObject && isMenuItem(static_cast<QAction&>(component)))
        return SavedClass::MenuItem;
    return std::nullopt;
}

// The component's own enabled flag, whatever its parents' state.
bool ownEnabled(const QObject& component) {
    // WA_ForceDisabled is set only by the widget's own setEnabled(false), while isEnabled() also
    // turns false under a disabled parent; saving isEnabled() would let unlock pin a parent's
    // disabled state on the child.
    if (const auto* widget = qobject_cast<const QWidget*>(&component))
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    // Anything that is not a widget is taken as a QAction here, as lockableClass admits no other
    // non-widget kind.
    return static_cast<const QAction&>(component).isEnabled();
}

void setEnabled(QObject& component, bool enabled) {
    if (auto* widget = qobject_cast<QWidget*>(&component))
        widget->setEnabled(enabled);
    else
        static_cast<QAction&>(component).setEnabled(enabled);
}

}  // namespace

bool TSavedObjects::isSaved(const QObject& component) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const TSavedObject& entry) { return entry.SavedObject == &component; });
}

void TSavedObjects::lock(QObject& window, const QStringList& spared) {
    // Only a fresh lock drops the entries; while the lock is held they stay, so the states from
    // before the first lock survive a second lock.
    if (!m_held) m_entries.clear();
    for (QObject* component : window.findChildren<QObject*>()) {
        const std::optional<SavedClass> kind = lockableClass(*component);
        if (!kind || spared.contains(component->objectName())) continue;
        if (*kind == SavedClass::DataGrid) {
            auto* grid = static_cast<ui::DataGrid*>(component);
            // Grids keep their read-only flag in ReadOnly; their Enabled field stays false and
            // unlock never reads it.
            if (!isSaved(*grid)) m_entries.push_back({grid, *kind, false, grid->isReadOnly()});
            grid->setReadOnly(true);
        } else {
            if (!isSaved(*component)) m_entries.push_back({component, *kind, ownEnabled(*component), false});
            setEnabled(*component, false);
        }
    }
    m_held = true;
}

void TSavedObjects::unlock() {
    for (const TSavedObject& entry : m_entries) {
        // A QPointer turns null when its object is destroyed, so a deleted component is skipped
        // instead of dereferenced.
        if (!entry.SavedObject) continue;  // the window dropped that component meanwhile
        if (entry.Class == SavedClass::DataGrid)
            static_cast<ui::DataGrid*>(entry.SavedObject.data())->setReadOnly(entry.ReadOnly);
        else
            setEnabled(*entry.SavedObject, entry.Enabled);
    }
    // Clearing the list together with m_held makes the next lock start from the components'
    // current states.
    m_entries.clear();
    m_held = false;
}
