#pragma once

#include <QColor>
#include <QFont>

#include "platform/ui/look/GridStyleSheet.h"

namespace ui {

class GridColumn;

// How one cell (or header cell) of a grid is painted.
struct CellColours {
    QColor background;
    QColor text;
    QFont font;

    // These colours with what a style of the style sheet sets laid over them.
    CellColours over(const CellStyle& style) const {
        return {style.background.value_or(background), style.text.value_or(text), style.font.value_or(font)};
    }
};

// A cell about to be painted, with the colours its style gives it; the screen's custom-draw handler may
// change them (for example, every cell of an invalid line in red).
struct CustomDrawCell {
    int row;
    const GridColumn& column;
    bool selected;
    QColor background;
    QColor text;
};

}  // namespace ui
