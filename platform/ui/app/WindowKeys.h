#pragma once

#include <functional>

class QDialog;
class QKeyEvent;
class QWidget;

namespace ui {

// What Esc does in a dialog. Qt's QDialog closes on Esc by itself; the library's windows do not, unless they
// say so (a shortcut on Esc, like a "Sair" menu item, always comes first either way).
enum class EscapeKey { Ignored, ClosesWithCancel };

// Makes a dialog route Enter and Esc as the library's windows do: no push button is auto-default or default,
// so Enter never presses a button the screen did not mean (screens route Enter themselves, see
// installKeyPreview), and Esc does what `escape` says. Call it once the window's buttons exist.
void prepareDialogKeys(QDialog& dialog, EscapeKey escape = EscapeKey::Ignored);

// Key preview: `handler` sees every key press meant for a control of `window` before the control does, and
// returns true to swallow the key. It runs guarded (an exception is reported and the key swallowed).
//   ui::installKeyPreview(*this, [this](QKeyEvent& key) { return FormKeyPress(key); });
void installKeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler);

}  // namespace ui
