#pragma once

#include <QAction>
#include <QMenu>

#include "C_Global_Form5.h"

class QKeyEvent;

// A simple sizeable window on the empty base: an exit button (also on Esc, through its menu item) and Enter
// moving to the next field (a memo keeps its Enter). Made with CreateForm (FormLifecycle.h).
//
// A descendant replaces a handler by overriding it and calling the base first:
//   void FormShow() override { TF_Single_Form5::FormShow(); carregaDados(); }
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;  // Esc; clicks B_Sair, whatever handler it has

    // Lets the application handle the window messages waiting (the window paints before the descendant's
    // work begins).
    virtual void FormCreate();
    // Runs every time the window is shown; nothing in the base.
    virtual void FormShow();
    // Key preview: Enter navigation. Returns true when the key is swallowed.
    virtual bool FormKeyPress(QKeyEvent& Key);
    virtual void FormDestroy();
    virtual void B_SairClick();

protected:
    void showEvent(QShowEvent* event) override;
};
