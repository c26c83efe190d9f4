#pragma once

#include <QPixmap>
#include <QSize>

namespace errors {

// The pictures of the error dialog, drawn by the library itself.

// The dialog's background: a white field in a thin blue frame with, at the left, a blue band carrying the
// product name NUBRA in white italic capitals.
QPixmap errorDialogBackground(QSize size);

// A white exclamation mark on a dark-blue disc, 48 × 49.
QPixmap exclamationGlyph();

}  // namespace errors
