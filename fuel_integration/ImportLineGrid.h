#pragma once

#include <vector>

#include "platform/ui/i18n/TranslationTable.h"

namespace ui {
class GridBandedTableView;
}

// The detail grid of an import's lines, as the import line table describes it.
namespace epta {

// The table's bands and the columns it shows, each column named after the view and its field and wide enough
// for its longest value and for its caption in every language.
void addImportLineColumns(ui::GridBandedTableView& view);

// The captions of the view's columns (by the names they carry now) in the three languages, for the window's
// translation table.
std::vector<ui::TranslationRow> importLineCaptions(const ui::GridBandedTableView& view);
// The band captions as numbered strings.
std::vector<ui::NumberedString> importLineBandStrings();
// Gives the bands their captions in the table's active language.
void translateImportLineBands(ui::GridBandedTableView& view, const ui::TranslationTable& table);

}  // namespace epta
