#pragma once

class QWidget;

namespace ui {

// Writes what the user typed into a data-aware edit, date edit or memo into its field now; other widgets (and
// the check boxes and combos, which write at once) are left alone. Unlike the focus leaving the control,
// which reports a failure itself, this throws it, so that a save can stop on a value the field cannot take:
//   ui::commitDataControl(QApplication::focusWidget());  // then take the focus away
void commitDataControl(QWidget* control);

// Whether a data-aware edit, date edit, memo or a grid's cell editor holds typed text not yet written into
// its field. Typing alone does not put the query into edit state, so a window that asks about unsaved changes
// asks this too.
bool hasUncommittedInput(const QWidget* control);

}  // namespace ui
