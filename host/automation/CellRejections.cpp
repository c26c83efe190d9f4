/*
 * Connects a model's valueRejected signal, looked up by signature at run time, to the slot that
 * records the rejected text. A model without that signal is left unconnected, so heard() stays
 * false.
 */
#include "CellRejections.h"

#include <QAbstractItemModel>
#include <QMetaMethod>

namespace automation {

CellRejections::CellRejections(QAbstractItemModel& model) {
    const QMetaObject& models = *model.metaObject();
    const int signal = models.indexOfSignal("valueRejected(ui::GridColumn*,QString)");
    const int slot = metaObject()->indexOfSlot("valueRejected(ui::GridColumn*,QString)");
    if (signal >= 0) connect(&model, models.method(signal), this, metaObject()->method(slot));
}

void CellRejections::valueRejected(ui::GridColumn*, const QString& text) {
    m_heard = true;
    m_text = text;
}

}  // namespace automation
