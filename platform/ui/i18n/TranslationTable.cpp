/*
 * Stores one window's translation rows and numbered strings and pushes the active language into
 * the window's components by object name. Rows are applied as they are added and again whenever
 * the dispatcher emits languageChanged, which is connected to apply. The language number is read
 * from the dispatcher at each use rather than cached. A language whose text is empty falls back to
 * the Portuguese one, and a caption goes to the window title, a tab label, or the first of the
 * text, title and caption properties that the component has.
 */
#include "TranslationTable.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// A QTabWidget page's parent is the tab widget's internal QStackedWidget, and that stack's parent
// is the tab widget itself.
QTabWidget* tabWidgetOf(QWidget* page) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void setCaption(QObject* component, const QString& text) {
    if (auto* widget = qobject_cast<QWidget*>(component)) {
        // Checked before the tab case, so a top-level window always gets its title set.
        if (widget->isWindow()) {
            widget->setWindowTitle(text);
            return;
        }
        if (QTabWidget* tabs = tabWidgetOf(widget)) {
            tabs->setTabText(tabs->indexOf(widget), text);
            return;
        }
    }
    // The first property found wins; a component with none of them is left as it is.
    for (const char* property : {"text", "title", "caption"}) {
        if (component->metaObject()->indexOfProperty(property) >= 0) {
            component->setProperty(property, text);
            return;
        }
    }
}

// Reads the window title or the first of the same three properties that setCaption writes; the
// result is the Portuguese text looked up in the glossary.
QString captionOf(const QObject& component) {
    if (const auto* widget = qobject_cast<const QWidget*>(&component); widget && widget->isWindow())
        return widget->windowTitle();
    for (const char* property : {"text", "title", "caption"})
        if (component.metaObject()->indexOfProperty(property) >= 0)
            return component.property(property).toString();
    return {};
}

}  // namespace

TranslationTable::TranslationTable(const QString& name, QWidget& window, LanguageDispatcher* dispatcher)
    : QObject(&window), m_window(window), m_dispatcher(dispatcher) {
    setObjectName(name);
    // Without a dispatcher nothing triggers apply, and activeLanguage reports 1.
    if (dispatcher) connect(dispatcher, &LanguageDispatcher::languageChanged, this, &TranslationTable::apply);
}

void TranslationTable::addRows(const std::vector<TranslationRow>& rows) {
    for (const TranslationRow& row : rows) {
        auto same = std::find_if(m_rows.begin(), m_rows.end(), [&](const TranslationRow& existing) {
            // Rows match on component and property; Item rows must also share the Portuguese text,
            // so one combo can hold one row per item.
            return existing.component == row.component && existing.property == row.property &&
                   (row.property != TextProperty::Item || existing.texts[0] == row.texts[0]);
        });
        if (same != m_rows.end())
            *same = row;
        else
            m_rows.push_back(row);
        // Each row is applied at once, so the window shows the active language without waiting for
        // a switch.
        applyRow(row);
    }
}

void TranslationTable::addGlossary(const std::vector<LanguageTexts>& glossary) {
    // Empty texts never match, so components without a text add no rows.
    const auto entryFor = [&](const QString& portuguese) -> const LanguageTexts* {
        if (portuguese.isEmpty()) return nullptr;
        const auto entry = std::find_if(glossary.begin(), glossary.end(),
                                        [&](const LanguageTexts& texts) { return texts[0] == portuguese; });
        return entry == glossary.end() ? nullptr : &*entry;
    };
    QList<QObject*> components = m_window.findChildren<QObject*>();
    // findChildren returns only descendants, so the window is added to let its own title be
    // translated as well.
    components.prepend(&m_window);
    std::vector<TranslationRow> rows;
    for (const QObject* component : std::as_const(components)) {
        const QString name = component->objectName();
        // Rows address components by name, so unnamed components are skipped.
        if (name.isEmpty()) continue;
        if (const LanguageTexts* texts = entryFor(captionOf(*component)))
            rows.push_back({name, TextProperty::Caption, *texts});
        if (const LanguageTexts* texts = entryFor(component->property("toolTip").toString()))
            rows.push_back({name, TextProperty::Hint, *texts});
        // Combo items are matched by their data, the Portuguese word, not by the text they show.
        if (const auto* combo = qobject_cast<const QComboBox*>(component))
            for (int item = 0; item < combo->count(); ++item)
                if (const LanguageTexts* texts = entryFor(combo->itemData(item).toString()))
                    rows.push_back({name, TextProperty::Item, *texts});
    }
    addRows(rows);
}

void TranslationTable::addStrings(const std::vector<NumberedString>& strings) {
    for (const NumberedString& added : strings) {
        auto same = std::find_if(m_strings.begin(), m_strings.end(),
                                 [&](const NumberedString& existing) { return existing.id == added.id; });
        // A string with the same id replaces the earlier one in its old position.
        if (same != m_strings.end())
            *same = added;
        else
            m_strings.push_back(added);
    }
}

void TranslationTable::setDialogCaptions(
    const std::array<DialogCaptions, LanguageDispatcher::NumOfLanguages>& captions) {
    m_dialogCaptions = captions;
    // Installed at once for the current language, so a table set up after a switch still shows its
    // own captions.
    setCurrentDialogCaptions((*m_dialogCaptions)[static_cast<size_t>(activeLanguage() - 1)]);
}

int TranslationTable::activeLanguage() const {
    // Language numbers start at 1; textOf and the caption lookups subtract one to get the array
    // index.
    return m_dispatcher ? m_dispatcher->activeLanguage() : 1;
}

QString TranslationTable::string(const QString& id) const {
    auto found = std::find_if(m_strings.begin(), m_strings.end(),
                              [&](const NumberedString& string) { return string.id == id; });
    if (found == m_strings.end())
        throw std::invalid_argument(QStringLiteral("%1: no string %2").arg(objectName(), id).toStdString());
    return textOf(found->texts);
}

void TranslationTable::apply() {
    for (const TranslationRow& row : m_rows) applyRow(row);
    // These override the standard captions, which the dispatcher installs before it emits
    // languageChanged.
    if (m_dialogCaptions)
        setCurrentDialogCaptions((*m_dialogCaptions)[static_cast<size_t>(activeLanguage() - 1)]);
}

QString TranslationTable::textOf(const LanguageTexts& texts) const {
    const QString& text = texts[static_cast<size_t>(activeLanguage() - 1)];
    // With English active, {"&Novo", "", ""} gives "&Novo".
    return text.isEmpty() ? texts[0] : text;
}

void TranslationTable::applyRow(const TranslationRow& row) {
    // The window is matched by its own name first, because findChild searches only its
    // descendants.
    QObject* component =
        m_window.objectName() == row.component ? &m_window : m_window.findChild<QObject*>(row.component);
    // A name with no component, such as one a descendant removed, is skipped without error.
    if (!component) return;
    const QString text = textOf(row.texts);
    if (row.property == TextProperty::Hint) {
        component->setProperty("toolTip", text);
    } else if (row.property == TextProperty::Item) {
        if (auto* combo = qobject_cast<QComboBox*>(component))
            if (const int item = combo->findData(row.texts[0]); item >= 0) combo->setItemText(item, text);
    } else {
        setCaption(component, text);
    }
}

}  // namespace ui
