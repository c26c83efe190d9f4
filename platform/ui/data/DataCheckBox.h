#pragma once

#include <QCheckBox>

#include "ControlExit.h"
#include "FieldLink.h"

namespace ui {

// A check box bound to a field: checked when the field's text is one of the checked values (several may be
// given, separated by ";", compared without regard to case), else unchecked. A click writes the first checked
// or unchecked value into the field at once.
class DataCheckBox : public QCheckBox, public FieldBinding, public ExitHandling {
    Q_OBJECT
public:
    explicit DataCheckBox(QWidget* parent = nullptr);

    const QString& valueChecked() const { return m_valueChecked; }
    void setValueChecked(const QString& values);
    const QString& valueUnchecked() const { return m_valueUnchecked; }
    void setValueUnchecked(const QString& values);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

protected:
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();

    QString m_valueChecked = QStringLiteral("True");
    QString m_valueUnchecked = QStringLiteral("False");
    bool m_readOnly = false;
};

}  // namespace ui
