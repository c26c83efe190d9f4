#pragma once

#include <QVariantList>

#include "SearchDialog.h"

class QLabel;
class QRadioButton;
class QWidget;

// The older search dialog: the caller prepares `Query` itself. With the word search offered (WordSearch),
// the statement holds a text parameter named WordSearch that the dialog fills with the typed word in capitals
// (a–z only) and trimmed, between LIKE wildcards by the chosen mode; the word reaches the database only as
// that parameter. Open returns column ResultField of the accepted row and keeps every column of that row for
// GetResults. A title click orders the rows by that column, alternating ascending and descending.
//
//   F_PesquisaGlobal->Query->setSql("SELECT CODIGO_MATERIAL, NOME FROM NUBRA_MAT.MATERIAL "
//                                    "WHERE NOME LIKE :WordSearch");
//   F_PesquisaGlobal->ResultField = 1;
//   F_PesquisaGlobal->WordSearch = true;
//   const QVariant codigo = F_PesquisaGlobal->Open();
//   const QVariant nome = F_PesquisaGlobal->GetResults(2);
class TF_PesquisaGlobal : public forms::SearchDialog {
    Q_OBJECT
public:
    TF_PesquisaGlobal();

    QWidget* ToolBar1;
    QWidget* ToolButton1;
    ui::SpeedButton* B_Pesquisa;
    QLabel* Label1;
    QRadioButton* RadioButton1;  // "Conteúdo"
    QRadioButton* RadioButton2;  // "Iniciado por"
    QRadioButton* RadioButton3;  // "Finalizado por"
    QAction* Pesquisar2;

    int ResultField = 0;      // 1-based column that Open returns
    bool WordSearch = false;  // offer the search panel

    // Shows the rows of Query; the value of column ResultField of the accepted row, or null when cancelled
    // (GetResults then keeps the last accepted row). Errors of the statement reach the caller.
    QVariant Open();
    // Column `index` (1-based) of the row accepted by the last Open that was not cancelled; null for a column
    // the row did not have.
    QVariant GetResults(int index) const;

    virtual void B_PesquisaClick();
    // Clicks B_Pesquisa, then focuses the grid.
    void Pesquisar2Click();
    void DBGrid1TitleClick(ui::GridColumn& Column) override;

protected:
    void FormShow() override;

private:
    // The parameter WordSearch from the typed word and the chosen mode.
    void setWordSearchParameter();

    QVariantList Results;
};

// Orders the query of `Grid` by the clicked column, alternating ascending and descending (see
// forms::search::alternatingTitleOrder), with the SQL-wait cursor meanwhile. The statement's parameters keep
// their values. When the new statement fails, "Erro no filtro!" is shown, the old statement is put back and
// opened, and the command ends silently. A grid without a query is left alone.
void OrdenaPorTitulo(ui::DataGrid& Grid, const ui::GridColumn& Column);

// The single instance, from load to unload (see SearchDialogs.h).
extern TF_PesquisaGlobal* F_PesquisaGlobal;
