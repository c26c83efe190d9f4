#pragma once

#include <vector>

#include "platform/ui/i18n/TranslationTable.h"

class QWidget;

namespace forms {

// The words the framework's shared windows show (search dialogs, filter dialog, toolbar hints of the list
// screen and the record editor), each in Portuguese, Spanish and English, found by its Portuguese text.
// A window adds the glossary to its translation table once its components exist:
//   siLang->addGlossary(forms::libraryGlossary());
const std::vector<ui::LanguageTexts>& libraryGlossary();

// A message of the framework's windows in the library's language: the glossary's text for `portuguese`
// (itself when the glossary has none or there is no data module).
QString libraryText(const QString& portuguese);

// A translation table for `window` holding the glossary, linked to the library's dispatcher; null (and
// nothing made) while there is no data module, so that a window made before it can try again later.
ui::TranslationTable* translateWithGlossary(QWidget& window, const QString& tableName);

}  // namespace forms
