#pragma once

#include <QDate>
#include <QLineEdit>

#include "ControlExit.h"
#include "FieldLink.h"

namespace ui {

// A date entry with the "dd/mm/yyyy" mask and a calendar to pick from. Day and month may be typed with one
// digit ("1/2/2026"). Bound to a field, it shows the current record's date and writes the typed date when the
// focus leaves it (an emptied entry writes null); unbound, date() reads what is typed. A text that is no date
// is refused with an error and the focus stays.
class DataDateEdit : public QLineEdit, public FieldBinding, public ExitHandling {
    Q_OBJECT
public:
    explicit DataDateEdit(QWidget* parent = nullptr);

    // The date typed; null when the entry is empty or holds no valid date.
    QDate date() const;
    void setDate(const QDate& date);

    // Checks the typed text and, when bound, writes it into the field (the focus leaving does the same).
    void commit();

    // Wide enough for a whole date beside the calendar button.
    QSize sizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isBlank() const;
    void showField();
    void showCalendar();
};

}  // namespace ui
