/*
 * Tests the PesquisaGlobal5 search dialog on both backends through two helpers. `lookUp` opens it
 * with fixed arguments, and `searchFor` types a word and presses Enter in the word box. Each test
 * first registers an `inDialog` callback that drives the shown window, then calls `Open`. The test
 * then checks the returned value, the rows and statement lines in `Query`, and the modals recorded
 * by `desktop`. The cases cover immediate acceptance of a single hit, LIKE wildcards, case modes
 * kept between openings, title-click ordering, the hidden ROWID, key routing, errors raised before
 * the window shows, pasted line breaks and translated titles.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "PesquisaGlobalTestFixture.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "framework/search/SearchStatement.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/look/StyleRepository.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

class PesquisaGlobal5Screen : public SearchDialogScreen {
protected:
    using SearchDialogScreen::SearchDialogScreen;

    TF_PesquisaGlobal5& dialog = *F_PesquisaGlobal5;

    // Defaults to `kMaterials` in word-search style with no initial order. Tests that need other
    // numeric arguments call `dialog.Open` directly.
    QVariant lookUp(const QString& sql = kMaterials, pgStyle style = pgWordSearch,
                    const QString& order = {}) {
        return dialog.Open(sql, 1, 2, 3, style, order);
    }

    // Types the word and presses Enter in the word box.
    void searchFor(const QString& word) {
        // The focus must be in the word box, because Enter searches only there; elsewhere it
        // accepts the row.
        focus(dialog.Word_Search);
        dialog.Word_Search->setText(word);
        press(Qt::Key_Return);
    }
};

// The dialog on the embedded file and on a server database.
using PesquisaGlobal5Test = OnEveryBackend<PesquisaGlobal5Screen>;
INSTANTIATE_TEST_SUITE_P(Backends, PesquisaGlobal5Test, ::testing::ValuesIn(kBothBackends), backendParamName);

// Here a single hit closes the dialog at once, where PesquisaGlobal2 waits for a second Enter.
TEST_P(PesquisaGlobal5Test, AWordWithOneHitIsAcceptedAtOnceEvenWithAnApostrophe) {
    QStringList statement;
    inDialog([&](QDialog&) {
        EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Contendo"));
        searchFor(QStringLiteral("D'ÁGUA"));
        statement = dialog.Query->sql();
    });
    EXPECT_EQ(lookUp().toInt(), 5005);
    EXPECT_EQ(statement.value(4), QStringLiteral("WHERE Upper(\"Descrição\") LIKE '%D''ÁGUA%' "));
    // Once `Open` returns, the query is closed, and exactly one modal window was recorded, with
    // the dialog's object name and title.
    EXPECT_FALSE(dialog.Query->isActive());
    ASSERT_EQ(desktop.modals().size(), 1u);
    EXPECT_EQ(desktop.modals().front().objectName, QStringLiteral("F_PesquisaGlobal5"));
    EXPECT_EQ(desktop.modals().front().windowTitle, QStringLiteral("Pesquisa "));
}

TEST_P(PesquisaGlobal5Test, TwoHitsStayOnTheFirstRowWithTheFocusInTheWordBoxAndNoneFocusTheGrid) {
    inDialog([&](QDialog& window) {
        searchFor(QStringLiteral("óleo"));  // a–z only: "óLEO" finds nothing in capitals
        // With no hits the focus moves to the grid. With several hits it stays in the word box on
        // row 0, and the window stays open.
        EXPECT_EQ(dialog.Query->recordCount(), 0);
        EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1);

        searchFor(QStringLiteral("ÓLEO"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(dialog.Query->recordCount(), 3);
        EXPECT_EQ(dialog.Query->currentRow(), 0);
        EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(lookUp().isNull());
    EXPECT_FALSE(dialog.Query->isActive());
}

// Typed percent signs and underscores match as LIKE's wildcards; quotes and backslashes stay text.
TEST_P(PesquisaGlobal5Test, TypedWildcardsMatchAsInLike) {
    const struct {
        const char* word;
        QStringList codes;
    } cases[] = {
        {"S_0", {"5001", "5002"}},  // S10 and S500
        {"L_O", {"5001", "5002", "5005"}},
        {"%", {"5001", "5002", "5003", "5004", "5005", "5006"}},
        {"\\", {}},
        {"%' OR '1'='1", {}},
    };
    inDialog([&](QDialog&) {
        for (const auto& c : cases) {
            searchFor(QString::fromUtf8(c.word));
            // The query stays active for every word, so the backslash and the quote text still
            // produce a valid statement that simply matches nothing.
            EXPECT_TRUE(dialog.Query->isActive()) << c.word;
            EXPECT_EQ(column(*dialog.Query, 0), c.codes) << c.word;
        }
        // `%` inside the word matches the Á, which leaves a single hit; the dialog closes and
        // returns 5005.
        searchFor(QStringLiteral("D'%GUA"));  // one hit: accepted at once
    });
    EXPECT_EQ(lookUp().toInt(), 5005);
}

TEST_P(PesquisaGlobal5Test, CaseModesAndTheWordStayFromOneSearchToTheNext) {
    struct Case {
        QRadioButton* mode;
        const char* word;
        int hits;
    };
    // The case modes change which rows match: the two non-identical modes find "diesel" in either
    // case, while RadioIdentico finds only "DIESEL".
    inDialog([&](QDialog&) {
        const Case cases[] = {
            {dialog.RadioMaiuscula, "diesel", 2},
            {dialog.RadioMinuscula, "DIESEL", 2},
            {dialog.RadioIdentico, "diesel", 0},
            {dialog.RadioIdentico, "DIESEL", 2},
        };
        for (const Case& c : cases) {
            c.mode->setChecked(true);
            searchFor(QString::fromUtf8(c.word));
            EXPECT_EQ(dialog.Query->recordCount(), c.hits) << c.word;
        }
        press(Qt::Key_Escape);
    });
    // This second opening exists only so the next callback can inspect the dialog, so its return
    // value is ignored.
    lookUp();
    inDialog([&](QDialog&) {
        EXPECT_TRUE(dialog.RadioIdentico->isChecked());
        EXPECT_EQ(dialog.Word_Search->text(), QStringLiteral("DIESEL"));
        // The next opening keeps the last mode and word, and selects the word so that typing
        // replaces it. The find button is enabled because the word is not empty.
        EXPECT_EQ(dialog.Word_Search->selectedText(), QStringLiteral("DIESEL"));
        EXPECT_TRUE(dialog.B_Localiza->isEnabled());
        EXPECT_EQ(dialog.Query->recordCount(), 6);  // Open starts without a condition
        press(Qt::Key_Escape);
    });
    lookUp();
}

TEST_P(PesquisaGlobal5Test, SearchesAndTitleClicksKeepOneConditionAndAnAscendingOrder) {
    inDialog([&](QDialog&) {
        // This starting order comes from the `" Descrição "` order argument passed to `lookUp`
        // below.
        EXPECT_EQ(column(*dialog.Query, 0), (QStringList{"5003", "5006", "5004", "5005", "5001", "5002"}));
        searchFor(QStringLiteral("DIESEL"));
        searchFor(QStringLiteral("ÓLEO"));
        // The second search replaces the first condition instead of adding to it, so only the
        // three ÓLEO rows remain.
        EXPECT_EQ(column(*dialog.Query, 0), (QStringList{"5005", "5001", "5002"}));
        clickTitle(*dialog.DBGrid1, QStringLiteral("Código"));
        clickTitle(*dialog.DBGrid1, QStringLiteral("Código"));
        EXPECT_EQ(column(*dialog.Query, 0), (QStringList{"5001", "5002", "5005"}));
        // After two clicks on the same title, the statement holds a single ORDER BY line on Código
        // with no direction, and the rows are ascending.
        EXPECT_EQ(dialog.Query->sql(), (QStringList{"SELECT * FROM (", kMaterials, ")", forms::kWhereMarker,
                                                    "WHERE Upper(\"Descrição\") LIKE '%ÓLEO%' ",
                                                    forms::kOrderByMarker, "ORDER BY \"Código\""}));
        press(Qt::Key_Escape);
    });
    lookUp(kMaterials, pgWordSearch, QStringLiteral(" Descrição "));
}

TEST_P(PesquisaGlobal5Test, TheRowIdentifierIsNeitherShownNorOffered) {
    const QString withRowId = QStringLiteral(
        "SELECT ROWID, CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM NUBRA_MAT.MATERIAL");
    inDialog([&](QDialog&) {
        // The ROWID column is left out of ComboBox1, so only two fields are offered.
        EXPECT_EQ(dialog.ComboBox1->count(), 2);
        EXPECT_EQ(dialog.ComboBox1->itemText(0), QStringLiteral("Código"));
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("Código"));  // column 2 of the statement
        const ui::GridColumn* rowId = dialog.DBGrid1->columnByFieldName(QStringLiteral("ROWID"));
        ASSERT_NE(rowId, nullptr);
        EXPECT_FALSE(rowId->isVisible());
        // Index 1 is Descrição, so DIESEL is searched in the names.
        dialog.ComboBox1->setCurrentIndex(1);
        searchFor(QStringLiteral("DIESEL"));
        EXPECT_FALSE(rowId->isVisible());  // also after the search's open
        focus(dialog.DBGrid1);
        press(Qt::Key_Down);
        // Down then Return in the grid accepts the second of the two DIESEL rows, which is 5002.
        press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(withRowId, 2, 2, 3, pgWordSearch, {}).toInt(), 5002);
}

TEST_P(PesquisaGlobal5Test, SingleStyleShowsTheGridOnlyAndEnterAcceptsTheRow) {
    inDialog([&](QDialog&) {
        EXPECT_TRUE(dialog.Panel1->isHidden());
        // In the single style the focus starts on the grid. F3 leaves the statement unchanged, and
        // Down and Return accept the second row in Descrição order, which is 5006.
        EXPECT_TRUE(dialog.B_Localiza->isHidden());
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1);
        const QStringList statement = dialog.Query->sql();
        press(Qt::Key_F3);
        EXPECT_EQ(dialog.Query->sql(), statement);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(lookUp(kMaterials, pgSingle, QStringLiteral("Descrição")).toInt(), 5006);
}

TEST_P(PesquisaGlobal5Test, KeysFollowTheFocusedControl) {
    inDialog([&](QDialog&) {
        EXPECT_FALSE(dialog.B_Localiza->isEnabled());
        focus(dialog.DBGrid1);
        // F3 from the grid ignores the button's state. The empty word becomes `'%%'`, which
        // matches all six rows.
        press(Qt::Key_F3);  // searches with the empty word although the button is disabled
        EXPECT_EQ(dialog.Query->sql().value(4), QStringLiteral("WHERE Upper(\"Código\") LIKE '%%' "));
        EXPECT_EQ(dialog.Query->recordCount(), 6);
        EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1);

        dialog.Word_Search->setText(QStringLiteral("500"));
        // Typing a word enables the find button. F3 pressed from ComboBox2 searches "500" in
        // Código and keeps the focus there.
        EXPECT_TRUE(dialog.B_Localiza->isEnabled());
        focus(dialog.ComboBox2);
        press(Qt::Key_F3);
        EXPECT_EQ(dialog.Query->recordCount(), 6);
        EXPECT_EQ(QApplication::focusWidget(), dialog.ComboBox2);
        press(Qt::Key_Return);  // accepts: Enter searches only in the word box
    });
    // Return in ComboBox2 accepted the current first row, so `Open` returns 5001.
    EXPECT_EQ(dialog.Open(kMaterials, 1, 1, 3, pgWordSearch, {}).toInt(), 5001);

    inDialog([&](QDialog&) {
        const QRect row = dialog.DBGrid1->visualRect(dialog.DBGrid1->model()->index(2, 1));
        // Double-clicking a cell of row index 2 accepts that row, the third one, which is 5003.
        QTest::mouseDClick(dialog.DBGrid1->viewport(), Qt::LeftButton, {}, row.center());
    });
    EXPECT_EQ(lookUp().toInt(), 5003);
}

TEST_P(PesquisaGlobal5Test, AFaultyStatementReachesTheCallerBeforeTheWindowShows) {
    // `Open` throws `DatabaseError` on the faulty statement. No modal window was shown, and the
    // query still holds the statement as its second line.
    EXPECT_THROW(lookUp(QStringLiteral("SELECT NADA FROM NUBRA_MAT.MATERIAL")), db::DatabaseError);
    EXPECT_TRUE(desktop.modals().empty());
    EXPECT_EQ(dialog.Query->sql().value(1), QStringLiteral("SELECT NADA FROM NUBRA_MAT.MATERIAL"));
}

// A pasted word keeps no line break, so neither a marker text nor CR LF in it changes what a later title
// click and search do: each search finds exactly the rows holding its word.
TEST_P(PesquisaGlobal5Test, PastedLineBreaksBecomeBlanksAndLaterSearchesFindOnlyTheirWord) {
    const struct {
        const char* typed;
        const char* shown;
        int hits;
    } searches[] = {
        {"DIESEL\n/* Clausula WHERE */", "DIESEL /* Clausula WHERE */", 0},
        {"1 OR 1=1 --", "1 OR 1=1 --", 0},
        {"ÓLEO\r\nDIESEL", "ÓLEO DIESEL", 2},
        {"ÓLEO", "ÓLEO", 3},
    };
    inDialog([&](QDialog&) {
        // Identical mode makes the hit counts depend on the exact capitals of each word.
        dialog.RadioIdentico->setChecked(true);
        for (const auto& s : searches) {
            SCOPED_TRACE(s.typed);
            searchFor(QString::fromUtf8(s.typed));
            EXPECT_EQ(dialog.Word_Search->text(), QString::fromUtf8(s.shown));
            EXPECT_EQ(dialog.Query->recordCount(), s.hits);
            // A title click after each search must keep the same hit count, so the condition
            // survives the reordering.
            clickTitle(*dialog.DBGrid1, QStringLiteral("Código"));
            EXPECT_EQ(dialog.Query->recordCount(), s.hits);
        }
        // After the last search and its title click, the three ÓLEO rows are in ascending Código
        // order.
        EXPECT_EQ(column(*dialog.Query, 0), (QStringList{"5001", "5002", "5005"}));
        press(Qt::Key_Escape);
    });
    lookUp();
}

}  // namespace

// The test loops over three languages. For each one the field list and the visible grid titles
// must be translated, while the header keeps the shared colours and a bold font.
TEST_P(PesquisaGlobal5Test, FieldsAndTitlesFollowTheLanguageUnderTheSharedHeaderStyle) {
    const ui::CellStyle shared = ui::StyleRepository().tableSheet().header;
    const std::vector<std::pair<int, QStringList>> languages{
        {1, {"Código", "Descrição"}}, {2, {"Código", "Descripción"}}, {3, {"Code", "Description"}}};
    QStringList statement;
    for (const auto& [language, names] : languages) {
        SCOPED_TRACE(language);
        // The language must switch successfully before the dialog opens, because the titles are
        // read while it is shown.
        ASSERT_TRUE(session.module().siLangDispatcher_Main.setActiveLanguage(language));
        inDialog([&](QDialog&) {
            QStringList offered;
            for (int index = 0; index < dialog.ComboBox1->count(); ++index)
                offered << dialog.ComboBox1->itemText(index);
            EXPECT_EQ(offered, names);
            // `names[1]` is the Descrição entry in that language, and it starts selected.
            EXPECT_EQ(dialog.ComboBox1->currentText(), names[1]);
            QStringList titles;
            for (const ui::GridColumn* column : dialog.DBGrid1->columns())
                if (column->isVisible()) titles << column->caption();
            EXPECT_EQ(titles, names);
            const ui::CellStyle& header = dialog.DBGrid1->gridStyle().header;
            EXPECT_EQ(header.background, shared.background);
            EXPECT_EQ(header.text, shared.text);
            EXPECT_TRUE(header.font && header.font->bold());
            searchFor(QStringLiteral("D'ÁGUA"));
            statement = dialog.Query->sql();
        });
        EXPECT_EQ(lookUp().toInt(), 5005);
        // The search names the statement's column, whatever the list shows.
        EXPECT_EQ(statement.value(4), QStringLiteral("WHERE Upper(\"Descrição\") LIKE '%D''ÁGUA%' "));
    }
}
