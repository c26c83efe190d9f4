/*
 * Uses qobject_cast to dispatch to the data-aware control types. commitDataControl asks an edit,
 * date edit or memo to write its input, and hasUncommittedInput reads their modified flags. A null
 * or unknown widget falls through both: nothing is written and false is returned.
 */
#include "CommitControl.h"

#include "CellEdit.h"
#include "DataDateEdit.h"
#include "DataEdit.h"
#include "DataMemo.h"

namespace ui {

void commitDataControl(QWidget* control) {
    if (auto* edit = qobject_cast<DataEdit*>(control)) return edit->commit();
    if (auto* dateEdit = qobject_cast<DataDateEdit*>(control)) return dateEdit->commit();
    if (auto* memo = qobject_cast<DataMemo*>(control)) return memo->commit();
}

bool hasUncommittedInput(const QWidget* control) {
    if (const auto* edit = qobject_cast<const DataEdit*>(control)) return edit->isModified();
    if (const auto* dateEdit = qobject_cast<const DataDateEdit*>(control)) return dateEdit->isModified();
    // A memo keeps its modified flag on its text document, not on the widget.
    if (const auto* memo = qobject_cast<const DataMemo*>(control)) return memo->document()->isModified();
    // A grid's cell editor counts as uncommitted input here, though commitDataControl leaves it
    // alone.
    if (const auto* cell = qobject_cast<const CellEdit*>(control)) return cell->isModified();
    return false;
}

}  // namespace ui
