#pragma once

namespace ui {
class LanguageDispatcher;
class TranslationTable;
}  // namespace ui

namespace forms {

// The record editor's texts in the three languages: captions of its commands and its numbered strings.
// "IDS_0" asks before a delete, "IDS_1" before closing with changes; the refusals follow the user's
// restrictions.
inline constexpr const char* kNoInsertString = "IDS_SEM_INCLUSAO";
inline constexpr const char* kNoUpdateString = "IDS_SEM_ALTERACAO";
inline constexpr const char* kNoDeleteString = "IDS_SEM_EXCLUSAO";

void addDetailGrid5Texts(ui::TranslationTable& siLang);

// The library data module's language dispatcher; null while there is no data module.
ui::LanguageDispatcher* libraryLanguageDispatcher();

}  // namespace forms
