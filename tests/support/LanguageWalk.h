#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <map>

#include "platform/ui/data/FieldLink.h"
#include "platform/ui/data/GridColumn.h"
#include "platform/ui/i18n/TranslationTable.h"

// What a walk of a window through the three languages looks at (the library's windows and the integration
// screen): the texts the window shows of its own, and those left Portuguese in another language.
namespace language_walk {

// Every text a window shows of its own, by component and property: captions, titles, hints, menu items and
// the items of plain combo boxes that keep a word as data. Data is left out: data-aware controls, field-name
// combos and grid columns named after their field (their caption is the query's label).
using ShownTexts = std::map<QString, QString>;

inline ShownTexts shownTexts(QWidget& window) {
    ShownTexts texts;
    texts[window.objectName() + QStringLiteral(".title")] = window.windowTitle();
    for (QObject* component : window.findChildren<QObject*>()) {
        const QString name = component->objectName();
        if (name.isEmpty() || dynamic_cast<const ui::FieldBinding*>(component)) continue;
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
        if (auto* combo = qobject_cast<QComboBox*>(component))
            for (int item = 0; item < combo->count(); ++item)
                if (combo->itemData(item).isValid())
                    put(qPrintable(QStringLiteral("item%1").arg(item)), combo->itemText(item));
    }
    return texts;
}

// The texts the window's translation tables declare for `language` (an empty text declares nothing), and
// the base windows' titles, names a descendant replaces in no language.
inline QStringList declaredTexts(const QWidget& window, int language) {
    QStringList texts{QStringLiteral("EntryGrid5"), QStringLiteral("DetailGrid5")};
    const auto add = [&](const ui::LanguageTexts& declared) {
        if (const QString& text = declared[static_cast<size_t>(language - 1)]; !text.isEmpty()) texts << text;
    };
    for (const ui::TranslationTable* table : window.findChildren<ui::TranslationTable*>()) {
        for (const ui::TranslationRow& row : table->rows()) add(row.texts);
        for (const ui::NumberedString& string : table->strings()) add(string.texts);
    }
    return texts;
}

// The texts of `window` that stay as they are in Portuguese after `dispatcher` switches to Spanish or English
// and that no table of the window declares for that language, as "<language> <component>.<property>: <text>";
// the dispatcher is left in Portuguese.
inline QStringList portugueseOnly(QWidget& window, ui::LanguageDispatcher& dispatcher) {
    QStringList untranslated;
    dispatcher.setActiveLanguage(1);
    const ShownTexts portuguese = shownTexts(window);
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (int language : {2, 3}) {
        dispatcher.setActiveLanguage(language);
        const QStringList same = declaredTexts(window, language);
        for (const auto& [key, text] : shownTexts(window)) {
            const auto original = portuguese.find(key);
            if (original != portuguese.end() && original->second == text && text.contains(letter) &&
                !same.contains(text))
                untranslated << QStringLiteral("%1 %2: %3").arg(language).arg(key, text);
        }
    }
    dispatcher.setActiveLanguage(1);
    return untranslated;
}

}  // namespace language_walk
