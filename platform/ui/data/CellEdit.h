#pragma once

#include <QLineEdit>

class QToolButton;

namespace ui {

// The editor of a grid cell: a line edit that may turn typed letters to upper case and may carry a button
// ("...") at its right. The button takes no focus, so pressing it leaves the editor where it is.
class CellEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CellEdit(QWidget* parent, bool withButton);

    void setUpperCase(bool upperCase) { m_upperCase = upperCase; }
    QToolButton* button() const { return m_button; }

Q_SIGNALS:
    void buttonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_button = nullptr;
    bool m_upperCase = false;
};

}  // namespace ui
