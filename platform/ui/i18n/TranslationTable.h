#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "DialogCaptions.h"
#include "LanguageDispatcher.h"

class QWidget;

namespace ui {

// Texts in the dispatcher's languages: Portuguese, Spanish, English. An empty text keeps the Portuguese one.
using LanguageTexts = std::array<QString, LanguageDispatcher::NumOfLanguages>;

// The translated property of a component:
//  - Caption: the window's title for the window itself; the tab text for a page of a QTabWidget; the "text"
//    property (buttons, labels, QAction menu items), else the "title" property (QMenu, QGroupBox), else the
//    "caption" property (grid columns).
//  - Hint: the tooltip.
//  - Item: an item of a QComboBox, the one whose data is the row's Portuguese text (the combo keeps the
//    Portuguese word as the item's data, so the code reads the same value in every language).
enum class TextProperty { Caption, Hint, Item };

// One row of a table: a component, by its objectName, and the texts of one of its properties.
struct TranslationRow {
    QString component;
    TextProperty property;
    LanguageTexts texts;
};

// A numbered string ("IDS_0") that the window's code reads in the active language.
struct NumberedString {
    QString id;
    LanguageTexts texts;
};

// The translation table of one window, linked to the language dispatcher: declared as data, applied to the
// window's components by name at once and again on every language switch, for as long as the window lives.
// Components that do not exist (a descendant removed them) are skipped.
//
//   auto* siLang = new ui::TranslationTable("siLang_F_EntryGrid5", *this, &dataModule.siLangDispatcher_Main);
//   siLang->addRows({{"B_Novo", ui::TextProperty::Caption, {"&Novo", "&Nuevo", "&New"}}, ...});
//   siLang->addStrings({{"IDS_0", {"Listagem ", "Listado", "Report"}}});
//   siLang->setDialogCaptions({ui::standardDialogCaptions(1), ...});
//   ... siLang->string("IDS_0")
//
// Create it once the components it names exist; a descendant adds its own rows to the base's table.
class TranslationTable : public QObject {
    Q_OBJECT
public:
    // The table becomes a child of `window`. Without a dispatcher it stays in language 1.
    TranslationTable(const QString& name, QWidget& window, LanguageDispatcher* dispatcher);

    // Adds rows (a row for a component and property already present replaces it) and applies them.
    void addRows(const std::vector<TranslationRow>& rows);
    // Adds a row for every text of the window found in `glossary` (entries of one text in the three
    // languages, found by the Portuguese one): the caption, hint and combo items of each named component.
    // For windows whose components share a vocabulary (the search dialogs and their descendants).
    void addGlossary(const std::vector<LanguageTexts>& glossary);
    void addStrings(const std::vector<NumberedString>& strings);
    // The message-box captions of this table, one per language; applying the table installs them.
    void setDialogCaptions(const std::array<DialogCaptions, LanguageDispatcher::NumOfLanguages>& captions);

    int activeLanguage() const;
    const std::vector<TranslationRow>& rows() const { return m_rows; }
    const std::vector<NumberedString>& strings() const { return m_strings; }
    // The numbered string in the active language; an unknown id throws std::invalid_argument.
    QString string(const QString& id) const;

    // Applies the active language to the window (done by itself on every switch).
    void apply();

private:
    QString textOf(const LanguageTexts& texts) const;
    void applyRow(const TranslationRow& row);

    QWidget& m_window;
    QPointer<LanguageDispatcher> m_dispatcher;
    std::vector<TranslationRow> m_rows;
    std::vector<NumberedString> m_strings;
    std::optional<std::array<DialogCaptions, LanguageDispatcher::NumOfLanguages>> m_dialogCaptions;
};

}  // namespace ui
