/*
 * Turns a constant table of 23 rows into the cxStyle cell styles once, at construction, and fills
 * the two grid style sheets by copying numbered styles into their parts through a table of member
 * pointers. The banded sheet is a copy of the table sheet plus a band header. Lookups by number,
 * by "cxStyle<n>" name or by sheet name return references into the repository and throw
 * std::out_of_range for anything else. selectionStyle reads the constant table directly, so it
 * needs no instance.
 */
#include "StyleRepository.h"

#include <optional>
#include <stdexcept>

#include "Fonts.h"

namespace ui {

namespace {

// The fonts a style row can name; NotSet leaves the style's font unset, so the view's own font
// applies.
enum class StyleFont { NotSet, Verdana8, Tahoma10, Tahoma10Bold };

// One row of kStyles: the background is always set, the text colour only when present (cxStyle7
// has none).
struct StyleRow {
    QRgb background;
    std::optional<QRgb> text;
    StyleFont font;
};

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;

// Entry i is cxStyle(i + 1); the array size is tied to kStyleCount, so a row beyond 23 does not
// compile without raising that count.
constexpr std::array<StyleRow, StyleRepository::kStyleCount> kStyles{{
    {0xFFFFFF, kBlack, StyleFont::Verdana8},        // cxStyle1
    {0xF1F0ED, kBlack, StyleFont::Verdana8},        // cxStyle2
    {0xFFFFFF, kBlack, StyleFont::Verdana8},        // cxStyle3
    {0xD4D0C8, kBlack, StyleFont::Verdana8},        // cxStyle4
    {0x808080, 0xD4D0C8, StyleFont::Verdana8},      // cxStyle5
    {0x3A6EA5, kWhite, StyleFont::Verdana8},        // cxStyle6
    {0xDEDEBC, std::nullopt, StyleFont::Verdana8},  // cxStyle7
    {0x0A246A, kWhite, StyleFont::Verdana8},        // cxStyle8
    {0xD4D0C8, kBlack, StyleFont::Verdana8},        // cxStyle9
    {0xFFFFFF, 0x0A246A, StyleFont::Verdana8},      // cxStyle10
    {0x0A246A, kWhite, StyleFont::Verdana8},        // cxStyle11
    {0xD4D0C8, kBlack, StyleFont::Tahoma10},        // cxStyle12
    {0xFFFFFF, kBlack, StyleFont::Tahoma10},        // cxStyle13
    {0xD4D0C8, kBlack, StyleFont::NotSet},          // cxStyle14
    {0xFFFFFF, kBlack, StyleFont::NotSet},          // cxStyle15
    {0xD4D0C8, kBlack, StyleFont::Tahoma10},        // cxStyle16
    {0x808080, 0xD4D0C8, StyleFont::Tahoma10},      // cxStyle17
    {0x3A6EA5, kWhite, StyleFont::Tahoma10Bold},    // cxStyle18
    {0xD4D0C8, kBlack, StyleFont::Tahoma10Bold},    // cxStyle19
    {0x0A246A, kWhite, StyleFont::Tahoma10},        // cxStyle20
    {0xD4D0C8, kBlack, StyleFont::Tahoma10Bold},    // cxStyle21
    {0xFFFFFF, 0x0A246A, StyleFont::Tahoma10},      // cxStyle22
    {0x0A246A, kWhite, StyleFont::Tahoma10},        // cxStyle23
}};

// A 1-based style number, shared by the sheets' selection part and by selectionStyle().
constexpr int kSelectionStyle = 11;

// Pairs a sheet part, as a pointer to a GridStyleSheet member, with the 1-based number of the
// style copied into it, so the constructor fills every part in one loop.
struct SheetPart {
    CellStyle GridStyleSheet::*part;
    int style;
};

// What both sheets assign; the banded sheet adds its band header.
constexpr std::array<SheetPart, 11> kSheetParts{{
    {&GridStyleSheet::content, 1},
    {&GridStyleSheet::contentEven, 2},
    {&GridStyleSheet::contentOdd, 3},
    {&GridStyleSheet::inactive, 8},
    {&GridStyleSheet::selection, kSelectionStyle},
    {&GridStyleSheet::footer, 4},
    {&GridStyleSheet::group, 5},
    {&GridStyleSheet::groupByBox, 6},
    {&GridStyleSheet::header, 7},
    {&GridStyleSheet::indicator, 9},
    {&GridStyleSheet::preview, 10},
}};
constexpr SheetPart kBandHeader{&GridStyleSheet::bandHeader, 12};

std::optional<QFont> fontOf(StyleFont font) {
    switch (font) {
        case StyleFont::NotSet:
            return std::nullopt;
        case StyleFont::Verdana8:
            return screenFont(QStringLiteral("Verdana"), 8);
        case StyleFont::Tahoma10:
            return screenFont(QStringLiteral("Tahoma"), 10);
        case StyleFont::Tahoma10Bold:
            return screenFont(QStringLiteral("Tahoma"), 10, true);
    }
    return std::nullopt;
}

}  // namespace

// Built from the table row rather than m_styles, and with no font, so a caller keeps its own font;
// *row.text holds because cxStyle11 sets a text colour.
CellStyle StyleRepository::selectionStyle() {
    const StyleRow& row = kStyles[static_cast<size_t>(kSelectionStyle - 1)];
    return {QColor::fromRgb(row.background), QColor::fromRgb(*row.text), std::nullopt};
}

QFont StyleRepository::formFont(bool bold) {
    return screenFont(QStringLiteral("Verdana"), 9, bold);
}

StyleRepository::StyleRepository() {
    for (size_t i = 0; i < kStyles.size(); ++i) {
        const StyleRow& row = kStyles[i];
        m_styles[i].background = QColor::fromRgb(row.background);
        if (row.text) m_styles[i].text = QColor::fromRgb(*row.text);
        m_styles[i].font = fontOf(row.font);
    }
    m_default.caption = QStringLiteral("Windows Standard");
    // Each part gets a copy of its numbered style; for example, header gets cxStyle7.
    for (const SheetPart& part : kSheetParts) m_default.*part.part = style(part.style);
    // Copied after the shared parts are set, so Default2 differs from Default only in its band
    // header (cxStyle12).
    m_default2 = m_default;
    m_default2.*kBandHeader.part = style(kBandHeader.style);
}

// For example, 1 gives m_styles[0] and 23 gives m_styles[22]; 0 or 24 throws.
const CellStyle& StyleRepository::style(int number) const {
    if (number < 1 || number > kStyleCount)
        throw std::out_of_range("ui::StyleRepository: no cxStyle" + std::to_string(number));
    return m_styles[static_cast<size_t>(number - 1)];
}

const CellStyle& StyleRepository::style(const QString& name) const {
    const QString prefix = QStringLiteral("cxStyle");
    bool isNumber = false;
    // Only the text after the prefix is parsed: "cxStyle7" gives 7. A name without the prefix
    // leaves isNumber false and throws, while "cxStyle0" parses and is then rejected by
    // style(int).
    const int number = name.startsWith(prefix) ? name.mid(prefix.size()).toInt(&isNumber) : 0;
    if (!isNumber) throw std::out_of_range("ui::StyleRepository: no style " + name.toStdString());
    return style(number);
}

const GridStyleSheet& StyleRepository::sheet(const QString& name) const {
    if (name == QLatin1String("Default")) return m_default;
    if (name == QLatin1String("Default2")) return m_default2;
    throw std::out_of_range("ui::StyleRepository: no style sheet " + name.toStdString());
}

}  // namespace ui
