#pragma once

namespace ui {
class GridView;
}

namespace forms {

// Makes a grid show every field of its open query, in the query's order, each column captioned with the
// field's name, as a grid without columns of its own does; for grids whose statement comes from the caller.
// Columns are reused: while the query keeps the same fields the grid keeps its columns as they are (widths,
// hidden columns); when the fields change, the columns take the new fields, visible again and as wide as
// their caption and values need, and columns left over are hidden. Returns whether the fields changed. A
// closed query changes nothing.
bool showQueryFields(ui::GridView& grid);

}  // namespace forms
