#pragma once

#include <QLineEdit>

#include "ControlExit.h"
#include "EditMask.h"
#include "FieldLink.h"

namespace ui {

// A single-line edit of one field of a data source. It shows the current record's value and writes what the
// user typed when the focus leaves it; an emptied edit writes null. An optional edit mask ("AAA\ 0A00;1; ")
// shapes the input; a masked value typed only in part is refused with an error and the focus stays.
class DataEdit : public QLineEdit, public FieldBinding, public ExitHandling {
    Q_OBJECT
public:
    explicit DataEdit(QWidget* parent = nullptr);

    void setEditMask(const QString& mask);
    const EditMask& editMask() const { return m_mask; }
    // Typed letters a to z become upper case.
    void setUpperCase(bool upperCase) { m_upperCase = upperCase; }
    bool isUpperCase() const { return m_upperCase; }

    // Writes the typed text into the field now, when the user changed it (the focus leaving does the same).
    void commit();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();

    EditMask m_mask;
    bool m_upperCase = false;
};

}  // namespace ui
