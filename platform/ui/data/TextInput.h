#pragma once

#include <QDate>
#include <QKeyEvent>
#include <QString>

namespace ui {

// Upper case as the screens convert typed text: only a to z change, accented letters stay as typed.
QString upperAscii(QString text);
// The same key press with its text in upper case (a to z only).
QKeyEvent upperAsciiKey(const QKeyEvent& event);

// A date read from "dd/mm/yyyy" text: day and month may have one or two digits, blanks of an edit mask
// are ignored. Null when the text is no valid date.
QDate readDate(const QString& text);
// A date written as "dd/mm/yyyy".
QString dateText(const QDate& date);

}  // namespace ui
