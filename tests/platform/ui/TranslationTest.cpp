/*
 * Exercises the translation layer. A LanguageDispatcher holds the active language, numbered 1 to
 * 3, and each TranslationTable linked to it rewrites its window's texts when the language changes.
 * TranslatedWindow builds a dialog whose widgets carry object names, then fills its table with
 * rows keyed by object name and text property, plus numbered strings read through string(). The
 * tests switch the dispatcher and read the texts back. They also check that a window built after a
 * switch starts in the active language, that a table without a dispatcher stays in language 1, and
 * that message box captions follow the active language and a table's own caption set.
 */
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <stdexcept>

#include "UiTestFixture.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/i18n/LanguageDispatcher.h"
#include "platform/ui/i18n/TranslationTable.h"
#include "platform/ui/widgets/SpeedButton.h"

using ui::TextProperty;

namespace {

// A small translated window: a toolbar button, its menu item, a tab page, a group box and numbered strings.
class TranslatedWindow : public QDialog {
public:
    // Each widget gets the object name its row refers to. The "B_NaoExiste" row has no widget, and
    // building the window must still succeed.
    explicit TranslatedWindow(ui::LanguageDispatcher* dispatcher) {
        setObjectName("F_DetailGrid5");
        setWindowTitle("DetailGrid5");
        B_Novo = new ui::SpeedButton("B_Novo", "&Novo", "Cria um novo registro", ui::Glyph::New, this);
        auto* menu = new QMenu(this);
        Novo1 = menu->addAction("&Novo");
        Novo1->setObjectName("Novo1");
        B_Grava = new ui::SpeedButton("B_Grava", "&Grava", "Grava o registro", ui::Glyph::Save, this);
        auto* tabs = new QTabWidget(this);
        // Has no parent until addTab hands it to the tab widget, which then owns it.
        tabParametros = new QWidget;
        tabParametros->setObjectName("tabParametros");
        tabs->addTab(tabParametros, "Parâmetros");
        tabWidget = tabs;
        group = new QGroupBox("Situação", this);
        group->setObjectName("grpSituacao");

        // The table is bound to this window; dispatcher may be nullptr, as one test below uses.
        siLang = new ui::TranslationTable("siLang_F_DetailGrid5", *this, dispatcher);
        // Each row lists the Portuguese, Spanish and English texts in language order 1 to 3.
        // B_Grava has empty Spanish and English texts, and the tests show its caption then stays
        // as it was.
        siLang->addRows({
            {"F_DetailGrid5", TextProperty::Caption, {"Cadastro", "Registro", "Record"}},
            {"B_Novo", TextProperty::Caption, {"&Novo", "&Nuevo", "&New"}},
            {"B_Novo", TextProperty::Hint, {"Cria um novo registro", "Crea un registro", "Creates a record"}},
            {"Novo1", TextProperty::Caption, {"&Novo", "&Nuevo", "&New"}},
            {"B_Grava", TextProperty::Caption, {"&Grava", "", ""}},
            {"tabParametros", TextProperty::Caption, {"Parâmetros", "Parámetros", "Parameters"}},
            {"grpSituacao", TextProperty::Caption, {"Situação", "Situación", "Status"}},
            {"B_NaoExiste", TextProperty::Caption, {"x", "y", "z"}},
        });
        // Strings are looked up by id through string() and returned in the active language.
        siLang->addStrings({
            {"IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
            {"IDS_1",
             {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
              "Do you save record?"}},
        });
    }

    // Order matches kPortuguese and kEnglish: title, first button caption and hint, menu item,
    // second button, first tab, group title.
    QStringList texts() const {
        return {windowTitle(),   B_Novo->text(),        B_Novo->toolTip(), Novo1->text(),
                B_Grava->text(), tabWidget->tabText(0), group->title()};
    }

    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    QAction* Novo1;
    QWidget* tabParametros;
    QTabWidget* tabWidget;
    QGroupBox* group;
    ui::TranslationTable* siLang;
};

// "&Grava" is in both lists because its row has no text in any other language.
const QStringList kPortuguese{"Cadastro",   "&Novo",   "Cria um novo registro", "&Novo", "&Grava",
                              "Parâmetros", "Situação"};
const QStringList kEnglish{"Record", "&New", "Creates a record", "&New", "&Grava", "Parameters", "Status"};

}  // namespace

using TranslationTest = UiTest;

TEST_F(TranslationTest, DispatcherHasThreeLanguagesAndRefusesOthers) {
    ui::LanguageDispatcher siLangDispatcher_Main;
    EXPECT_EQ(ui::LanguageDispatcher::NumOfLanguages, 3);
    EXPECT_EQ(ui::LanguageDispatcher::languageNames(), QStringList({"Portuguese", "Spanish", "English"}));
    // A new dispatcher starts at language 1, Portuguese.
    EXPECT_EQ(siLangDispatcher_Main.activeLanguage(), 1);
    EXPECT_EQ(siLangDispatcher_Main.language(), "Portuguese");
    EXPECT_TRUE(siLangDispatcher_Main.setLanguage("English"));
    EXPECT_EQ(siLangDispatcher_Main.activeLanguage(), 3);
    // 0, 4 and -1 lie outside 1 to 3; each is refused and the language stays 3.
    for (int wrong : {0, 4, -1}) {
        EXPECT_FALSE(siLangDispatcher_Main.setActiveLanguage(wrong));
        EXPECT_EQ(siLangDispatcher_Main.activeLanguage(), 3);
    }
    // Names outside languageNames() are refused the same way.
    EXPECT_FALSE(siLangDispatcher_Main.setLanguage("French"));
}

TEST_F(TranslationTest, SwitchingTheDispatcherSwitchesEveryOpenLinkedWindow) {
    ui::LanguageDispatcher dispatcher;
    TranslatedWindow first(&dispatcher);
    TranslatedWindow second(&dispatcher);
    // Deleted before any switch, so the switches below check that a destroyed linked window does
    // no harm.
    QPointer<TranslatedWindow> closed = new TranslatedWindow(&dispatcher);
    delete closed;
    EXPECT_EQ(first.texts(), kPortuguese);

    dispatcher.setActiveLanguage(3);
    EXPECT_EQ(first.texts(), kEnglish);
    EXPECT_EQ(second.texts(), kEnglish);

    dispatcher.setActiveLanguage(2);
    EXPECT_EQ(second.B_Novo->text(), "&Nuevo");
    EXPECT_EQ(second.B_Grava->text(), "&Grava");  // no Spanish text: the Portuguese one stays

    dispatcher.setActiveLanguage(1);
    EXPECT_EQ(first.texts(), kPortuguese);
}

TEST_F(TranslationTest, AWindowOpenedAfterTheSwitchStartsInTheActiveLanguage) {
    ui::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(3);
    TranslatedWindow window(&dispatcher);
    // The table takes the active language when it is built, with no later switch needed.
    EXPECT_EQ(window.texts(), kEnglish);
    EXPECT_EQ(window.siLang->string("IDS_0"), "Do you delete record?");
}

TEST_F(TranslationTest, NumberedStringsFollowTheLanguageAndAnUnknownIdIsAnError) {
    ui::LanguageDispatcher dispatcher;
    TranslatedWindow window(&dispatcher);
    const std::vector<QString> expected{"Dados alterados. Deseja gravar o registro?",
                                        "Desea gravar el registro?", "Do you save record?"};
    // language - 1 maps languages 1 to 3 onto indexes 0 to 2 of expected.
    for (int language = 1; language <= 3; ++language) {
        dispatcher.setActiveLanguage(language);
        EXPECT_EQ(window.siLang->string("IDS_1"), expected[static_cast<size_t>(language - 1)]);
    }
    // An unknown id throws std::invalid_argument rather than returning an empty text.
    EXPECT_THROW(window.siLang->string("IDS_9"), std::invalid_argument);

    // With no dispatcher the table stays in language 1.
    TranslatedWindow withoutDispatcher(nullptr);
    EXPECT_EQ(withoutDispatcher.siLang->string("IDS_0"), "Deseja excluir registro?");
}

TEST_F(TranslationTest, MessageBoxButtonsFollowTheLanguageAndATablesOwnCaptions) {
    ui::LanguageDispatcher dispatcher;
    // currentDialogCaptions() is read on each call, so each box takes the captions in force at
    // that moment.
    const auto ask = [] {
        ui::desktop().showMessage(ui::makeMessageBox("?", ui::MessageKind::Confirmation,
                                                     ui::MessageButton::Yes | ui::MessageButton::No,
                                                     ui::currentDialogCaptions()));
    };
    // Reads the captions recorded on the latest message the scripted desktop showed.
    auto lastCaptions = [this] { return desktop.messages().back().buttonCaptions; };
    // One queued Yes answer for each of the three ask() calls below.
    desktop.answerMessage(ui::ModalResult::Yes);
    desktop.answerMessage(ui::ModalResult::Yes);
    desktop.answerMessage(ui::ModalResult::Yes);

    ask();
    EXPECT_EQ(lastCaptions(), QStringList({"&Sim", "&Não"}));
    dispatcher.setActiveLanguage(2);
    ask();
    EXPECT_EQ(lastCaptions(), QStringList({"&Sí", "&No"}));

    TranslatedWindow window(&dispatcher);
    // A copy of the standard Spanish captions with only yes changed, so the result can be told
    // apart from the standard "&Sí".
    ui::DialogCaptions spanish = ui::standardDialogCaptions(2);
    spanish.yes = "&Si";
    window.siLang->setDialogCaptions({ui::standardDialogCaptions(1), spanish, ui::standardDialogCaptions(3)});
    // Switching to 1 and back to 2 applies language 2 again after the table's captions were set.
    dispatcher.setActiveLanguage(1);
    dispatcher.setActiveLanguage(2);
    ask();
    EXPECT_EQ(lastCaptions(), QStringList({"&Si", "&No"}));
}
