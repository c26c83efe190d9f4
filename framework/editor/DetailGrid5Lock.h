#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

// The read-only lock of the record editor. Locking disables the window's commands (and makes its plain data
// grids read-only) and remembers each component's state from before; unlocking gives every component exactly
// that state back.
//
// Lockable are the components whose class is exactly the toolbar speed button, the menu item (an action in a
// menu) or the plain data grid; subclasses of those are left alone. There is no limit on their number.
//
// Locking again while a lock is held disables everything again (a show handler may have re-enabled a button
// meanwhile) but keeps the states saved by the first lock: saving the disabled states would leave the
// commands disabled for good after the next unlock. A component that appeared since is saved then.
class TSavedObjects {
public:
    enum class SavedClass { SpeedButton, MenuItem, DataGrid };

    struct TSavedObject {
        QPointer<QObject> SavedObject;
        SavedClass Class;
        bool Enabled = false;   // buttons and menu items
        bool ReadOnly = false;  // data grids
    };

    // Entry 0: the window's show handler, parked while the lock is held.
    std::function<void()> OnShow;

    // Locks every lockable component among window's descendants, in their order, except those named in
    // `spared`.
    void lock(QObject& window, const QStringList& spared);
    // Gives every saved component still alive its state back and releases the lock. The parked show
    // handler stays in OnShow for the caller to take back.
    void unlock();

    bool isHeld() const { return m_held; }

private:
    bool isSaved(const QObject& component) const;

    bool m_held = false;
    std::vector<TSavedObject> m_entries;  // entries 1 and on
};
