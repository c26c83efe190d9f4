#pragma once

#include <QColor>
#include <QFont>
#include <optional>

namespace ui {

// One grid style: what it sets of background, text colour and font (an unset part keeps the view's own).
struct CellStyle {
    std::optional<QColor> background;
    std::optional<QColor> text;
    std::optional<QFont> font;
};

// The styles a grid view takes from its style sheet, by the part of the view they paint.
struct GridStyleSheet {
    QString caption;
    CellStyle content, contentEven, contentOdd, inactive, selection, footer, group, groupByBox, header,
        indicator, preview, bandHeader;
};

}  // namespace ui
