#pragma once

#include <QString>

namespace ui {

// The screens' case conversions: only the letters a to z (A to Z) change; accented letters stay as they are
// (QString::toUpper would change them too).
QString upperAscii(QString text);
QString lowerAscii(QString text);

}  // namespace ui
