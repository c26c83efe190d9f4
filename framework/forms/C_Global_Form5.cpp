/*
 * Lays out the base window as a toolbar strip over a client area. On a show the program asks for,
 * it freezes the current size unless a descendant called setSizeable(true).
 */
#include "C_Global_Form5.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/ui/look/StyleRepository.h"

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent), Panel_ToolBar(new ui::ToolbarStrip(this)), m_clientArea(new QWidget(this)) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setFont(ui::StyleRepository::formFont());
    Panel_Separator_1 = Panel_ToolBar->addSeparator(QStringLiteral("Panel_Separator_1"), 1);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    // Stretch 1 gives the client area all the extra height, while the strip keeps its own.
    layout->addWidget(m_clientArea, 1);
}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    // A fixed border: the size the window is shown with is the only one it has.
    if (!m_sizeable && !event->spontaneous()) setFixedSize(size());
    QDialog::showEvent(event);
}
