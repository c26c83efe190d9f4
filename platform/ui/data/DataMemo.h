#pragma once

#include <QPlainTextEdit>

#include "ControlExit.h"
#include "FieldLink.h"

namespace ui {

// A multi-line text of one field: shows the current record's text and writes what the user changed when the
// focus leaves it (an emptied memo writes null).
class DataMemo : public QPlainTextEdit, public FieldBinding, public ExitHandling {
    Q_OBJECT
public:
    explicit DataMemo(QWidget* parent = nullptr);

    // Writes the text into the field now, when the user changed it (the focus leaving does the same).
    void commit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
};

}  // namespace ui
