/*
 * Checks the style repository's numbered cell styles and its two named grid style sheets against
 * fixed tables. The first test compares selected styles field by field through expectStyle. It
 * then checks that looking a style up by number and by its "cxStyle<n>" name reaches the same
 * object, and that bad numbers or names throw std::out_of_range. The second test fetches the
 * "Default" and "Default2" sheets, confirms they are the ones tableSheet and bandedSheet return,
 * and walks a table of pointers to members to compare each sheet part with its numbered style.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <stdexcept>

#include "platform/ui/look/StyleRepository.h"

namespace {

// One row of the expected table. When family is empty, pointSize and bold are not checked.
struct ExpectedStyle {
    int number;
    QRgb background;
    // std::nullopt means the style must leave its text colour unset.
    std::optional<QRgb> text;
    QString family;  // empty: no font set
    int pointSize;
    bool bold;
};

// The background must always be set; the ASSERT leaves only this helper when it is missing. Text
// and font are compared only when both sides have them, so a presence mismatch gives one failure
// instead of dereferencing an empty optional.
void expectStyle(const ui::CellStyle& style, const ExpectedStyle& expected) {
    // Tags every failure with the style's name, e.g. number 18 gives "cxStyle18", the same form
    // style() accepts by name.
    SCOPED_TRACE("cxStyle" + std::to_string(expected.number));
    ASSERT_TRUE(style.background.has_value());
    // Both sides pass through rgb(), which forces alpha to opaque, so the table's six-digit values
    // still compare on red, green and blue only.
    EXPECT_EQ(style.background->rgb(), QColor::fromRgb(expected.background).rgb());
    EXPECT_EQ(style.text.has_value(), expected.text.has_value());
    if (expected.text && style.text) {
        EXPECT_EQ(style.text->rgb(), QColor::fromRgb(*expected.text).rgb());
    }
    EXPECT_EQ(style.font.has_value(), !expected.family.isEmpty());
    if (style.font && !expected.family.isEmpty()) {
        EXPECT_EQ(style.font->family(), expected.family);
        EXPECT_EQ(style.font->pointSize(), expected.pointSize);
        EXPECT_EQ(style.font->bold(), expected.bold);
    }
}

}  // namespace

// The styles whose settings differ from their neighbours': the first and last of each font, the ones that
// leave their text colour or font unset, the bold ones, the coloured texts.
TEST(StyleRepository, StylesSetWhatTheirTableSaysAndLeaveTheRestUnset) {
    const ui::StyleRepository Main_StyleRepository;
    // Fifteen styles: 7 is the one with no text colour, 14 and 15 have no font, and 18, 19 and 21
    // are the bold ones.
    const std::vector<ExpectedStyle> expected{
        {1, 0xFFFFFF, 0x000000, "Verdana", 8, false},  {2, 0xF1F0ED, 0x000000, "Verdana", 8, false},
        {5, 0x808080, 0xD4D0C8, "Verdana", 8, false},  {7, 0xDEDEBC, std::nullopt, "Verdana", 8, false},
        {10, 0xFFFFFF, 0x0A246A, "Verdana", 8, false}, {11, 0x0A246A, 0xFFFFFF, "Verdana", 8, false},
        {12, 0xD4D0C8, 0x000000, "Tahoma", 10, false}, {14, 0xD4D0C8, 0x000000, "", 0, false},
        {15, 0xFFFFFF, 0x000000, "", 0, false},        {18, 0x3A6EA5, 0xFFFFFF, "Tahoma", 10, true},
        {19, 0xD4D0C8, 0x000000, "Tahoma", 10, true},  {20, 0x0A246A, 0xFFFFFF, "Tahoma", 10, false},
        {21, 0xD4D0C8, 0x000000, "Tahoma", 10, true},  {22, 0xFFFFFF, 0x0A246A, "Tahoma", 10, false},
        {23, 0x0A246A, 0xFFFFFF, "Tahoma", 10, false},
    };
    for (const ExpectedStyle& style : expected) expectStyle(Main_StyleRepository.style(style.number), style);
    // Comparing addresses proves the name lookup returns the very object the number lookup does,
    // not an equal copy.
    EXPECT_EQ(&Main_StyleRepository.style("cxStyle18"), &Main_StyleRepository.style(18));
    // The table ends at 23 and 24 must throw, which fixes the upper bound.
    EXPECT_THROW(Main_StyleRepository.style(24), std::out_of_range);
    // A bare prefix with no number, and a sheet name, are both rejected by the style lookup rather
    // than mapped to some default.
    EXPECT_THROW(Main_StyleRepository.style("cxStyle"), std::out_of_range);
    EXPECT_THROW(Main_StyleRepository.style("Default"), std::out_of_range);
}

TEST(StyleRepository, SheetsAssignTheirPartsAndOnlyTheBandedOneHasABandHeader) {
    const ui::StyleRepository repository;
    const ui::GridStyleSheet& Default = repository.sheet("Default");
    const ui::GridStyleSheet& Default2 = repository.sheet("Default2");
    EXPECT_EQ(&Default, &repository.tableSheet());
    EXPECT_EQ(&Default2, &repository.bandedSheet());
    EXPECT_THROW(repository.sheet("Default3"), std::out_of_range);

    // Each pair names a sheet part and the style number it must equal, e.g. selection must match
    // cxStyle11.
    const std::vector<std::pair<ui::CellStyle ui::GridStyleSheet::*, int>> parts{
        {&ui::GridStyleSheet::content, 1},    {&ui::GridStyleSheet::contentEven, 2},
        {&ui::GridStyleSheet::contentOdd, 3}, {&ui::GridStyleSheet::inactive, 8},
        {&ui::GridStyleSheet::selection, 11}, {&ui::GridStyleSheet::footer, 4},
        {&ui::GridStyleSheet::group, 5},      {&ui::GridStyleSheet::groupByBox, 6},
        {&ui::GridStyleSheet::header, 7},     {&ui::GridStyleSheet::indicator, 9},
        {&ui::GridStyleSheet::preview, 10},
    };
    for (const ui::GridStyleSheet* sheet : {&Default, &Default2}) {
        EXPECT_EQ(sheet->caption, "Windows Standard");
        for (const auto& [part, number] : parts) {
            SCOPED_TRACE("cxStyle" + std::to_string(number));
            // .* applies the pointer to member, so &GridStyleSheet::footer reads sheet->footer.
            const ui::CellStyle& assigned = sheet->*part;
            const ui::CellStyle& style = repository.style(number);
            // The optionals are compared whole, so a field left unset must be unset on both sides.
            EXPECT_EQ(assigned.background, style.background);
            EXPECT_EQ(assigned.text, style.text);
            EXPECT_EQ(assigned.font, style.font);
        }
    }
    // Only Default2 gives bandHeader values, taken from style 12; Default leaves it empty.
    EXPECT_FALSE(Default.bandHeader.background.has_value());
    EXPECT_FALSE(Default.bandHeader.font.has_value());
    EXPECT_EQ(Default2.bandHeader.background, repository.style(12).background);
    EXPECT_EQ(Default2.bandHeader.font, repository.style(12).font);
}
