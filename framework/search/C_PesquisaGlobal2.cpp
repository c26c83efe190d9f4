/*
 * Implements the search dialog that places its own search button at the end of the shared search
 * row. Open builds the statement from SQL alone, without an order field, and passes it to the
 * shared openSearch. A search click runs the shared word search. Showing the dialog focuses the
 * word box only when the search panel has not been hidden.
 */
#include "C_PesquisaGlobal2.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "SearchPredicate.h"
#include "SearchStatement.h"
#include "framework/forms/PopupMenuKeys.h"
#include "platform/ui/widgets/ToolbarStrip.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2()
    : forms::NumberedSearchDialog(QStringLiteral("F_PesquisaGlobal2"), QSize(705, 440),
                                  QStringLiteral("&Pesquisar"), QStringLiteral("&Localizar"),
                                  forms::search::searchOperators(u"Contendo")) {
    ToolBar1 = Panel_ToolBar->toolBar();
    ToolButton1 = Panel_ToolBar->addSeparator(QStringLiteral("ToolButton1"), 8);
    B_Pesquisa = new ui::SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), {},
                                     ui::Glyph::Find, Panel1);
    B_Pesquisa->setHandler([this] { B_PesquisaClick(); });
    // searchRow() is the base class's row of word box and combos, so the button follows the
    // operator combo.
    searchRow().addWidget(B_Pesquisa);
    setSearchButton(*B_Pesquisa);

    forms::setPopupMenu(*Panel1, *PopupMenu2);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    return openSearch(forms::search::searchStatement(SQL), ResultField, DefaultField, DefaultOperator, Style);
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    searchByWord();
}

void TF_PesquisaGlobal2::FormShow() {
    // isHidden is used because it reports only an explicit hide, such as openSearch's
    // setVisible(false). isVisible would also depend on the window having been shown already.
    if (!Panel1->isHidden()) Word_Search->setFocus();
}
