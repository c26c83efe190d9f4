/*
 * Builds the sizeable single window on the empty base: a toolbar exit button, a right-click menu
 * whose Esc item presses that button, and two key hooks for Enter navigation and menu shortcuts.
 * Each show the program asks for calls the virtual FormShow, so a descendant's override runs every
 * time the window appears.
 */
#include "C_Form5.h"

#include <QShowEvent>

#include "EnterNavigation.h"
#include "PopupMenuKeys.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/WindowKeys.h"

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeable(true);

    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                      QStringLiteral("Fechar a tela"), ui::Glyph::Exit);
    // Routed through the virtual B_SairClick, so an override in a descendant replaces the plain
    // close.
    B_Sair->setHandler([this] { B_SairClick(); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = forms::addMenuItem(*PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                               QKeySequence(Qt::Key_Escape));
    ui::bindToButton(*Sair1, *B_Sair);
    forms::setPopupMenu(*this, *PopupMenu3);

    ui::prepareDialogKeys(*this);
    ui::installKeyPreview(*this, [this](QKeyEvent& key) { return FormKeyPress(key); });
    // Installed last, so it sees a key first: shortcuts come before Enter navigation.
    forms::installPopupMenuKeys(*this);
}

void TF_Single_Form5::FormCreate() {
    ui::desktop().processPendingMessages();
}

void TF_Single_Form5::FormShow() {}

bool TF_Single_Form5::FormKeyPress(QKeyEvent& Key) {
    // Enter inside a memo stays a line break; elsewhere it moves focus as NavegaComEnter decides.
    return forms::NavegaComEnter(*this, Key, forms::MemoEnter::InsertsLineBreak);
}

void TF_Single_Form5::FormDestroy() {}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window, and
    // skip FormShow.
    if (!event->spontaneous()) ui::guarded([this] { FormShow(); });
}
