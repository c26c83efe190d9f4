/*
 * Checks how TF_ListaVeiculos enables its New, Change, Delete and Print commands, button and menu
 * item alike, from the user restrictions stored in NUBRA.RESTRICAO_USUARIO and from whether the
 * list has rows. Find, Filter and Exit are expected to be left as they are. Further tests show
 * that a menu item runs whatever handler its button has when triggered, also when the button is
 * hidden. They also show that restrictions hold against items enabled by hand, and that exit
 * clears the remembered filter criteria. Restrictions live in the shared demo database, so the
 * table-driven test deletes the user's row before inserting the next.
 */
#include "EntryGrid5Fixture.h"

namespace {

// Expected enabled state of the four commands that depend on data and restrictions.
struct Commands {
    bool novo, altera, exclui, print;
};

// What the user can reach of each command: the button's enabled state and its menu item's.
void expectCommands(TF_EntryGrid5& window, const Commands& expected) {
    EXPECT_EQ(window.B_Novo->isEnabled(), expected.novo);
    EXPECT_EQ(window.B_Altera->isEnabled(), expected.altera);
    EXPECT_EQ(window.B_Exclui->isEnabled(), expected.exclui);
    EXPECT_EQ(window.B_Print->isEnabled(), expected.print);
    // Each menu item is expected in the same state as its button, hidden or not.
    EXPECT_EQ(window.Novo1->isEnabled(), expected.novo);
    EXPECT_EQ(window.Altera1->isEnabled(), expected.altera);
    EXPECT_EQ(window.Exclui1->isEnabled(), expected.exclui);
    EXPECT_EQ(window.Imprime1->isEnabled(), expected.print);
}

}  // namespace

TEST_F(EntryGrid5Test, ButtonStatesFollowTheRestrictionsAndTheData) {
    const struct {
        const char* name;
        bool noInsert, noUpdate, noDelete;
        const char* condition;  // empty: the six vehicles
        QStringList hidden;
        Commands expected;
    } cases[] = {
        {"free user, rows", false, false, false, "", {}, {true, true, true, true}},
        {"free user, empty list",
         false,
         false,
         false,
         "CODIGO_EQUIPAMENTO < 0",
         {},
         {true, false, false, false}},
        {"NO_Insert disables a hidden B_Novo too",
         true,
         false,
         false,
         "",
         {"B_Novo"},
         {false, true, true, true}},
        {"NO_Delete on a list with rows", false, false, true, "", {}, {true, true, false, true}},
        {"NO_Update leaves the list's commands alone", false, true, false, "", {}, {true, true, true, true}},
        {"NO_Delete disables a hidden B_Exclui too",
         false,
         false,
         true,
         "",
         {"B_Exclui"},
         {true, true, false, true}},
        {"hidden buttons keep their state on an empty list",
         false,
         false,
         false,
         "CODIGO_EQUIPAMENTO < 0",
         {"B_Altera", "B_Exclui", "B_Print"},
         {true, true, true, true}},
        {"user CONSULTA with an empty list",
         true,
         true,
         true,
         "CODIGO_EQUIPAMENTO < 0",
         {},
         {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's restriction row; restrict inserts a fresh one, so each case
        // sees only its own flags for ANA.
        session.exec(QStringLiteral("DELETE FROM NUBRA.RESTRICAO_USUARIO WHERE USUARIO = 'ANA'"));
        restrict(c.noInsert, c.noUpdate, c.noDelete);
        forms::FormPtr<TF_ListaVeiculos> window =
            forms::CreateForm<TF_ListaVeiculos>(QLatin1String(c.condition));
        // Buttons are hidden before show. The cases expect a hidden button to keep its enabled
        // state on an empty list, yet a restriction still disables it.
        for (const QString& name : c.hidden) window->findChild<ui::SpeedButton*>(name)->hide();
        window->show();
        // NO_Update is read into the flags, although by the cases it changes none of the list's
        // commands.
        EXPECT_EQ(window->permissionFlags().NO_Update, c.noUpdate);
        expectCommands(*window, c.expected);
    }
}

TEST_F(EntryGrid5Test, ButtonsFollowEveryOpenPostAndDeleteAndLeaveFindFilterAndExitAlone) {
    forms::FormPtr<TF_ListaVeiculos> window =
        forms::CreateForm<TF_ListaVeiculos>(QStringLiteral("CODIGO_EQUIPAMENTO = 1001"));
    // Disabled by hand before show; the end of the test expects them still disabled after every
    // data change.
    window->B_Localiza->setEnabled(false);
    window->B_Filtro->setEnabled(false);
    window->Filtro1->setEnabled(false);
    window->show();
    expectCommands(*window, {true, true, true, true});

    // Deleting the only row, code 1001, empties the list: New stays on and the three row commands
    // go off.
    window->MainTable.deleteRecord();
    expectCommands(*window, {true, false, false, false});
    window->MainTable.append();
    window->MainTable.fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setValue(1100);
    window->MainTable.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("REBOQUE NOVO"));
    window->MainTable.post();
    expectCommands(*window, {true, true, true, true});
    window->MainTable.close();
    // While the table is closed, the WHERE line is rewritten from '= 1001' to '< 0', so the
    // reopened list is empty and the row commands turn off again on open.
    window->MainTable.setSql(QStringList(window->MainTable.sql()).replaceInStrings("= 1001", "< 0"));
    window->MainTable.open();
    expectCommands(*window, {true, false, false, false});

    EXPECT_FALSE(window->B_Localiza->isEnabled());
    EXPECT_FALSE(window->B_Filtro->isEnabled());
    EXPECT_FALSE(window->Filtro1->isEnabled());
    EXPECT_TRUE(window->B_Sair->isEnabled());
    EXPECT_TRUE(window->Sair1->isEnabled());
}

TEST_F(EntryGrid5Test, ARefusedDeleteThatGivesTheRowBackGivesItsCommandsBack) {
    forms::FormPtr<TF_ListaVeiculos> window =
        forms::CreateForm<TF_ListaVeiculos>(QStringLiteral("CODIGO_EQUIPAMENTO = 1001"));
    window->show();
    // What the record editor does when the database refuses the delete: the cached delete is undone.
    window->MainTable.deleteRecord();
    expectCommands(*window, {true, false, false, false});
    // Undoing the cached delete restores the row, recordCount back to 1, and the commands come
    // back just as they do after a post.
    window->MainTable.cancelUpdates();
    ASSERT_EQ(window->MainTable.recordCount(), 1);
    expectCommands(*window, {true, true, true, true});
}

TEST_F(EntryGrid5Test, MenuItemsClickWhateverHandlerTheirButtonHasAlsoWhenHidden) {
    forms::FormPtr<TF_ListaVeiculos> window =
        forms::CreateForm<TF_ListaVeiculos>(QStringLiteral("CODIGO_EQUIPAMENTO < 0"));
    window->B_Novo->hide();
    window->B_Altera->hide();
    showActive(*window);
    ASSERT_TRUE(window->Altera1->isEnabled()) << "a hidden B_Altera keeps its state, also on an empty list";

    // Insert reaches Novo1 and Alt+Return reaches Altera1 with their buttons hidden; each runs its
    // button's handler, after the FormCreate recorded at creation.
    QTest::keyClick(window.get(), Qt::Key_Insert);
    QTest::keyClick(window.get(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(window->calls, QStringList({"FormCreate", "B_NovoClick", "B_AlteraClick"}));

    // A handler set later, on top of the descendant's, is the one the item runs.
    window->calls.clear();
    // Wraps the current handler; Altera1 then runs the wrapper, so the item looks up the button's
    // handler when triggered and not when built.
    auto descendants = window->B_Altera->handler();
    window->B_Altera->setHandler([&, descendants] {
        descendants();
        window->calls << QStringLiteral("later");
    });
    window->Altera1->trigger();
    EXPECT_EQ(window->calls, QStringList({"B_AlteraClick", "later"}));
}

TEST_F(EntryGrid5Test, NoMenuItemGetsRoundTheRestrictionsOfAHiddenButton) {
    // Forbids insert and delete for ANA, leaving update allowed.
    restrict(true, false, true);
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    window->B_Novo->hide();
    window->B_Exclui->hide();
    showActive(*window);
    window->calls.clear();

    QTest::keyClick(window.get(), Qt::Key_Insert);
    QTest::keyClick(window.get(), Qt::Key_Delete, Qt::ControlModifier);
    // Even with the items and buttons enabled by hand, the restriction holds.
    for (QAction* item : {window->Novo1, window->Exclui1}) item->setEnabled(true);
    for (ui::SpeedButton* button : {window->B_Novo, window->B_Exclui}) button->setEnabled(true);
    // Direct triggers with everything enabled still leave calls empty, so the restriction holds
    // whatever the enabled states say.
    window->Novo1->trigger();
    window->Exclui1->trigger();
    EXPECT_TRUE(window->calls.isEmpty()) << window->calls.join(", ").toStdString();

    window->Altera1->trigger();
    // Update is not restricted, so Altera1 still reaches B_AlteraClick.
    EXPECT_EQ(window->calls, QStringList({"B_AlteraClick"}));
}

TEST_F(EntryGrid5Test, ExitClosesTheWindowAndDropsTheRememberedCriteria) {
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    showActive(*window);
    db::Query& criteria = window->Q_Criterio_Filtro2;
    ASSERT_TRUE(criteria.isActive());
    QStringList columns;
    for (int i = 0; i < criteria.fieldCount(); ++i) columns << criteria.field(i).fieldName();
    // The remembered criteria have these five columns; one row is added to see that exit drops it.
    EXPECT_EQ(columns, QStringList({"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}));
    criteria.append();
    criteria.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("NUMERO_PLACA"));
    criteria.post();
    EXPECT_EQ(criteria.recordCount(), 1);

    // Alt+F4 hides the window and closes the criteria query, while the main table stays open.
    QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(criteria.isActive());
    EXPECT_TRUE(window->MainTable.isActive());

    window->show();
    EXPECT_TRUE(criteria.isActive());
    // Showing the window again reopens the criteria empty, so the appended row is gone.
    EXPECT_EQ(criteria.recordCount(), 0);
}
