#pragma once

#include "NumberedSearchDialog.h"

class QWidget;

// The search dialog of the code lookups. Besides what it shares with TF_PesquisaGlobal2, it orders the rows
// from the start when given an order field, hides the row-identifier column ("ROWID") from the grid and
// from the field list, keeps its search button disabled while the word is empty, and accepts by itself a
// search that finds exactly one row. A search that finds two or more rows selects the first and ends
// silently, so the focus stays in the word box.
//
//   const QVariant codigo = F_PesquisaGlobal5->Open(
//       "SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM NUBRA_MAT.MATERIAL", 1, 2, 3,
//       pgWordSearch, "");
//   if (codigo.isNull()) return;  // cancelled
class TF_PesquisaGlobal5 : public forms::NumberedSearchDialog {
    Q_OBJECT
public:
    TF_PesquisaGlobal5();

    QWidget* ToolBar2;
    QWidget* ToolButton2;
    QWidget* Panel2;
    ui::SpeedButton* B_Localiza;

    // Shows the rows of `SQL` and returns column `ResultField` (1-based) of the row the user accepts, or null
    // when the user cancels. `DefaultField` is the column first offered for the word search (1-based, among
    // the statement's columns), `DefaultOperator` the operator (1-based: "Iniciado" 1, "Finalizado" 2,
    // "Contendo" 3, "=" 4, ...), `OrderField` a column to order the rows by at first, or empty. Errors of the
    // statement reach the caller before the window shows.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    virtual void B_LocalizaClick();
    void Word_SearchChange();

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;
    void QueryAfterOpen() override;
    void fillFieldChoice(int DefaultField) override;

private:
    bool m_selectWordOnActivation = false;
};

// The single instance, from load to unload (see SearchDialogs.h).
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
