#pragma once

#include <QLineEdit>

#include "ControlExit.h"
#include "EditMask.h"
#include "FieldLink.h"

namespace ui {

// A single-line edit of one field of a data source. It shows the current record's value and writes what the
// user typed when the focus leaves it; an emptied edit writes null. An optional edit mask ("AAA\ 0A00;1; ")
// shapes the input; a masked value typed only in part is refused with an error and the focus stays.
class DataEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DataEdit(QWidget* parent = nullptr);

    void bind(db::DataSource* source, const QString& fieldName) { m_link.bind(source, fieldName); }
    db::DataSource* dataSource() const { return m_link.dataSource(); }
    const QString& fieldName() const { return m_link.fieldName(); }

    void setEditMask(const QString& mask);
    const EditMask& editMask() const { return m_mask; }
    // Typed letters a to z become upper case.
    void setUpperCase(bool upperCase) { m_upperCase = upperCase; }
    bool isUpperCase() const { return m_upperCase; }

    const ExitHandler& onExit() const { return m_exit.handler(); }
    void setOnExit(ExitHandler handler) { m_exit.setHandler(std::move(handler)); }

    // Writes the typed text into the field now, when the user changed it (the focus leaving does the same).
    void commit();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();

    FieldLink m_link;
    EditMask m_mask;
    ControlExit m_exit;
    bool m_upperCase = false;
};

}  // namespace ui
