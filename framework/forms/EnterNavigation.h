#pragma once

class QKeyEvent;
class QWidget;

namespace forms {

// Whether Enter in a multi-line text editor inserts a line break (single forms and the record editor) or
// moves on like everywhere else (the list screen).
enum class MemoEnter { InsertsLineBreak, MovesToNextControl };

// Enter navigation of the framework's windows, for their key preview. Only Enter is handled: in a plain data
// grid, also in its open cell editor, the selected column moves one to the right (wrapping to the first) and
// the key still reaches the grid (an editor's cell is written as the column moves); in a memo it is left
// alone when `memoEnter` says so; anywhere else it is swallowed and the focus moves to the next control in
// tab order. Returns true when the key is swallowed.
bool NavegaComEnter(QWidget& window, QKeyEvent& key, MemoEnter memoEnter);

}  // namespace forms
