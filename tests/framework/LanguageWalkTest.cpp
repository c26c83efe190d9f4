#include "EntryGrid5Fixture.h"
#include "LanguageWalk.h"
#include "PesquisaGlobalTestFixture.h"
#include "boundary/LibraryError.h"
#include "errors/U_Erro.h"
#include "framework/editor/C_DetailGrid5.h"
#include "framework/search/C_FiltroGlobal2.h"
#include "framework/search/C_PesquisaGlobal.h"
#include "framework/search/C_PesquisaGlobal2.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "platform/ui/app/Windows.h"

// Every window of the library, opened in Portuguese and then switched to Spanish and English: none of
// its own texts stays Portuguese unless the texts' data says the word is the same in that language.
class LanguageWalkTest : public SearchDialogScreen {
protected:
    ~LanguageWalkTest() override { dispatcher().setActiveLanguage(1); }

    ui::LanguageDispatcher& dispatcher() { return DataModule_Library->siLangDispatcher_Main; }

    // Records, for `window` as it is now, the texts left Portuguese in each other language.
    void walk(QWidget& window) {
        for (int language = 1; language <= ui::LanguageDispatcher::NumOfLanguages; ++language) {
            dispatcher().setActiveLanguage(language);
            grab(window);
        }
        const QStringList found = language_walk::portugueseOnly(window, dispatcher());
        EXPECT_FALSE(language_walk::shownTexts(window).empty());
        untranslated << found;
        ++walked;
    }

    // With NUBRA_GRAB_DIR set, saves the window as shown in the active language, to look at side by side.
    void grab(QWidget& window) {
        const QString folder = qEnvironmentVariable("NUBRA_GRAB_DIR");
        if (folder.isEmpty()) return;
        QCoreApplication::processEvents();
        window.grab().save(
            QStringLiteral("%1/%2-%3.png").arg(folder, window.objectName(), dispatcher().language()));
    }

    // Walks the window of the next modal showing, then closes it.
    void walkNextModal() {
        desktop.answerModal([this](QDialog& window) {
            walk(window);
            ui::closeModal(window, ui::ModalResult::Cancel);
        });
    }

    QStringList untranslated;
    int walked = 0;
};

TEST_F(LanguageWalkTest, EveryWindowShowsItsTextsInTheDispatchersLanguage) {
    walkNextModal();
    F_PesquisaGlobal5->Open(kMaterials, 1, 2, 1, pgWordSearch, QString());
    walkNextModal();
    F_PesquisaGlobal2->Open(kMaterials, 1, 2, 1, pgWordSearch);
    F_PesquisaGlobal->Query->setSql(kMaterials);
    walkNextModal();
    F_PesquisaGlobal->Open();

    TF_EntryGrid5 list;
    walk(list);
    TF_ListaVeiculos vehicles;  // the filter dialog needs a shown list with a query
    vehicles.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vehicles));
    for (int language = 1; language <= ui::LanguageDispatcher::NumOfLanguages; ++language) {
        dispatcher().setActiveLanguage(language);
        grab(vehicles);  // a list screen with its banded grid, to look at
    }
    walkNextModal();
    vehicles.B_Filtro->performClick();

    TF_DetailGrid5 editor;
    walk(editor);

    TF_Erro erro;
    walkNextModal();
    erro.Translate(std::make_exception_ptr(LibraryError(QStringLiteral("Placa não encontrada"))));
    walk(*erro.PopupMenu1);

    EXPECT_EQ(walked, 8);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}
