#pragma once

#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "platform/ui/i18n/TranslationTable.h"

// The translation tables of the integration's screens.
namespace epta {

// One text of a component of a screen, in the three languages.
struct ScreenText {
    const char* component;
    ui::TextProperty property;
    ui::LanguageTexts texts;
};

// The screen's table, following the library's language dispatcher, with its texts, its numbered strings and
// the standard dialog captions. `applyLanguage` (what no table row can name: band captions, captions that
// change) runs on every switch of language; the caller runs it once itself, having kept the table.
ui::TranslationTable* translationTable(QWidget& window, const char* name, std::span<const ScreenText> texts,
                                       const std::vector<ui::NumberedString>& strings,
                                       const std::function<void()>& applyLanguage);

}  // namespace epta
