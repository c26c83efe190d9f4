#include "CommitControl.h"

#include "DataDateEdit.h"
#include "DataEdit.h"
#include "DataMemo.h"

namespace ui {

void commitDataControl(QWidget* control) {
    if (auto* edit = qobject_cast<DataEdit*>(control)) return edit->commit();
    if (auto* dateEdit = qobject_cast<DataDateEdit*>(control)) return dateEdit->commit();
    if (auto* memo = qobject_cast<DataMemo*>(control)) return memo->commit();
}

}  // namespace ui
