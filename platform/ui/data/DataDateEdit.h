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
class DataDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DataDateEdit(QWidget* parent = nullptr);

    void bind(db::DataSource* source, const QString& fieldName) { m_link.bind(source, fieldName); }
    db::DataSource* dataSource() const { return m_link.dataSource(); }
    const QString& fieldName() const { return m_link.fieldName(); }

    // The date typed; null when the entry is empty or holds no valid date.
    QDate date() const;
    void setDate(const QDate& date);

    const ExitHandler& onExit() const { return m_exit.handler(); }
    void setOnExit(ExitHandler handler) { m_exit.setHandler(std::move(handler)); }

    // Checks the typed text and, when bound, writes it into the field (the focus leaving does the same).
    void commit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isBlank() const;
    void showField();
    void showCalendar();

    FieldLink m_link;
    ControlExit m_exit;
};

}  // namespace ui
