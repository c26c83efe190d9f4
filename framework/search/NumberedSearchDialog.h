#pragma once

#include <QStringList>

#include "SearchDialog.h"

class QComboBox;
class QHBoxLayout;
class QRadioButton;

// The style argument of the numbered search dialogs' Open: the grid only, or the grid with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

namespace forms {

// What TF_PesquisaGlobal5 and TF_PesquisaGlobal2 share. Open wraps the caller's statement (see
// SearchStatement.h) and offers its columns in ComboBox1; a word search puts the condition built from the
// field, the operator of ComboBox2, the case mode and the word after the WHERE marker; a title click orders
// the rows by that column, always ascending, keeping the search condition. The word and the case mode stay
// from one search to the next; Open resets the statement, the field list and the operator.
class NumberedSearchDialog : public SearchDialog {
    Q_OBJECT
public:
    QComboBox* ComboBox1;  // the statement's columns
    QComboBox* ComboBox2;  // the operators
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QAction* Localizar1;

    // The comparison part of a search condition, ending with a blank (see search::predicado).
    QString Predicado(const QString& operador, const QString& valor) const;

    void DBGrid1TitleClick(ui::GridColumn& Column) override;
    // Clicks the search button, then focuses the grid.
    void Localizar1Click();

protected:
    // Localizar1, the Enter item of PopupMenu2, is captioned `localizarCaption`; the variant gives PopupMenu2
    // to its owner.
    NumberedSearchDialog(const QString& name, QSize clientSize, const QString& searchItemCaption,
                         const QString& localizarCaption, const QStringList& operators);

    // The steps of Open around the window: closes Query, gives it `statement` and opens it (an error goes to
    // the caller, the window is not shown); in word-search style shows the search button and Panel1, enables
    // Pesquisar1, fills ComboBox1 and selects operator `DefaultOperator` (1-based) of ComboBox2, else hides
    // them and disables Pesquisar1; shows the window; returns column `ResultField` of the row accepted, null
    // when cancelled. Query is closed again in every case.
    QVariant openSearch(const QStringList& statement, int ResultField, int DefaultField, int DefaultOperator,
                        pgStyle Style);
    // ComboBox1 lists the query's columns in order, column `DefaultField` (1-based) selected.
    virtual void fillFieldChoice(int DefaultField);
    // The word search: the statement with the new condition in place of the previous one, opened, with the
    // SQL-wait cursor meanwhile.
    void searchByWord();

    // The row of the search panel holding the word box and the two lists, for a button at its end.
    QHBoxLayout& searchRow() const { return *m_searchRow; }
    pgStyle style() const { return m_style; }

private:
    QHBoxLayout* m_searchRow;
    pgStyle m_style = pgSingle;
};

}  // namespace forms
