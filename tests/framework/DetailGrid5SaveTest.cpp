/*
 * Checks how TF_DetailGrid5 saves, closes and deletes rows of the fixture's cached MainTable. Each
 * test queues the user's actions with whileShown, and any answers with answerMessage, before
 * calling NovoRegistro, AlteraRegistro, ConsultaRegistro or ExcluiRegistro. Those methods show the
 * editor modally and return after it closes. Results are checked both in MainTable's state and in
 * the rows stored in the database, and OnCommit is replaced to record or fail the commit step.
 * Tests that loop over cases put the stored rows and MainTable back at the end of each case.
 */
#include <QApplication>
#include <stdexcept>

#include "DetailGrid5Fixture.h"
#include "platform/db/Database.h"
#include "platform/ui/data/CellEdit.h"

using ui::ModalResult;

TEST_F(DetailGrid5Test, NovoRegistroSavesTheNewRowInOneCommittedTransaction) {
    std::vector<bool> commits;
    bool commitRanInTransaction = false;
    // OnCommit gets false for a save and true for a delete, as the delete test below shows.
    editor->OnCommit = [&](bool deleting) {
        commits.push_back(deleting);
        // Records whether the database transaction is still open while OnCommit runs.
        commitRanInTransaction = session.database().inTransaction();
    };
    whileShown([&] {
        activate();
        EXPECT_EQ(MainTable.state(), db::DataSetState::Insert);
        EXPECT_EQ(QApplication::focusWidget(), editor->edtCodigo) << "the first field has the focus";
        type(editor->edtCodigo, "005");
        type(editor->edtDescricao, "GASOLINA");
        editor->B_Grava->click();
    });
    editor->NovoRegistro(MainTable);

    // The new row's key is 100 because the fixture's beforePost fills a null id from nextId when
    // the row is posted.
    EXPECT_EQ(storedDescription(100), "GASOLINA");
    EXPECT_EQ(commits, std::vector<bool>{false});
    EXPECT_TRUE(commitRanInTransaction);
    // The commit ran inside the transaction, and that transaction is closed once the window has
    // returned.
    EXPECT_FALSE(session.database().inTransaction());
    EXPECT_EQ(MainTable.state(), db::DataSetState::Browse);
    EXPECT_FALSE(MainTable.updatesPending());
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(DetailGrid5Test, SaveAndNewSavesStartsAnotherRowAndRunsTheShowHandlerAgain) {
    whileShown([&] {
        activate();
        EXPECT_EQ(editor->shows, 1);
        type(editor->edtCodigo, "005");
        type(editor->edtDescricao, "GASOLINA");
        // Saves the typed row and at once inserts another, which runs FormShow again.
        editor->B_Novo->click();
        EXPECT_EQ(MainTable.state(), db::DataSetState::Insert);
        EXPECT_TRUE(MainTable.fieldByName("CODIGO_MATERIAL_DE").isNull());
        EXPECT_EQ(editor->shows, 2) << "the descendant prepares the new row";
        EXPECT_EQ(QApplication::focusWidget(), editor->edtCodigo);
        editor->B_Sair->click();  // the untouched new row holds no change: nothing is asked
    });
    editor->NovoRegistro(MainTable);

    EXPECT_EQ(storedDescription(100), "GASOLINA");
    // Four demo rows plus the saved one; the second new row, never touched, is not stored.
    EXPECT_EQ(storedRows(), 5);
    EXPECT_EQ(MainTable.state(), db::DataSetState::Browse) << "the unsaved new row is cancelled";
    EXPECT_EQ(MainTable.recordCount(), 5);
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(DetailGrid5Test, ClosingAnUnchangedRowAsksNothing) {
    whileShown([&] {
        EXPECT_EQ(MainTable.state(), db::DataSetState::Edit);
        editor->B_Sair->click();
    });
    editor->AlteraRegistro(MainTable);
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_EQ(MainTable.state(), db::DataSetState::Browse);
}

TEST_F(DetailGrid5Test, ClosingAChangedRowAsksAndFollowsTheAnswer) {
    struct Case {
        const char* name;
        std::vector<ModalResult> answers;  // one close per answer
        const char* stored;
    };
    const Case cases[] = {
        {"Yes saves", {ModalResult::Yes}, "DIESEL S10 ADITIVADO"},
        {"No discards", {ModalResult::No}, "DIESEL S10"},
        {"Cancel keeps the window open", {ModalResult::Cancel, ModalResult::Yes}, "DIESEL S10 ADITIVADO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainTable.first();
        const size_t asked = desktop.messages().size();
        // The answers are queued up front, one per close click.
        for (ModalResult answer : c.answers) desktop.answerMessage(answer);
        whileShown([&] {
            activate();
            type(editor->edtDescricao, "DIESEL S10 ADITIVADO");
            for (ModalResult answer : c.answers) {
                editor->B_Sair->click();
                // Only Cancel keeps the window open, so the Cancel case needs a second close,
                // answered Yes, to end.
                EXPECT_EQ(editor->isVisible(), answer == ModalResult::Cancel);
            }
        });
        editor->AlteraRegistro(MainTable);

        // One question per close, so the Cancel case is asked twice.
        ASSERT_EQ(desktop.messages().size(), asked + c.answers.size());
        const auto& question = desktop.messages()[asked];
        EXPECT_EQ(question.text, "Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(question.buttons, (std::vector{ModalResult::Yes, ModalResult::No, ModalResult::Cancel}));
        EXPECT_EQ(storedDescription(1), c.stored);
        EXPECT_EQ(MainTable.fieldByName("DESCRICAO_MATERIAL_DE").asString(), c.stored);
        EXPECT_EQ(MainTable.state(), db::DataSetState::Browse);
        EXPECT_FALSE(MainTable.updatesPending());
        // Put the row back for the next case.
        session.exec(
            "UPDATE NUBRA_FRO.MATERIAL_DE_PARA_EPTA SET DESCRICAO_MATERIAL_DE = 'DIESEL S10' "
            "WHERE ID_MATERIAL_DE_PARA_EPTA = 1");
        // Re-reads the restored row so that the next case also starts from DIESEL S10 in
        // MainTable.
        MainTable.refresh();
    }
}

// Typing does not put the row into edit state by itself: what is typed but not yet written must still be
// noticed when the window closes, also where the row is no longer being edited.
TEST_F(DetailGrid5Test, ClosingAsksAboutTextTypedIntoARowNotInEditState) {
    struct Case {
        const char* name;
        std::function<void()> showRow;
        ModalResult answer;
        int row;  // the id of the row typed into
        const char* stored;
    };
    const Case cases[] = {
        {"after moving to another row in the grid",
         [this] {
             whileShown([this] {
                 activate();
                 // Row index 1 is id 2, since MainTable is ordered by id; moving there leaves
                 // MainTable in Browse, not Edit.
                 editor->grdMateriais->setCurrentIndex(editor->grdMateriais->model()->index(1, 1));
                 ASSERT_EQ(MainTable.state(), db::DataSetState::Browse);
                 type(editor->edtDescricao, "ALTERADO");
                 editor->B_Sair->click();
             });
             editor->AlteraRegistro(MainTable);
         },
         ModalResult::Yes, 2, "ALTERADO"},
        {"typed into a grid cell of another row",
         [this] {
             whileShown([this] {
                 activate();
                 ui::DataGrid* grid = editor->grdMateriais;
                 const QModelIndex cell = grid->model()->index(2, 1);
                 grid->setFocus();
                 grid->setCurrentIndex(cell);
                 // Column 1 is the description column and row index 2 is id 3. The typed text is
                 // still in the cell editor when exit is clicked.
                 grid->edit(cell);
                 auto* cellEdit = grid->viewport()->findChild<ui::CellEdit*>();
                 ASSERT_TRUE(cellEdit);
                 cellEdit->selectAll();
                 QTest::keyClicks(cellEdit, "ALTERADO");
                 editor->B_Sair->click();
             });
             editor->AlteraRegistro(MainTable);
         },
         ModalResult::Yes, 3, "ALTERADO"},
        {"consulting the row",
         [this] {
             whileShown([this] {
                 activate();
                 type(editor->edtDescricao, "ALTERADO");
                 editor->B_Sair->click();
             });
             // A consulted row is asked about too, and the answer No leaves the stored row as it
             // was.
             editor->ConsultaRegistro(MainTable);
         },
         ModalResult::No, 1, "DIESEL S10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainTable.first();
        const size_t asked = desktop.messages().size();
        // Exactly one answer is queued per case, for the close question.
        desktop.answerMessage(c.answer);
        c.showRow();
        EXPECT_EQ(messageText(asked), "Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(storedDescription(c.row), c.stored);
        EXPECT_EQ(MainTable.state(), db::DataSetState::Browse);
        // Whatever the answer, MainTable ends in Browse with nothing cached.
        EXPECT_FALSE(MainTable.updatesPending());
    }
}

TEST_F(DetailGrid5Test, AFailingOnCommitLeavesNothingCommittedAndTheRowInEditState) {
    bool failing = true;
    editor->OnCommit = [&](bool) {
        // Fails until the flag is cleared, so the second save in the same showing succeeds.
        if (failing) throw std::runtime_error("Falha ao gravar o histórico.");
    };
    whileShown([&] {
        activate();
        type(editor->edtCodigo, "005");
        type(editor->edtDescricao, "ETANOL");
        editor->B_Grava->click();

        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(messageText(0), "Falha ao gravar o histórico.");
        EXPECT_FALSE(session.database().inTransaction());
        EXPECT_EQ(storedRows(), 4) << "the applied insert was rolled back";
        // After the rollback the row stays in edit state, not insert, and still holds what was
        // typed.
        EXPECT_EQ(MainTable.state(), db::DataSetState::Edit);
        EXPECT_EQ(MainTable.fieldByName("CODIGO_MATERIAL_DE").asString(), "005");
        EXPECT_EQ(MainTable.fieldByName("DESCRICAO_MATERIAL_DE").asString(), "ETANOL");

        failing = false;
        editor->B_Grava->click();
        EXPECT_FALSE(editor->isVisible());
    });
    editor->NovoRegistro(MainTable);

    EXPECT_EQ(storedRows(), 5) << "the retry inserts the row once";
    // The first post set the id field to 100, and beforePost only fills a null id, so the retry
    // stores the row under 100 and takes no new key.
    EXPECT_EQ(storedDescription(100), "ETANOL");
}

// A save inside a transaction the caller began is part of that transaction: the editor neither commits it
// nor, when the save fails, rolls it back with the caller's earlier work.
TEST_F(DetailGrid5Test, SavingInsideTheCallersTransactionLeavesItToTheCaller) {
    struct Case {
        const char* name;
        bool failing;
        const char* pendingDescription;  // of the edited row, before the caller rolls back
    };
    const Case cases[] = {
        {"a save", false, "DIESEL S10 ADITIVADO"},
        {"a failing save", true, "DIESEL S10"},
    };
    db::Database& database = session.database();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // c is the loop's reference, so each case installs its own failing or passing OnCommit.
        editor->OnCommit = [&](bool) {
            if (c.failing) throw std::runtime_error("Falha ao gravar o histórico.");
        };
        // The caller's transaction holds earlier work of its own, a change to id 2, which the
        // editor must neither commit nor roll back.
        database.startTransaction();
        session.exec(
            QStringLiteral("UPDATE NUBRA_FRO.MATERIAL_DE_PARA_EPTA SET DESCRICAO_MATERIAL_DE = 'ETANOL' "
                           "WHERE ID_MATERIAL_DE_PARA_EPTA = 2"));
        MainTable.first();
        whileShown([&] {
            activate();
            type(editor->edtDescricao, "DIESEL S10 ADITIVADO");
            editor->B_Grava->click();
            EXPECT_EQ(editor->isVisible(), c.failing);
            if (!c.failing) return;
            // No answer is queued, so dropping the cached change must leave nothing for the close
            // to ask about.
            MainTable.cancelUpdates();  // the user gives the change up
            editor->B_Sair->click();
        });
        editor->AlteraRegistro(MainTable);

        EXPECT_TRUE(database.inTransaction()) << "the caller's transaction is still open";
        EXPECT_EQ(storedDescription(2), "ETANOL") << "the caller's earlier work is still pending";
        // Before the rollback, row 1 holds the saved text if the save went through, or its old
        // text if the save failed.
        EXPECT_EQ(storedDescription(1), c.pendingDescription);
        database.rollback();
        // DIESEL S500 is id 2's demo description, back after the rollback.
        EXPECT_EQ(storedDescription(2), "DIESEL S500");
        EXPECT_EQ(storedDescription(1), "DIESEL S10") << "the save went with the caller's rollback";
        MainTable.refresh();
    }
}

TEST_F(DetailGrid5Test, AnExitHandlerRunsOnceOnSaveAndItsErrorStopsTheSave) {
    int exits = 0;
    editor->edtCodigo->setOnExit([&](QWidget&) {
        ++exits;
        if (MainTable.fieldByName("CODIGO_MATERIAL_DE").asString() == "XXX")
            throw std::runtime_error("Código inválido.");
    });
    whileShown([&] {
        activate();
        type(editor->edtDescricao, "ETANOL");
        // The code is typed last, so the focus is still in edtCodigo when save is clicked.
        type(editor->edtCodigo, "XXX");
        int before = exits;
        editor->B_Grava->click();
        // Saving runs the exit handler exactly once; its error is shown as a message and stops the
        // save.
        EXPECT_EQ(exits, before + 1);
        EXPECT_EQ(messageText(0), "Código inválido.");
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), editor->edtCodigo) << "the focus returns to the edit";
        EXPECT_EQ(storedRows(), 4);

        type(editor->edtCodigo, "005");
        before = exits;
        editor->B_Grava->click();
        EXPECT_EQ(exits, before + 1);
    });
    editor->NovoRegistro(MainTable);

    EXPECT_EQ(storedDescription(100), "ETANOL");
    // Only the one error message was shown over the whole test; the successful save asked nothing.
    EXPECT_EQ(desktop.messages().size(), 1u);
}

TEST_F(DetailGrid5Test, ExcluiRegistroDeletesOnlyOnYes) {
    struct Case {
        const char* name;
        bool Pergunta;
        ModalResult answer;  // the caller's (Retorno) or the user's
        bool deleted;
    };
    const Case cases[] = {
        {"the caller said Yes", false, ModalResult::Yes, true},
        {"the caller said No", false, ModalResult::No, false},
        {"the user says Yes", true, ModalResult::Yes, true},
        {"the user says No", true, ModalResult::No, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.exec(
            "INSERT INTO NUBRA_FRO.MATERIAL_DE_PARA_EPTA (ID_MATERIAL_DE_PARA_EPTA, CODIGO_MATERIAL_DE, "
            "DESCRICAO_MATERIAL_DE) VALUES (50, '050', 'A EXCLUIR')");
        MainTable.refresh();
        ASSERT_TRUE(MainTable.locate("ID_MATERIAL_DE_PARA_EPTA", {50}));
        std::vector<bool> commits;
        editor->OnCommit = [&](bool deleting) { commits.push_back(deleting); };
        const size_t asked = desktop.messages().size();
        // When asking, Retorno starts at None, so finding the answer in it afterwards proves the
        // editor wrote the user's choice back.
        ModalResult Retorno = c.Pergunta ? ModalResult::None : c.answer;
        if (c.Pergunta) desktop.answerMessage(c.answer);

        editor->ExcluiRegistro(MainTable, c.Pergunta, Retorno);

        EXPECT_EQ(Retorno, c.answer);
        EXPECT_EQ(desktop.messages().size(), asked + (c.Pergunta ? 1 : 0));
        EXPECT_EQ(messageText(asked), c.Pergunta ? "Deseja excluir registro?" : "");
        // A null result means the row with id 50 is gone.
        EXPECT_EQ(storedDescription(50).isNull(), c.deleted);
        EXPECT_EQ(commits, c.deleted ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_FALSE(MainTable.updatesPending());
        EXPECT_TRUE(desktop.modals().empty()) << "the window is never shown";
        // Removes id 50 if it survived, so the next case can insert it again.
        session.exec("DELETE FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA WHERE ID_MATERIAL_DE_PARA_EPTA = 50");
    }
}

TEST_F(DetailGrid5Test, AFailedDeleteRollsBackAndGivesTheRowBack) {
    // Every commit fails, so the delete must be undone.
    editor->OnCommit = [](bool) { throw std::runtime_error("Registro em uso."); };
    MainTable.moveTo(1);
    ModalResult Retorno = ModalResult::Yes;
    // A failed save shows a message, but a failed delete leaves ExcluiRegistro with the exception.
    EXPECT_THROW(editor->ExcluiRegistro(MainTable, false, Retorno), std::runtime_error);

    EXPECT_EQ(storedDescription(2), "DIESEL S500");
    EXPECT_FALSE(session.database().inTransaction());
    // The table still holds four rows and id 2 can be found again, with nothing left cached.
    EXPECT_EQ(MainTable.recordCount(), 4);
    EXPECT_TRUE(MainTable.locate("ID_MATERIAL_DE_PARA_EPTA", {2}));
    EXPECT_FALSE(MainTable.updatesPending());
}

TEST_F(DetailGrid5Test, ConsultaRegistroHidesNoRowChangeAndGivesTheSaveCommandsTheirStatesBack) {
    // Disabled beforehand, so the test can tell a restored state from one that was simply enabled.
    editor->Grava1->setEnabled(false);  // a state of its own that must come back as it was
    MainTable.moveTo(2);
    whileShown([&] {
        for (QObject* command :
             std::initializer_list<QObject*>{editor->B_Grava, editor->B_Novo, editor->Grava1, editor->Novo1})
            EXPECT_FALSE(command->property("enabled").toBool()) << command->objectName().toStdString();
        EXPECT_TRUE(editor->B_Sair->isEnabled());
        EXPECT_EQ(MainTable.state(), db::DataSetState::Browse);
        editor->B_Sair->click();
    });
    editor->ConsultaRegistro(MainTable);

    EXPECT_TRUE(editor->B_Grava->isEnabled());
    EXPECT_TRUE(editor->B_Novo->isEnabled());
    EXPECT_FALSE(editor->Grava1->isEnabled());
    EXPECT_TRUE(editor->Novo1->isEnabled());
    EXPECT_EQ(MainTable.state(), db::DataSetState::Browse);
    // The consulted row stays current after the window closes.
    EXPECT_EQ(MainTable.currentRow(), 2);
}
