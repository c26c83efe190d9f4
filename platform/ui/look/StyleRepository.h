#pragma once

#include <QString>
#include <array>

#include "GridStyleSheet.h"

namespace ui {

// The shared grid styles of the library: the styles cxStyle1 … cxStyle23 and the style sheets "Default"
// (table views) and "Default2" (banded table views), both captioned "Windows Standard". Built from tables;
// a part a style does not set stays unset.
class StyleRepository {
public:
    static constexpr int kStyleCount = 23;

    StyleRepository();

    // The look every window and grid of the library shares, so that a dialog opened from a list screen
    // looks like the same program: the selected row in the style sheets' selection colours (cxStyle11,
    // navy), and the windows' texts in the 9-point form font.
    static CellStyle selectionStyle();
    static QFont formFont(bool bold = false);

    // cxStyle<number>, 1 … 23; another number throws std::out_of_range.
    const CellStyle& style(int number) const;
    // By name, "cxStyle7"; an unknown name throws std::out_of_range.
    const CellStyle& style(const QString& name) const;

    const GridStyleSheet& tableSheet() const { return m_default; }    // "Default"
    const GridStyleSheet& bandedSheet() const { return m_default2; }  // "Default2"
    // By name, "Default" or "Default2"; another name throws std::out_of_range.
    const GridStyleSheet& sheet(const QString& name) const;

private:
    std::array<CellStyle, kStyleCount> m_styles;
    GridStyleSheet m_default;
    GridStyleSheet m_default2;
};

}  // namespace ui
