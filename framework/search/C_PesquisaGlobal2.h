#pragma once

#include "NumberedSearchDialog.h"

class QWidget;

// The search dialog of the same design as TF_PesquisaGlobal5, with the search button in the search panel,
// "Contendo" first among the operators, no initial order, the row identifier shown like any column, and no
// acceptance by itself: the user always accepts the row.
//
//   const QVariant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);  // 1 = "Contendo"
class TF_PesquisaGlobal2 : public forms::NumberedSearchDialog {
    Q_OBJECT
public:
    TF_PesquisaGlobal2();

    QWidget* ToolBar1;
    QWidget* ToolButton1;
    ui::SpeedButton* B_Pesquisa;

    // As TF_PesquisaGlobal5::Open without the order field; `DefaultOperator` counts "Contendo" 1,
    // "Iniciado" 2, "Finalizado" 3, "=" 4, ...
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    virtual void B_PesquisaClick();

protected:
    void FormShow() override;
};

// The single instance, from load to unload (see SearchDialogs.h).
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
