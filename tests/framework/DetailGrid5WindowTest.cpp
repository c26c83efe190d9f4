/*
 * Checks a detail-grid editor window from the fixture: its buttons and two popup menus with their
 * captions, hints and shortcuts, its texts after the library's language changes, Enter and Esc in
 * fields and in the grid, which menu an Insert reaches, and ordering by a title click. The tests
 * share the fixture's editor, MainTable, desktop and session. Key presses go in a lambda given to
 * whileShown. The checks after the following AlteraRegistro call rely on those keys having acted,
 * so expectations on saves, stored rows and modal counts come after that call.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "DetailGrid5Fixture.h"
#include "framework/forms/PopupMenuKeys.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/data/CellEdit.h"
#include "platform/ui/i18n/TranslationTable.h"
#include "platform/ui/widgets/ToolbarStrip.h"

using ui::ModalResult;

namespace {

// A descendant that replaces the save-and-close handler, calling the base first.
class TF_ComContagem : public TF_MaterialDePara {
public:
    using TF_MaterialDePara::TF_MaterialDePara;
    // Runs the TF_DetailGrid5 save-and-close and then counts it, so a test can tell that a key or
    // menu item reached this override.
    void B_GravaClick() override {
        TF_DetailGrid5::B_GravaClick();
        ++saves;
    }
    int saves = 0;
};

}  // namespace

TEST_F(DetailGrid5Test, TheWindowCarriesItsCommandsWithTheirCaptionsHintsAndShortcuts) {
    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
    };
    // ASSERT_TRUE leaves the whole test at the first button not found, so the text checks never
    // run on a null pointer.
    for (const Button& b : {Button{"B_Novo", "&Novo", "Gravar e inserir um registro"},
                            Button{"B_Grava", "&Grava", "Gravar e fechar a tela"},
                            Button{"B_Sair", "&Sair", "Fechar a janela"}}) {
        const auto* button = editor->findChild<ui::SpeedButton*>(b.name);
        ASSERT_TRUE(button) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.hint);
    }
    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // Insert is in both menus; which item a press reaches depends on where the focus is, as the
    // inner-grid test below shows.
    for (const Item& i :
         {Item{"PopupMenu1", "Novo1", "&Novo", QKeySequence(Qt::Key_Insert)},
          Item{"PopupMenu1", "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S)},
          Item{"PopupMenu1", "Sair1", "&Sair", QKeySequence(Qt::Key_Escape)},
          Item{"PopupMenu2", "Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert)},
          Item{"PopupMenu2", "Modifica1", "&Modifica", QKeySequence(Qt::Key_Enter)},  // shown "Enter"
          Item{"PopupMenu2", "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)}}) {
        const auto* item = editor->findChild<QMenu*>(i.menu)->findChild<QAction*>(i.name);
        ASSERT_TRUE(item) << i.name;
        EXPECT_EQ(item->text(), i.caption);
        EXPECT_EQ(item->shortcut(), i.shortcut);
    }
    EXPECT_TRUE(editor->N1->isSeparator());
    // The window's own menu is PopupMenu1; PopupMenu2 acts only once it is attached to a grid.
    EXPECT_EQ(forms::popupMenu(*editor), editor->PopupMenu1);
    EXPECT_EQ(editor->size(), QSize(525, 347));
    EXPECT_EQ(editor->Panel_ToolBar->objectName(), "Panel_ToolBar");
    EXPECT_TRUE(editor->findChild<QWidget*>("Template_Separator1"));
    EXPECT_TRUE(editor->findChild<QWidget*>("Template_Separator2"));
}

TEST_F(DetailGrid5Test, TextsFollowTheLibrarysLanguage) {
    struct Case {
        int language;
        const char* novo;
        const char* sair;
        const char* grava;
        const char* question;
        const char* yes;
    };
    for (const Case& c : {Case{2, "&Nuevo", "&Salir", "&Graba", "Desea borrar el registro?", "&Sí"},
                          Case{3, "&New", "E&xit", "&Save", "Do you delete record?", "&Yes"},
                          Case{1, "&Novo", "&Sair", "&Grava", "Deseja excluir registro?", "&Sim"}}) {
        SCOPED_TRACE(c.language);
        // The same editor is checked after each switch, so texts of widgets already built must be
        // retranslated, and so must a message produced afterwards.
        session.module().siLangDispatcher_Main.setActiveLanguage(c.language);
        EXPECT_EQ(editor->B_Novo->text(), c.novo);
        EXPECT_EQ(editor->Novo1->text(), c.novo);
        EXPECT_EQ(editor->Sair1->text(), c.sair);
        EXPECT_EQ(editor->B_Grava->text(), c.grava);
        // No is queued as the answer, so the delete confirmation is shown and recorded but nothing
        // is deleted.
        desktop.answerMessage(ModalResult::No);
        ModalResult Retorno = ModalResult::None;
        editor->ExcluiRegistro(MainTable, true, Retorno);
        EXPECT_EQ(desktop.messages().back().text, c.question);
        EXPECT_EQ(desktop.messages().back().buttonCaptions.first(), c.yes);
    }
}

TEST_F(DetailGrid5Test, KeysMoveThroughTheFieldsAndReachTheMenuItems) {
    auto* screen = new TF_ComContagem(DS_MainTable);
    editor.reset(screen);
    screen->B_Grava->hide();  // its menu item still runs the descendant's handler
    whileShown([&] {
        activate();
        // Return in a field moves focus to the next field, here from the code to the description.
        QTest::keyClick(screen->edtCodigo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), screen->edtDescricao);
        type(screen->edtDescricao, "DIESEL S10 ADITIVADO");
        // Ctrl+S is Grava1's shortcut; with B_Grava hidden, only the menu item can start the save
        // that raises saves to 1.
        QTest::keyClick(screen->edtDescricao, Qt::Key_S, Qt::ControlModifier);
    });
    screen->AlteraRegistro(MainTable);
    EXPECT_EQ(screen->saves, 1);
    EXPECT_EQ(storedDescription(1), "DIESEL S10 ADITIVADO");

    whileShown([&] {
        activate();
        QTest::keyClick(screen->edtCodigo, Qt::Key_Escape);
    });
    screen->AlteraRegistro(MainTable);
    // One modal per AlteraRegistro call; Esc closed the second without any message.
    EXPECT_EQ(desktop.modals().size(), 2u) << "Esc closed the window";
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(DetailGrid5Test, EnterInThePlainGridMovesItsColumnAlsoFromAnOpenCellEditor) {
    ui::DataGrid* grid = editor->grdMateriais;
    whileShown([&] {
        activate();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        // Return moves the grid's selected column from 0 to 1 and keeps focus on the grid.
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(grid->selectedIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), grid);

        grid->edit(grid->currentIndex());
        auto* cell = grid->viewport()->findChild<ui::CellEdit*>();
        ASSERT_TRUE(cell);
        cell->selectAll();
        QTest::keyClicks(cell, "DIESEL S10 ADITIVADO");
        // Return in the open cell editor writes the typed text to DESCRICAO_MATERIAL_DE and also
        // moves the column, from 1 to 2; processEvents lets queued events run before the checks.
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(MainTable.fieldByName("DESCRICAO_MATERIAL_DE").asString(), "DIESEL S10 ADITIVADO");
        EXPECT_EQ(grid->selectedIndex(), 2) << "the editor's Enter is the grid's";
        EXPECT_EQ(QApplication::focusWidget(), grid);
        // Saves and closes, so storedDescription can read the posted row once AlteraRegistro
        // returns.
        editor->B_Grava->click();
    });
    editor->AlteraRegistro(MainTable);
    EXPECT_EQ(storedDescription(1), "DIESEL S10 ADITIVADO");
}

TEST_F(DetailGrid5Test, AnInnerGridsMenuTakesItsKeysBeforeTheWindowsMenu) {
    int added = 0;
    // Counts Adiciona1 triggers to tell the grid's Insert apart from the window's Novo1, which has
    // the same key.
    ui::onTriggered(editor->Adiciona1, [&] { ++added; });
    forms::setPopupMenu(*editor->grdMateriais, *editor->PopupMenu2);
    whileShown([&] {
        activate();
        editor->grdMateriais->setFocus();
        // With focus in the grid, Insert goes to PopupMenu2's Adiciona1: added becomes 1 and the
        // table stays in Edit.
        QTest::keyClick(editor->grdMateriais, Qt::Key_Insert);
        EXPECT_EQ(added, 1);
        EXPECT_EQ(MainTable.state(), db::DataSetState::Edit) << "no save and new";
        editor->edtCodigo->setFocus();
        QTest::keyClick(editor->edtCodigo, Qt::Key_Insert);  // the window's Novo1: save and new
        EXPECT_EQ(added, 1);
        // Novo1 saved and started a new row, so the table is in Insert while added is still 1.
        EXPECT_EQ(MainTable.state(), db::DataSetState::Insert);
        editor->B_Sair->click();
    });
    editor->AlteraRegistro(MainTable);
}

TEST_F(DetailGrid5Test, ATitleClickOrdersTheGridsQueryByTheColumn) {
    // The click replaces the query's tail with a quoted ORDER BY and reopens it; the first row
    // then has the alphabetically smallest description.
    editor->CliqueTitulo(*editor->grdMateriais->columnByName("grdMateriaisDESCRICAO"));
    EXPECT_EQ(MainTable.sql().last(), "ORDER BY \"DESCRICAO_MATERIAL_DE\"");
    EXPECT_TRUE(MainTable.isActive());
    EXPECT_EQ(MainTable.fieldByName("DESCRICAO_MATERIAL_DE").asString(), "ADITIVO DE COMBUSTÍVEL");
}
