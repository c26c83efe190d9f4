#pragma once

#include <QDialog>

#include "platform/ui/widgets/ToolbarStrip.h"

class QShowEvent;

// The empty base window: the white toolbar strip with a 1-px spacer and, under it, the client area where a
// descendant puts its controls. Fixed single border (a descendant may make it sizeable), centred on the
// screen, captioned "<Inserir um Título>" until the descendant names it. No behaviour of its own.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    ui::ToolbarStrip* Panel_ToolBar;
    QWidget* Panel_Separator_1;

    // The area under the toolbar strip; give it a layout and the window's controls.
    QWidget* clientArea() const { return m_clientArea; }

protected:
    // A sizeable border instead of the fixed single one.
    void setSizeable(bool sizeable) { m_sizeable = sizeable; }
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_clientArea;
    bool m_sizeable = false;
};
