#pragma once

#include <QDate>
#include <QKeyEvent>
#include <QString>

#include "platform/ui/i18n/AsciiCase.h"

namespace ui {

// The same key press with its text in upper case (a to z only).
QKeyEvent upperAsciiKey(const QKeyEvent& event);

// A date read from "dd/mm/yyyy" text: day and month may have one or two digits, blanks of an edit mask
// are ignored. Null when the text is no valid date.
QDate readDate(const QString& text);
// A date written as "dd/mm/yyyy".
QString dateText(const QDate& date);

}  // namespace ui
