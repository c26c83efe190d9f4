/*
 * Builds the banded grid of import lines from the kLineBands and kImportLineColumns tables, and
 * supplies their three-language captions to the translation table. addImportLineColumns has to run
 * first, because importLineCaptions finds each column by its field name and reads the object name
 * that addColumn gave it. Both skip the columns whose band is None, so the caption rows match the
 * columns actually added. Bands are added in table order, which lets translateImportLineBands set
 * each caption by its index in kLineBands.
 */
#include "ImportLineGrid.h"

#include <QFontMetrics>

#include "ImportLineColumns.h"
#include "platform/ui/data/GridViews.h"

namespace epta {

namespace {

// A cell's text is painted 3 pixels in from either side; the header's caption needs a little more.
constexpr int kCellMargins = 12;

ui::LanguageTexts languageTexts(const Captions& captions) {
    // A caption holds its three languages by position. Entry 0 is also the text the grid shows
    // until a translation is applied.
    return {QString::fromUtf8(captions[0]), QString::fromUtf8(captions[1]), QString::fromUtf8(captions[2])};
}

bool isShown(const ImportLineColumn& column) {
    return column.band != LineBand::None;
}

// Wide enough for `characters` of the kind of text the column holds, and for its caption in any language.
int columnWidth(const ImportLineColumn& column, const QFontMetrics& cells, const QFontMetrics& header) {
    static const QString samples[] = {
        QStringLiteral("0123456789"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz "),
    };
    // column.text picks the sample by its value, so it must be 0, 1 or 2: digits, capitals, or
    // lowercase letters with a space.
    const QString& sample = samples[int(column.text)];
    const int perSample = cells.horizontalAdvance(sample);
    // Rounds the average glyph width times `characters` up to a whole pixel. For example, digits
    // measuring 70 pixels for 10 glyphs and a 4-character column give (70 * 4 + 9) / 10 = 28.
    int width = (perSample * column.characters + int(sample.size()) - 1) / int(sample.size());
    for (const char* caption : column.caption)
        width = std::max(width, header.horizontalAdvance(QString::fromUtf8(caption)));
    // The margin is added after the caption comparison, so a column sized by its caption gets the
    // margin too.
    return width + kCellMargins;
}

}  // namespace

void addImportLineColumns(ui::GridBandedTableView& view) {
    for (const LineBandCaption& band : kLineBands) view.addBand(QString::fromUtf8(band.caption[0]));
    const QFontMetrics cells(view.font());
    // A header style with no font of its own is measured in the view's font.
    const QFontMetrics header(view.gridStyle().header.font.value_or(view.font()));
    for (const ImportLineColumn& column : kImportLineColumns) {
        if (!isShown(column)) continue;
        // The object name joins the view's object name and the field name, so two grids built from
        // these tables keep distinct column names. The band's enum value is the band's index.
        ui::GridColumn* added = view.addColumn(
            view.objectName() + QLatin1String(column.name), QLatin1String(column.name),
            QString::fromUtf8(column.caption[0]), columnWidth(column, cells, header), int(column.band));
        added->setHeaderAlignment(Qt::AlignCenter);
        added->setReadOnly(true);
    }
}

std::vector<ui::TranslationRow> importLineCaptions(const ui::GridBandedTableView& view) {
    std::vector<ui::TranslationRow> rows;
    for (const ImportLineColumn& column : kImportLineColumns)
        if (isShown(column))
            rows.push_back({view.columnByFieldName(QLatin1String(column.name))->objectName(),
                            ui::TextProperty::Caption, languageTexts(column.caption)});
    return rows;
}

std::vector<ui::NumberedString> importLineBandStrings() {
    std::vector<ui::NumberedString> strings;
    for (const LineBandCaption& band : kLineBands)
        strings.push_back({QLatin1String(band.string), languageTexts(band.caption)});
    return strings;
}

void translateImportLineBands(ui::GridBandedTableView& view, const ui::TranslationTable& table) {
    for (int band = 0; band < int(std::size(kLineBands)); ++band)
        view.setBandCaption(band, table.string(QLatin1String(kLineBands[band].string)));
}

}  // namespace epta
