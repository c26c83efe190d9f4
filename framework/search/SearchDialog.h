#pragma once

#include <QDialog>
#include <QVariant>

#include "platform/ui/app/ModalResult.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;

namespace db {
class DataSource;
class Query;
}  // namespace db

namespace ui {
class DataGrid;
class GridColumn;
class SpeedButton;
class ToolbarStrip;
class TranslationTable;
}  // namespace ui

namespace forms {

// What the three search dialogs share: the white toolbar strip with "&OK" and "&Cancela", the search panel
// `Panel1` with the word box, the read-only grid of `Query` (on "Data_Base") that accepts a row on a double
// click, and the right-click menu `PopupMenu1` of the grid: search (F3), accept (Enter), cancel (Esc).
// Each variant fills the search panel, adds its search button and its second menu `PopupMenu2`, and says how
// a title click orders the rows. The grid shows the fields of whatever statement the query has.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    ui::ToolbarStrip* Panel_ToolBar;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    QFrame* Panel1;
    QLineEdit* Word_Search;
    ui::DataGrid* DBGrid1;
    db::Query* Query;
    db::DataSource* DataSource1;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;

    // Accept: the dialog closes with OK. Cancel: it closes with Cancel.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // Clicks B_OK.
    virtual void DBGrid1DblClick();
    virtual void DBGrid1TitleClick(ui::GridColumn& Column) = 0;

protected:
    // `name` is the instance's name (F_PesquisaGlobal5), `clientSize` the window's inside,
    // `searchItemCaption` the caption of Pesquisar1.
    SearchDialog(const QString& name, QSize clientSize, const QString& searchItemCaption);

    // Runs before the window shows (focus, and what the plain variant opens).
    virtual void FormShow() = 0;
    // After every open of Query: the grid takes the query's fields when they changed.
    virtual void QueryAfterOpen();

    // The variant's search button; Pesquisar1 clicks it, whatever its state.
    void setSearchButton(ui::SpeedButton& button);
    ui::SpeedButton& searchButton() const { return *m_searchButton; }
    // What the Enter item of PopupMenu2 does: clicks the search button, then focuses the grid. A search that
    // ends with a silent abort leaves the focus where it was.
    void searchThenFocusGrid();

    // FormShow, then the window modally; how it was closed.
    ui::ModalResult showSearch();
    // The value of column `resultField` (1-based) of the current row; null on an empty result.
    QVariant currentValue(int resultField) const;

private:
    ui::SpeedButton* m_searchButton = nullptr;
    // Made on the first showing: the dialogs are made at load, before the data module and its dispatcher.
    ui::TranslationTable* m_siLang = nullptr;
};

}  // namespace forms
