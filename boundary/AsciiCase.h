#pragma once

#include <QString>

// The screens' case conversions: only the letters a to z (A to Z) change; accented letters stay as they are
// (QString::toUpper would change them too).
QString upperAsciiLetters(QString text);
QString lowerAsciiLetters(QString text);
