/*
 * Tests the PesquisaGlobal2 search dialog on the embedded file and on a server database. In each
 * test, `inDialog` first registers a callback that drives the window. `Open` then shows the
 * dialog, and the test checks the value it returns. The tests cover a single hit that waits for
 * the user, a visible ROWID column, and the single style. They also check the exact statement
 * lines the dialog builds in `Query->sql()`.
 */
#include <QComboBox>
#include <QLineEdit>

#include "PesquisaGlobalTestFixture.h"
#include "framework/search/C_PesquisaGlobal2.h"
#include "framework/search/SearchStatement.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

class PesquisaGlobal2Screen : public SearchDialogScreen {
protected:
    using SearchDialogScreen::SearchDialogScreen;

    // Every test uses this shared dialog object, so `inDialog` is always called before `Open`. Its
    // callback acts on the window that `Open` shows.
    TF_PesquisaGlobal2& dialog = *F_PesquisaGlobal2;
};

// The dialog on the embedded file and on a server database.
using PesquisaGlobal2Test = OnEveryBackend<PesquisaGlobal2Screen>;
// Runs each test once per entry of `kBothBackends`, and `backendParamName` names each run.
INSTANTIATE_TEST_SUITE_P(Backends, PesquisaGlobal2Test, ::testing::ValuesIn(kBothBackends), backendParamName);

// Unlike PesquisaGlobal5, a single hit does not close the window. The first Return searches and
// moves the focus to the grid, and only a second Return in the grid accepts the row.
TEST_P(PesquisaGlobal2Test, OneHitWaitsForTheUserAndEnterInThePanelSearches) {
    inDialog([&](QDialog& window) {
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Contendo"));  // operator 1 here
        EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
        dialog.Word_Search->setText(QStringLiteral("D'ÁGUA"));
        focus(dialog.ComboBox1);
        press(Qt::Key_Return);  // search, then the grid
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(dialog.Query->recordCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1);
        // The caller's statement is wrapped as a sub-select followed by the two marker lines. The
        // typed apostrophe is doubled inside the LIKE literal, and the column is compared through
        // Upper.
        EXPECT_EQ(dialog.Query->sql(),
                  (QStringList{"SELECT * FROM (", kMaterials, ")", forms::kWhereMarker,
                               "WHERE Upper(\"Descrição\") LIKE '%D''ÁGUA%' ", forms::kOrderByMarker}));
        press(Qt::Key_Return);  // in the grid: accept
    });
    // Accepting the row makes `Open` return its value, here 5005.
    EXPECT_EQ(dialog.Open(kMaterials, 1, 2, 1, pgWordSearch).toInt(), 5005);
}

// In this dialog ROWID counts as an ordinary column. It is visible and is one of the three entries
// in ComboBox1.
TEST_P(PesquisaGlobal2Test, TheRowIdentifierIsAColumnLikeAnyOther) {
    inDialog([&](QDialog&) {
        EXPECT_EQ(dialog.ComboBox1->count(), 3);
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("Código"));
        const ui::GridColumn* rowId = dialog.DBGrid1->columnByFieldName(QStringLiteral("ROWID"));
        ASSERT_NE(rowId, nullptr);
        EXPECT_TRUE(rowId->isVisible());
        clickTitle(*dialog.DBGrid1, QStringLiteral("Descrição"));
        // `mid(3)` skips the three wrapper lines. A title click adds an ORDER BY line after the
        // order marker, and no condition line appears.
        EXPECT_EQ(dialog.Query->sql().mid(3),
                  (QStringList{forms::kWhereMarker, forms::kOrderByMarker, "ORDER BY \"Descrição\""}));
        EXPECT_EQ(column(*dialog.Query, 1).first(), QStringLiteral("5003"));
        focus(dialog.Word_Search);
        press(Qt::Key_Escape);
    });
    // Escape in the word box cancels the dialog, so `Open` returns a null QVariant.
    EXPECT_TRUE(dialog
                    .Open(QStringLiteral("SELECT ROWID, CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM "
                                         "NUBRA_MAT.MATERIAL"),
                          2, 2, 1, pgWordSearch)
                    .isNull());
}

// With `pgSingle` the search panel and its button are hidden, and the search menu entry is
// disabled.
TEST_P(PesquisaGlobal2Test, SingleStyleHidesThePanelAndTheSearchKey) {
    inDialog([&](QDialog&) {
        EXPECT_TRUE(dialog.Panel1->isHidden());
        EXPECT_TRUE(dialog.B_Pesquisa->isHidden());
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
        focus(dialog.DBGrid1);
        press(Qt::Key_F3);
        // Five lines means the wrapper plus the two markers and no WHERE line, so F3 in the grid
        // added no condition.
        EXPECT_EQ(dialog.Query->sql().size(), 5);
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open(kMaterials, 1, 2, 1, pgSingle).isNull());
}

}  // namespace
