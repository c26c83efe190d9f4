#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <map>

#include "EntryGrid5Fixture.h"
#include "PesquisaGlobalTestFixture.h"
#include "boundary/LibraryError.h"
#include "errors/U_Erro.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/LibraryTexts.h"
#include "platform/ui/Windows.h"
#include "platform/ui/data/DataComboBox.h"
#include "platform/ui/data/GridColumn.h"

namespace {

// Every text a window shows of its own, by component and property: captions, titles, hints, menu items and
// the items of plain combo boxes that keep a word as data. Data is left out: data-aware combos, field-name
// combos and grid columns named after their field (their caption is the query's label).
using ShownTexts = std::map<QString, QString>;

ShownTexts shownTexts(QWidget& window) {
    ShownTexts texts;
    texts[window.objectName() + QStringLiteral(".title")] = window.windowTitle();
    for (QObject* component : window.findChildren<QObject*>()) {
        const QString name = component->objectName();
        if (name.isEmpty()) continue;
        const auto put = [&](const char* property, const QString& text) {
            if (!text.isEmpty()) texts[name + u'.' + QLatin1String(property)] = text;
        };
        if (auto* button = qobject_cast<QAbstractButton*>(component)) put("text", button->text());
        if (auto* label = qobject_cast<QLabel*>(component)) put("text", label->text());
        if (auto* box = qobject_cast<QGroupBox*>(component)) put("title", box->title());
        if (auto* menu = qobject_cast<QMenu*>(component)) put("title", menu->title());
        if (auto* action = qobject_cast<QAction*>(component); action && !action->isSeparator())
            put("text", action->text());
        if (auto* widget = qobject_cast<QWidget*>(component)) put("hint", widget->toolTip());
        if (auto* column = qobject_cast<ui::GridColumn*>(component); column && name != column->fieldName())
            put("caption", column->caption());
        if (auto* combo = qobject_cast<QComboBox*>(component); combo && !qobject_cast<ui::DataComboBox*>(combo))
            for (int item = 0; item < combo->count(); ++item)
                if (combo->itemData(item).isValid()) put(qPrintable(QStringLiteral("item%1").arg(item)), combo->itemText(item));
    }
    return texts;
}

// The library's texts that are the same word in `language` as in Portuguese, as the texts' data says.
QStringList sameWords(int language) {
    // The base windows' titles are names a descendant replaces, in no language.
    QStringList words{QStringLiteral("EntryGrid5"), QStringLiteral("DetailGrid5"), QStringLiteral("&OK")};
    // The list screen's and the record editor's own tables.
    if (language == 2) words << QStringLiteral("&Filtro") << QStringLiteral("&Imprime") << QStringLiteral("&Modifica");
    for (const ui::LanguageTexts& texts : libraryGlossary())
        if (texts[static_cast<size_t>(language - 1)] == texts[0]) words << texts[0];
    return words;
}

}  // namespace

// Every window of the library, opened in Portuguese and then switched to Spanish and English: none of
// its own texts stays Portuguese unless the texts' data says the word is the same in that language.
class LanguageWalkTest : public SearchDialogTest {
protected:
    ~LanguageWalkTest() override { dispatcher().setActiveLanguage(1); }

    ui::LanguageDispatcher& dispatcher() { return DataModule_Library->siLangDispatcher_Main; }

    // Records, for `window` as it is now, the texts left Portuguese in each other language.
    void walk(QWidget& window) {
        dispatcher().setActiveLanguage(1);
        const ShownTexts portuguese = shownTexts(window);
        EXPECT_FALSE(portuguese.empty());
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        grab(window);
        for (int language : {2, 3}) {
            dispatcher().setActiveLanguage(language);
            grab(window);
            const QStringList same = sameWords(language);
            for (const auto& [key, text] : shownTexts(window)) {
                const auto original = portuguese.find(key);
                if (original != portuguese.end() && original->second == text && text.contains(letter) &&
                    !same.contains(text))
                    untranslated << QStringLiteral("%1 %2: %3").arg(language).arg(key, text);
            }
        }
        dispatcher().setActiveLanguage(1);
        ++walked;
    }

    // With NUBRA_GRAB_DIR set, saves the window as shown in the active language, to look at side by side.
    void grab(QWidget& window) {
        const QString folder = qEnvironmentVariable("NUBRA_GRAB_DIR");
        if (folder.isEmpty()) return;
        QCoreApplication::processEvents();
        window.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, window.objectName(), dispatcher().language()));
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
