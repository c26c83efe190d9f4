#pragma once

#include <QIcon>

namespace ui {

// The pictures of the toolbar buttons, drawn by the library itself.
enum class Glyph {
    None,
    New,
    Edit,
    Delete,
    Find,
    Filter,
    Print,
    Exit,
    Save,
    Add,
    Import,
    Process,
    Undo,
    Validate
};

// The glyph as an icon (normal; Qt derives the greyed disabled state). Glyph::None gives a null icon.
QIcon glyphIcon(Glyph glyph);

}  // namespace ui
