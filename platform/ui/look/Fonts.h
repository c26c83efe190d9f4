#pragma once

#include <QFont>
#include <QString>

namespace ui {

// A font by the family the screens name ("MS Sans Serif", "Verdana", "Tahoma"). The family name is kept;
// where the font is not installed, Qt draws it with the closest sans-serif font installed (substitutes are
// registered on the first call).
QFont screenFont(const QString& family, int pointSize, bool bold = false);

}  // namespace ui
