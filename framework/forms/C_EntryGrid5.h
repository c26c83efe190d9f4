#pragma once

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QStringList>

#include "PermissionFlags.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/i18n/TranslationTable.h"
#include "platform/ui/widgets/ToolbarStrip.h"

class QKeyEvent;
class QShowEvent;

namespace ui {
class DataGrid;
class GridBandedTableView;
class GridColumn;
class GridTableView;
class GridView;
}  // namespace ui

// The list screen: the screen's main query MainTable shown in a grid the descendant supplies, and the
// standard commands New, Edit, Delete, Find, Filter, Print and Exit on the toolbar, in the right-click menu
// and on shortcut keys. It reads the user's restriction flags from the database when shown, keeps the buttons
// in step with the data and orders the query by a clicked column title.
//
// A descendant (made with forms::CreateForm, FormLifecycle.h):
//  1. gives MainTable its statement (with the WHERE and ORDER BY marker lines, QueryMarkers.h, to be filtered
//     and ordered) and parameters, and UPD_MainTable its insert, modify and delete statements;
//  2. puts its grid, bound to DS_MainTable, into clientArea() and stores it in Grid, cxGridTV or
//  cxGridBandTV;
//  3. gives B_Novo a handler (B_Novo->setHandler) or hides it;
//  4. overrides any handler below, calling the base first: FormShow sets its parameters and reopens
//  MainTable,
//     B_LocalizaClick the same, B_AlteraClick opens its record editor on MainTable;
//  5. may hide toolbar buttons: a menu item still clicks its button, running whatever handler the button has;
//  6. connects its grid's headerClicked to CliqueTitulo (plain grid) or CliqueTituloCxGrid (table views).
class TF_EntryGrid5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    QWidget* Template_Panel1;
    ui::ToolbarStrip* Panel_ToolBar;
    ui::SpeedButton* B_Novo;  // no handler in the base
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Pesquisa_Principal;  // hidden, no handler in the base
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::SpeedButton* B_Sair;

    // The right-click menu; each item clicks its button (Insert, Alt+Enter, Ctrl+Delete, Ctrl+F, Ctrl+P,
    // Alt+F4). Novo1 and Exclui1 click nothing while the user may not insert or delete.
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    db::UpdateSql UPD_MainTable;  // empty in the base
    db::Query MainTable;          // on "Data_Base", cached updates through UPD_MainTable
    db::DataSource DS_MainTable;

    // The criteria of the filter accepted last on this screen, kept from show to close.
    db::UpdateSql Upd_Criterio;
    db::Query Q_Criterio_Filtro2;

    // Captions of the commands in three languages and the numbered string IDS_0 (the title of a printed
    // listing); a descendant adds its own rows.
    ui::TranslationTable* siLang_F_EntryGrid5;

    // What the print command prints: the first of these that is set.
    ui::DataGrid* Grid = nullptr;
    ui::GridTableView* cxGridTV = nullptr;
    ui::GridBandedTableView* cxGridBandTV = nullptr;

    // For descendants; the base never uses them.
    QObject* Report = nullptr;
    QStringList ReportFields;
    QString Log_Nubra;

    // Handlers a descendant may replace (calling the base first).
    virtual void FormCreate();
    // Opens the criteria table empty, lets waiting window messages be handled, reads the restriction flags,
    // opens MainTable and sets the buttons. A failing flag query leaves MainTable closed.
    virtual void FormShow();
    // Drops the remembered filter criteria.
    virtual void FormClose();
    // Closes MainTable.
    virtual void FormDestroy();
    // Key preview (only while keyPreview() is on): Enter navigation, memos included. True swallows the key.
    virtual bool FormKeyPress(QKeyEvent& Key);
    // Takes the focus off the focused control, which writes what was typed into its field.
    virtual void B_LocalizaClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    // Closes the window.
    virtual void B_SairClick();
    virtual void MainTableAfterOpen(db::Query& DataSet);
    virtual void MainTableAfterPost(db::Query& DataSet);
    virtual void MainTableAfterDelete(db::Query& DataSet);

    // The enabled state of the commands from the restriction flags and the data: B_Novo by NO_Insert (also
    // hidden); B_Altera, B_Exclui (and NO_Delete) and B_Print by whether MainTable has rows, each only while
    // visible, except that NO_Delete disables B_Exclui also hidden; the four menu items follow their buttons.
    // Find, Filter and Exit are never touched.
    virtual void Ativa_Desativa_Botoes();

    // A plain grid's title click: orders the grid's query by the column, ascending.
    void CliqueTitulo(ui::GridColumn& Column);
    // A grid view's title click: orders the view's query by the column, toggling between ascending and
    // descending.
    void CliqueTituloCxGrid(ui::GridView& pGrid, ui::GridColumn& Column);

    // The area under the toolbar; give it a layout and the grid.
    QWidget* clientArea() const { return m_clientArea; }
    // Key preview is off in the base: FormKeyPress sees keys only after a descendant turns it on.
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // The restriction flags read by the last FormShow.
    const forms::PermissionFlags& permissionFlags() const { return m_flags; }

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing the window ends here: FormClose runs first.
    void done(int result) override;

private:
    void buildToolbar();
    void buildPopupMenu();
    void buildTranslations();

    QWidget* m_clientArea;
    forms::PermissionFlags m_flags;
    bool m_keyPreview = false;
};
