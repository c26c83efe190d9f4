/*
 * Checks the read-only lock that TF_DetailGrid5 applies when the user's restriction row forbids
 * updates. Showing a row through AlteraRegistro must leave only the exit commands enabled and
 * every data grid read-only, and a later NovoRegistro must give each command back the state it had
 * before. commandStates snapshots every speed button, menu action and data grid by object name.
 * The fixture gives the editor a disabled extra button, a disabled menu item and an already
 * read-only grid, so a lock that simply enabled everything again would be caught. The last test
 * checks each insert, update and delete restriction where data changes: it expects a warning with
 * the refusal text and nothing stored.
 */
#include <QAction>
#include <QMenu>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "DetailGrid5Fixture.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/SilentAbort.h"

using ui::ModalResult;

namespace {

using States = std::map<std::string, std::string>;

// The state the read-only lock changes, of every speed button, menu item and plain data grid of the window.
States commandStates(const QWidget& window) {
    // Keyed by object name, so widgets that share a name end up as one entry holding the state of
    // the last one found.
    States states;
    for (const ui::SpeedButton* button : window.findChildren<ui::SpeedButton*>())
        states[button->objectName().toStdString()] = button->isEnabled() ? "enabled" : "disabled";
    for (const QMenu* menu : window.findChildren<QMenu*>())
        for (const QAction* item : menu->actions())
            states[item->objectName().toStdString()] = item->isEnabled() ? "enabled" : "disabled";
    for (const ui::DataGrid* grid : window.findChildren<ui::DataGrid*>())
        states[grid->objectName().toStdString()] = grid->isReadOnly() ? "read-only" : "editable";
    return states;
}

std::vector<std::string> unlockedCommands(const QWidget& window) {
    std::vector<std::string> unlocked;
    // The map is ordered by name, so the result is sorted: under the lock it is exactly B_Sair
    // followed by Sair1.
    for (const auto& [name, state] : commandStates(window))
        if (state == "enabled" || state == "editable") unlocked.push_back(name);
    return unlocked;
}

}  // namespace

// The editor with commands whose own states differ: a disabled extra button, a disabled menu item, a second
// grid that is read-only already.
class DetailGrid5LockTest : public DetailGrid5Test {
protected:
    DetailGrid5LockTest() {
        B_Importar = editor->Panel_ToolBar->addButton("B_Importar", "&Importar", "Importar Arquivo",
                                                      ui::Glyph::Import);
        B_Importar->setEnabled(false);
        editor->Adiciona1->setEnabled(false);
        auto* grdLinhas = new ui::DataGrid(editor->clientArea());
        grdLinhas->setObjectName("grdLinhas");
        grdLinhas->setReadOnly(true);
        editor->clientArea()->layout()->addWidget(grdLinhas);
    }

    // Shows the current row through AlteraRegistro and closes it, expecting the read-only lock.
    void showLocked() {
        whileShown([&] {
            EXPECT_EQ(unlockedCommands(*editor), (std::vector<std::string>{"B_Sair", "Sair1"}));
            activate();
            type(editor->edtDescricao, "ALTERADO");  // edits stay editable; nothing can save it
            editor->B_Sair->click();
        });
        editor->AlteraRegistro(MainTable);
        // Text was typed, yet closing asks nothing and the row is cancelled, so the stored first
        // row keeps its description.
        EXPECT_TRUE(desktop.messages().empty()) << "no question under the lock";
        EXPECT_EQ(MainTable.state(), db::DataSetState::Browse) << "the row is cancelled";
        EXPECT_EQ(storedDescription(1), "DIESEL S10");
    }

    ui::SpeedButton* B_Importar;
};

TEST_F(DetailGrid5LockTest, UnderNoUpdateTheRowIsReadOnlyUntilTheNextNewRowGivesEveryStateBack) {
    restrict(false, true, false);
    // Taken before any showing: these are the states the lock must give back.
    const States before = commandStates(*editor);
    showLocked();
    EXPECT_EQ(editor->shows, 1);
    // A second read-only showing must not take the disabled states for the ones to give back.
    showLocked();
    EXPECT_EQ(editor->shows, 2) << "the parked show handler is taken back for the next row";

    // Inserting is still allowed, so showing a new row releases the lock; the states must match
    // both during that showing and after it.
    whileShown([&] {
        EXPECT_EQ(commandStates(*editor), before);
        editor->B_Sair->click();
    });
    editor->NovoRegistro(MainTable);
    EXPECT_EQ(commandStates(*editor), before);
    EXPECT_EQ(editor->shows, 3);
}

TEST_F(DetailGrid5LockTest, ALockHeldAlreadyDisablesAgainWhatTheShowHandlerEnabled) {
    restrict(false, true, false);
    // The handler runs after TF_DetailGrid5::FormShow. Both locked showings still expect
    // B_Importar disabled, and the second one runs while the lock from the first is still held.
    editor->afterShow = [this] { B_Importar->setEnabled(true); };  // the screen's buttons for the row
    showLocked();
    showLocked();
}

TEST_F(DetailGrid5LockTest, ARowThatRefusesEditingLeavesNoLockForTheNextShowing) {
    restrict(false, true, false);
    const States before = commandStates(*editor);
    // The edit is refused before any showing, and the exception leaves AlteraRegistro.
    MainTable.events().beforeEdit = [](db::Query&) { throw std::runtime_error("Registro já processado."); };
    EXPECT_THROW(editor->AlteraRegistro(MainTable), std::runtime_error);
    MainTable.events().beforeEdit = nullptr;

    States consulting = before;
    // Consulting disables only the save and new commands; anything else found disabled here would
    // be a lock left over from the refused row.
    for (const char* command : {"B_Grava", "B_Novo", "Grava1", "Novo1"}) consulting[command] = "disabled";
    whileShown([&] {
        EXPECT_EQ(commandStates(*editor), consulting);
        editor->B_Sair->click();
    });
    editor->ConsultaRegistro(MainTable);
    whileShown([&] {
        EXPECT_EQ(commandStates(*editor), before) << "the new row can be saved";
        editor->B_Sair->click();
    });
    editor->NovoRegistro(MainTable);
}

TEST_F(DetailGrid5LockTest, MoreThan512LockableComponentsAreAllLockedAndGivenBack) {
    restrict(false, true, false);
    for (int i = 0; i < 600; ++i) {
        auto* button = new ui::SpeedButton(QStringLiteral("B_Extra%1").arg(i), editor->clientArea());
        // Every third button, 200 of the 600, starts disabled, so the states to give back are
        // mixed.
        button->setEnabled(i % 3 != 0);
    }
    const States before = commandStates(*editor);
    // The 600 extra buttons plus the editor's own commands and grids.
    ASSERT_GT(before.size(), 600);
    showLocked();
    whileShown([&] { editor->B_Sair->click(); });
    editor->NovoRegistro(MainTable);
    EXPECT_EQ(commandStates(*editor), before);
}

TEST_F(DetailGrid5LockTest, AUserWhoMayInsertButNotUpdateIsAskedBeforeLosingANewRow) {
    restrict(false, true, false);
    showLocked();
    // Queued for the close question that the changed new row will raise.
    desktop.answerMessage(ModalResult::Yes);
    whileShown([&] {
        activate();
        type(editor->edtCodigo, "005");
        type(editor->edtDescricao, "ETANOL");
        editor->B_Sair->click();
    });
    editor->NovoRegistro(MainTable);
    EXPECT_EQ(messageText(0), "Dados alterados. Deseja gravar o registro?");
    // The row takes id 100, the first key the fixture's beforePost hands out.
    EXPECT_EQ(storedDescription(100), "ETANOL");
}

TEST_F(DetailGrid5LockTest, TheRestrictionsAreEnforcedWhereDataChanges) {
    struct Case {
        const char* name;
        bool noInsert, noUpdate, noDelete;
        std::function<void()> attempt;
        const char* refusal;
    };
    const Case cases[] = {
        {"no new row", true, false, false, [this] { editor->NovoRegistro(MainTable); },
         "Usuário sem permissão para incluir registros."},
        {"save and new refused before the save", true, false, false,
         [this] {
             whileShown([this] {
                 activate();
                 type(editor->edtDescricao, "ALTERADO");
                 // Save-and-new is refused before anything is saved: the row stays in edit state
                 // and the stored text is unchanged.
                 editor->Novo1->trigger();
                 EXPECT_EQ(MainTable.state(), db::DataSetState::Edit);
                 EXPECT_EQ(storedDescription(1), "DIESEL S10");
                 desktop.answerMessage(ModalResult::No);  // the close question
                 editor->B_Sair->click();
             });
             editor->AlteraRegistro(MainTable);
         },
         "Usuário sem permissão para incluir registros."},
        {"a locked save command's handler", false, true, false,
         [this] {
             whileShown([this] {
                 activate();
                 type(editor->edtDescricao, "ALTERADO");
                 // What a hidden button's shortcut would run, disabled or not.
                 ui::guarded([this] { editor->B_Grava->performClick(); });
                 EXPECT_TRUE(editor->isVisible());
                 editor->B_Sair->click();
             });
             editor->AlteraRegistro(MainTable);
         },
         "Usuário sem permissão para alterar registros."},
        {"no delete, not even asked", false, false, true,
         [this] {
             // Asking is requested, yet the refusal comes before any question, so no answer is
             // queued.
             ModalResult Retorno = ModalResult::None;
             editor->ExcluiRegistro(MainTable, true, Retorno);
         },
         "Usuário sem permissão para excluir registros."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own restriction row and from the first mapping, and counts the
        // messages already shown.
        session.exec("DELETE FROM NUBRA.RESTRICAO_USUARIO WHERE USUARIO = 'ANA'");
        restrict(c.noInsert, c.noUpdate, c.noDelete);
        MainTable.first();
        const size_t shown = desktop.messages().size();
        try {
            c.attempt();
        } catch (const ui::SilentAbort&) {
            // the refusal ends the user's action silently
        }
        ASSERT_GT(desktop.messages().size(), shown);
        EXPECT_EQ(desktop.messages()[shown].text, c.refusal);
        EXPECT_EQ(desktop.messages()[shown].kind, ui::MessageKind::Warning);
        // Nothing reached the table: it still has four rows and the first description is
        // unchanged. The cancelUpdates below drops whatever the case left cached.
        EXPECT_EQ(storedRows(), 4);
        EXPECT_EQ(storedDescription(1), "DIESEL S10");
        MainTable.cancelUpdates();
    }
}
