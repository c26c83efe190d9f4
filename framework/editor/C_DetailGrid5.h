#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "DetailGrid5Lock.h"
#include "platform/db/Query.h"
#include "platform/ui/app/ModalResult.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace ui {
class GridColumn;
class LanguageDispatcher;
class SpeedButton;
class ToolbarStrip;
class TranslationTable;
}  // namespace ui

// The framework's modal editor of one row of a list screen's main query. It owns no data: each entry point
// takes the list's query, keeps it in MainTable and inserts, edits or deletes that query's current row; the
// descendant's data controls are bound to the list's DS_MainTable. Saving posts the row into the query's
// cached updates, applies them through the list's update statements and commits, all in one transaction,
// with OnCommit for the descendant's own work in it. Inside a transaction the caller began, the save is a
// savepoint in it instead: the caller commits or rolls back, and a failed save leaves its earlier work.
//
// A descendant screen (made like every framework window with forms::CreateForm, FormLifecycle.h):
//   class TF_Placa : public TF_DetailGrid5 {
//   public:
//       explicit TF_Placa(db::DataSource& DS_MainTable) {
//           edtPlaca = new ui::DataEdit(clientArea());       // controls go below the toolbar
//           edtPlaca->bind(&DS_MainTable, "PLACA");
//           FirstTabField = edtPlaca;                          // focused whenever the window is shown
//           OnCommit = [](bool deleting) { ... };              // more work inside the transaction
//           forms::setPopupMenu(*grdLinhas, *PopupMenu2);      // an inner grid's menu (PopupMenuKeys.h)
//       }
//       void FormShow() override {                             // replaced handlers call the base first
//           TF_DetailGrid5::FormShow();
//           ... reload the lines of the current row ...
//       }
//   };
// A list screen creates it once, calls an entry point with its MainTable and re-queries after it returns:
//   detalhe = forms::CreateForm<TF_Placa>(DS_MainTable); // in FormCreate; a FormPtr member releases it
//   detalhe->AlteraRegistro(MainTable);                   // in B_AlteraClick; NovoRegistro, ConsultaRegistro
//   ui::ModalResult resposta = ui::ModalResult::None;     //   alike
//   detalhe->ExcluiRegistro(MainTable, true, resposta);   // asks, then deletes on Yes
//
// The user's restrictions (NO_Insert, NO_Update, NO_Delete) are read by every entry point and enforced where
// data changes: Novo, Grava and ExcluiRegistro refuse what the user may not do with a warning and end the
// user's action silently (ui::SilentAbort). Under NO_Update AlteraRegistro shows the row read-only: every
// command but B_Sair and Sair1 is disabled until the next NovoRegistro (see TSavedObjects).
class TF_DetailGrid5 : public QDialog {
    Q_OBJECT
public:
    enum class CloseAction { Hide, None };

    // Without a dispatcher the texts follow the library data module's one.
    explicit TF_DetailGrid5(QWidget* parent = nullptr, ui::LanguageDispatcher* dispatcher = nullptr);

    // Entry points of the list screen; each returns when the window has closed again.
    void NovoRegistro(db::Query& MTable);      // a new row
    void AlteraRegistro(db::Query& MTable);    // the current row; read-only under NO_Update
    void ConsultaRegistro(db::Query& MTable);  // the current row, without the save commands
    // Deletes the current row without showing the window, when the answer is Yes: asked with "Deseja excluir
    // registro?" when Pergunta is true (the answer goes into Retorno), else the caller's own answer in
    // Retorno.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult& Retorno);

    // Building blocks for descendants.
    void Novo();    // inserts a row into MainTable
    void Altera();  // puts MainTable's current row into edit state
    // Posts, applies and commits MainTable's changes and runs OnCommit(false), in one transaction (a
    // savepoint in the caller's, when it began one). On failure nothing of the save stays, the row is in edit
    // state again with the user's input, and the error goes on.
    void Grava();
    void Cancela();  // discards every cached change of MainTable
    // Writes what the user typed in the focused control into its field and runs that control's exit handler
    // once; the focus comes back to the control. An error of writing or of the handler goes on.
    void ExecutaOnExit();
    // Orders the query of the column's plain data grid by the column.
    void CliqueTitulo(ui::GridColumn& Column);

    // Where a descendant puts its controls: the window below the toolbar strip.
    QWidget* clientArea() const { return m_clientArea; }

    // Event handlers. A descendant overrides one and calls the base first.
    // FormCreate and FormDestroy run when the window is made with CreateForm and released by its FormPtr.
    virtual void FormCreate();
    virtual void FormDestroy();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(CloseAction& Action);
    virtual bool FormKeyPress(QKeyEvent& Key);  // true: the key is swallowed
    virtual void B_NovoClick();                 // save and new
    virtual void B_GravaClick();                // save and close
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();

    QPointer<db::Query> MainTable;
    ui::ModalResult ButtonResult = ui::ModalResult::None;  // for descendants; the base leaves it alone
    QPointer<QWidget> FirstTabField;
    // Inside the save or delete transaction, before the commit.
    std::function<void(bool deleting)> OnCommit = [](bool) {};
    std::function<void()> OnCancel = [] {};  // for descendants; the base never calls it
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    ui::ToolbarStrip* Panel_ToolBar;
    QWidget* Template_Separator1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    QWidget* Template_Separator2;
    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    ui::TranslationTable* siLang_F_DetailGrid5;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void createToolbar();
    void createMenus();
    void readPermissions();
    void takeBackShowHandler();
    void showModally();
    [[noreturn]] void refuse(const char* stringId);
    void checkMaySave();
    bool hasUnsavedChanges() const;
    void saveInTransaction(const std::function<void()>& change, bool deleting,
                           const std::function<void()>& recover);

    QWidget* m_clientArea;
    std::function<void()> m_onShow;  // the window's show handler; parked in SavedObjects under the lock
    TSavedObjects SavedObjects;
    bool SaveObjectsNow = false;  // lock the commands when the window is shown or activated next
    bool m_rowIsNew = false;      // the row being edited began in this editor (an insert, not an update)
};
