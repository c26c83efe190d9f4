/*
 * Builds a screen's translation table from its component texts and numbered strings, tied to the
 * library data module's language dispatcher when that module exists, and returns it to the caller.
 */
#include "EptaTranslations.h"

#include "boundary/U_Datamodule_Library.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/i18n/DialogCaptions.h"

namespace epta {

ui::TranslationTable* translationTable(QWidget& window, const char* name, std::span<const ScreenText> texts,
                                       const std::vector<ui::NumberedString>& strings,
                                       const std::function<void()>& applyLanguage) {
    // Without the data module the table gets no dispatcher and nothing connects applyLanguage, so
    // the caller's own first call is its only run.
    ui::LanguageDispatcher* dispatcher =
        DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr;
    auto* table = new ui::TranslationTable(QLatin1String(name), window, dispatcher);
    std::vector<ui::TranslationRow> rows;
    for (const ScreenText& text : texts)
        rows.push_back({QLatin1String(text.component), text.property, text.texts});
    table->addStrings(strings);
    table->addRows(rows);
    table->setDialogCaptions(
        {ui::standardDialogCaptions(1), ui::standardDialogCaptions(2), ui::standardDialogCaptions(3)});
    if (dispatcher)
        ui::guardedConnect(dispatcher, &ui::LanguageDispatcher::languageChanged, &window, applyLanguage);
    return table;
}

}  // namespace epta
