#pragma once

#include <QDialog>
#include <QWidget>

#include "ModalResult.h"

namespace ui {

// Ends a modal window with `result` (what setting the window's modal result did in the original platform).
inline void closeModal(QDialog& window, ModalResult result) {
    window.done(toInt(result));
}

// Frees a window once the handlers now running have returned: hides it now, deletes it from the event loop.
// A window is never deleted inside one of its own handlers.
inline void releaseWindow(QWidget* window) {
    if (!window) return;
    window->hide();
    window->deleteLater();
}

}  // namespace ui
