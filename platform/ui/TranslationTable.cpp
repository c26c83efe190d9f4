/*
 * Applies per-language texts to the controls of one window. Rows name a component by object name
 * and say whether their text is its caption or its hint; numbered strings are looked up on demand;
 * dialog captions are kept for every language. Rows are applied when added and all again on each
 * languageChanged from the dispatcher. Languages are numbered from 1 and index the text arrays at
 * language minus one.
 */
#include "platform/ui/TranslationTable.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// A QTabWidget keeps its pages in an internal QStackedWidget, so a page's tab widget is its
// grandparent; any other widget gives nullptr.
QTabWidget* tabWidgetOf(QWidget* page) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void setCaption(QObject* component, const QString& text) {
    if (auto* widget = qobject_cast<QWidget*>(component)) {
        if (widget->isWindow()) {
            widget->setWindowTitle(text);
            return;
        }
        if (QTabWidget* tabs = tabWidgetOf(widget)) {
            tabs->setTabText(tabs->indexOf(widget), text);
            return;
        }
    }
    // Other components take the first of these properties they declare; one with none of them is
    // left unchanged.
    for (const char* property : {"text", "title", "caption"}) {
        if (component->metaObject()->indexOfProperty(property) >= 0) {
            component->setProperty(property, text);
            return;
        }
    }
}

}  // namespace

TranslationTable::TranslationTable(const QString& name, QWidget& window, LanguageDispatcher* dispatcher)
    : QObject(&window), m_window(window), m_dispatcher(dispatcher) {
    setObjectName(name);
    // Without a dispatcher nothing reapplies the rows, and activeLanguage stays 1.
    if (dispatcher) connect(dispatcher, &LanguageDispatcher::languageChanged, this, &TranslationTable::apply);
}

void TranslationTable::addRows(const std::vector<TranslationRow>& rows) {
    for (const TranslationRow& row : rows) {
        auto same = std::find_if(m_rows.begin(), m_rows.end(), [&](const TranslationRow& existing) {
            return existing.component == row.component && existing.property == row.property;
        });
        // A row for the same component and property replaces the earlier one, so a language change
        // applies only the latest text.
        if (same != m_rows.end())
            *same = row;
        else
            m_rows.push_back(row);
        applyRow(row);
    }
}

void TranslationTable::addStrings(const std::vector<NumberedString>& strings) {
    for (const NumberedString& added : strings) {
        auto same = std::find_if(m_strings.begin(), m_strings.end(),
                                 [&](const NumberedString& existing) { return existing.id == added.id; });
        if (same != m_strings.end())
            *same = added;
        else
            m_strings.push_back(added);
    }
}

void TranslationTable::setDialogCaptions(
    const std::array<DialogCaptions, LanguageDispatcher::NumOfLanguages>& captions) {
    m_dialogCaptions = captions;
    setCurrentDialogCaptions((*m_dialogCaptions)[static_cast<size_t>(activeLanguage() - 1)]);
}

int TranslationTable::activeLanguage() const {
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
    if (m_dialogCaptions)
        setCurrentDialogCaptions((*m_dialogCaptions)[static_cast<size_t>(activeLanguage() - 1)]);
}

QString TranslationTable::textOf(const LanguageTexts& texts) const {
    const QString& text = texts[static_cast<size_t>(activeLanguage() - 1)];
    // A missing translation falls back to the first language: with language 2 active and texts[1]
    // empty, texts[0] is shown.
    return text.isEmpty() ? texts[0] : text;
}

void TranslationTable::applyRow(const TranslationRow& row) {
    QObject* component =
        m_window.objectName() == row.component ? &m_window : m_window.findChild<QObject*>(row.component);
    // A name that matches no object in the window is skipped without error.
    if (!component) return;
    const QString text = textOf(row.texts);
    if (row.property == TextProperty::Hint)
        component->setProperty("toolTip", text);
    else
        setCaption(component, text);
}

}  // namespace ui
