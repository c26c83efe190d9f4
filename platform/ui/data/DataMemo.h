#pragma once

#include <QPlainTextEdit>

#include "ControlExit.h"
#include "FieldLink.h"

namespace ui {

// A multi-line text of one field: shows the current record's text and writes what the user changed when the
// focus leaves it (an emptied memo writes null).
class DataMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DataMemo(QWidget* parent = nullptr);

    void bind(db::DataSource* source, const QString& fieldName) { m_link.bind(source, fieldName); }
    db::DataSource* dataSource() const { return m_link.dataSource(); }
    const QString& fieldName() const { return m_link.fieldName(); }

    const ExitHandler& onExit() const { return m_exit.handler(); }
    void setOnExit(ExitHandler handler) { m_exit.setHandler(std::move(handler)); }

    // Writes the text into the field now, when the user changed it (the focus leaving does the same).
    void commit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    FieldLink m_link;
    ControlExit m_exit;
};

}  // namespace ui
