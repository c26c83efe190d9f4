/*
 * Drives the shared TF_PesquisaGlobal dialog through real key presses and header clicks over the
 * demo database. `prepare` sets the query, the 1-based result column and whether the word box is
 * used. `inDialog` runs a script inside the modal window, and `Open` returns the accepted row's
 * result column, or null on cancel. Backend-parameterised tests check that the word reaches the
 * query only through the WordSearch parameter, that only the grid is offered without word search,
 * and that header clicks reorder the outer query. A file-only test covers an order the database
 * rejects, and a lifecycle test covers creating and freeing the shared dialogs.
 */
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include "PesquisaGlobalTestFixture.h"
#include "framework/search/C_PesquisaGlobal.h"
#include "framework/search/C_PesquisaGlobal2.h"
#include "framework/search/C_PesquisaGlobal5.h"

namespace {

// Works on the single shared dialog: prepare before inDialog opens it, then searchFor submits
// words and wordParameter reads what the query received.
class PesquisaGlobalScreen : public SearchDialogScreen {
protected:
    using SearchDialogScreen::SearchDialogScreen;

    // Bound after the base constructor has created the shared dialogs, and valid until the base
    // destructor frees them.
    TF_PesquisaGlobal& dialog = *F_PesquisaGlobal;

    void prepare(const QString& sql, int resultField, bool wordSearch) {
        dialog.Query->setSql(sql);
        dialog.ResultField = resultField;
        dialog.WordSearch = wordSearch;
    }

    // The pattern the dialog bound, read from its query, not the text in the word box.
    QString wordParameter() const {
        return dialog.Query->paramByName(QStringLiteral("WordSearch")).value().toString();
    }

    // Focuses the word box first so that Return reaches it; the dialog then searches and moves
    // focus to the grid, as the first test checks.
    void searchFor(const QString& word) {
        focus(dialog.Word_Search);
        dialog.Word_Search->setText(word);
        press(Qt::Key_Return);  // search, then the grid
    }
};

// The dialog on the embedded file and on a server database.
using PesquisaGlobalTest = OnEveryBackend<PesquisaGlobalScreen>;
INSTANTIATE_TEST_SUITE_P(Backends, PesquisaGlobalTest, ::testing::ValuesIn(kBothBackends), backendParamName);

TEST_P(PesquisaGlobalTest, TheWordReachesTheDatabaseAsAParameterAndTheAcceptedRowIsKept) {
    prepare(QStringLiteral("SELECT CODIGO_MATERIAL, NOME FROM NUBRA_MAT.MATERIAL WHERE NOME LIKE :WordSearch "
                           "ORDER BY CODIGO_MATERIAL"),
            2, true);
    inDialog([&](QDialog&) {
        EXPECT_TRUE(dialog.Word_Search->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
        // Before any word is typed the parameter is two percent signs, which matches all six demo
        // materials.
        EXPECT_EQ(wordParameter(), QStringLiteral("%%"));
        EXPECT_EQ(dialog.Query->recordCount(), 6);
        struct Case {
            QRadioButton* mode;
            const char* word;
            const char* pattern;
            int hits;
        } cases[] = {
            {dialog.RadioButton2, " óleo ", "óLEO%", 0},  // a–z only
            {dialog.RadioButton3, "s10", "%S10", 1},
            {dialog.RadioButton1, "s_0", "%S_0%", 2},  // the caller's LIKE: its wildcards stay wildcards
            {dialog.RadioButton1, "D'ÁGUA", "%D'ÁGUA%", 1},
        };
        // RadioButton2 appends a percent, RadioButton3 prepends one and RadioButton1 wraps the
        // word; the word is trimmed and its a–z letters uppercased, so " óleo " becomes óLEO% and
        // matches nothing, while the underscore in S_0 stays a wildcard and matches two rows.
        for (const Case& c : cases) {
            c.mode->setChecked(true);
            searchFor(QString::fromUtf8(c.word));
            EXPECT_EQ(wordParameter(), QString::fromUtf8(c.pattern));
            EXPECT_EQ(dialog.Query->recordCount(), c.hits) << c.word;
            EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1);
        }
        press(Qt::Key_Return);  // in the grid: accept
    });
    // Return in the grid accepted the current row; Open gives its second column, and the query is
    // closed afterwards.
    EXPECT_EQ(dialog.Open().toString(), QStringLiteral("ÓLEO D'ÁGUA BIODEGRADÁVEL"));
    EXPECT_FALSE(dialog.Query->isActive());

    // On cancel Open returns null, but GetResults still reports the row accepted before; a column
    // past the query's two reads as null.
    desktop.answerModal(ui::ModalResult::Cancel);
    EXPECT_TRUE(dialog.Open().isNull());
    EXPECT_EQ(dialog.GetResults(1).toInt(), 5005);
    EXPECT_EQ(dialog.GetResults(2).toString(), QStringLiteral("ÓLEO D'ÁGUA BIODEGRADÁVEL"));
    EXPECT_TRUE(dialog.GetResults(3).isNull());
}

// Without word search the word panel is hidden and Pesquisar1 is disabled, and F3 in the grid
// leaves the six rows as they are.
TEST_P(PesquisaGlobalTest, WithoutWordSearchOnlyTheGridIsOffered) {
    prepare(QStringLiteral("SELECT CODIGO_MATERIAL, NOME FROM NUBRA_MAT.MATERIAL ORDER BY 1"), 1, false);
    inDialog([&](QDialog&) {
        EXPECT_TRUE(dialog.Panel1->isHidden());
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
        EXPECT_EQ(dialog.Query->recordCount(), 6);
        focus(dialog.DBGrid1);
        press(Qt::Key_F3);
        EXPECT_EQ(dialog.Query->recordCount(), 6);
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open().isNull());
}

TEST_P(PesquisaGlobalTest, TitleClicksAlternateOnTheOuterQueryKeepingTheConditionAndTheWord) {
    // The sub-query's own WHERE and ORDER BY are not the statement's.
    const QString sql = QStringLiteral(
        "SELECT CODIGO_MATERIAL, NOME FROM (SELECT * FROM NUBRA_MAT.MATERIAL WHERE SITUACAO = 'D' ORDER BY "
        "NOME) WHERE NOME LIKE :WordSearch");
    prepare(sql, 1, true);
    inDialog([&](QDialog&) {
        searchFor(QStringLiteral("ÓLEO"));
        QStringList orders;
        for (int click = 0; click < 3; ++click) {
            clickTitle(*dialog.DBGrid1, QStringLiteral("NOME"));
            orders << column(*dialog.Query, 0).join(u' ');
        }
        // The first and third clicks give the same order and the second reverses it; after the
        // third, only the outer statement has changed, ending in an ascending order on "NOME" with
        // its marker comment.
        EXPECT_EQ(orders, (QStringList{"5005 5001 5002", "5002 5001 5005", "5005 5001 5002"}));
        EXPECT_EQ(
            dialog.Query->sqlText(),
            QStringLiteral("SELECT CODIGO_MATERIAL, NOME FROM (SELECT * FROM NUBRA_MAT.MATERIAL WHERE "
                           "SITUACAO = 'D' ORDER BY NOME) where NOME LIKE :WordSearch order by \"NOME\" "
                           "ASC /* ORDER ASC */"));
        EXPECT_EQ(wordParameter(), QStringLiteral("%ÓLEO%"));
        // A click on another column orders by it, with codes ascending, and no message is shown
        // along the way.
        clickTitle(*dialog.DBGrid1, QStringLiteral("CODIGO_MATERIAL"));
        EXPECT_EQ(column(*dialog.Query, 0).join(u' '), QStringLiteral("5001 5002 5005"));
        EXPECT_TRUE(desktop.messages().empty());
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open().isNull());
}

// The embedded database names a column without an alias by its expression, as Oracle does, and has no
// column of that name to order by; the server names it by its function (UPPER) and would order by it.
class PesquisaGlobalOnFileTest : public PesquisaGlobalScreen {};

// The failed order shows "Erro no filtro!" as an error, puts back the original SQL with the query
// still open on its two DIESEL rows, and keeps the dialog open, so Return then accepts code 5001.
TEST_F(PesquisaGlobalOnFileTest, AnOrderThatFailsReportsErroNoFiltroAndPutsTheStatementBack) {
    const QString sql = QStringLiteral(
        "SELECT CODIGO_MATERIAL, UPPER(NOME) FROM NUBRA_MAT.MATERIAL WHERE NOME LIKE :WordSearch");
    prepare(sql, 1, true);
    inDialog([&](QDialog& window) {
        searchFor(QStringLiteral("DIESEL"));
        clickTitle(*dialog.DBGrid1, QStringLiteral("UPPER(NOME)"));  // no column of that name to order by
        ASSERT_EQ(desktop.messages().size(), 1u);
        EXPECT_EQ(desktop.messages().front().text, QStringLiteral("Erro no filtro!"));
        EXPECT_EQ(desktop.messages().front().kind, ui::MessageKind::Error);
        EXPECT_EQ(dialog.Query->sqlText(), sql);
        EXPECT_TRUE(dialog.Query->isActive());
        EXPECT_EQ(dialog.Query->recordCount(), 2);
        EXPECT_TRUE(window.isVisible());
        press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open().toInt(), 5001);
}

using PesquisaGlobalLifecycleTest = UiTest;

// CriaPesquisasGlobais creates the three dialogs once, hidden and owned by the application object;
// a second call adds none.
TEST_F(PesquisaGlobalLifecycleTest, TheSharedDialogsLiveFromLoadToUnload) {
    forms::CriaPesquisasGlobais(*app);
    const QList<QObject*> dialogs{F_PesquisaGlobal5, F_PesquisaGlobal2, F_PesquisaGlobal};
    EXPECT_EQ(app->ownedObjects(), dialogs);
    for (QObject* dialog : dialogs) EXPECT_FALSE(static_cast<QWidget*>(dialog)->isVisible());
    forms::CriaPesquisasGlobais(*app);  // no second set
    EXPECT_EQ(app->ownedObjects(), dialogs);

    // The guarded pointer shows that LiberaPesquisasGlobais deletes the dialogs as well as
    // clearing the three globals.
    QPointer<TF_PesquisaGlobal5> freed = F_PesquisaGlobal5;
    forms::LiberaPesquisasGlobais();
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_TRUE(freed.isNull());
    EXPECT_TRUE(app->ownedObjects().isEmpty());

    // Freed by the application object instead: the references do not dangle.
    forms::CriaPesquisasGlobais(*app);
    // Destroying the owner alone, without LiberaPesquisasGlobais, is enough to leave all three
    // globals null.
    app.reset();
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
}

}  // namespace
