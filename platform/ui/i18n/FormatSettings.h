#pragma once

#include <QDateTime>
#include <QString>

namespace ui {

// The library's own formatting settings: how it turns dates into text by default (file names, report
// headers, messages). The format is written as the ERP writes it ("dd/mm/yyyy": d day, m month, y year);
// the load sequence sets it. Times always read "hh:nn:ss", 24 hours.
void setShortDateFormat(const QString& format);
QString shortDateFormat();

// A date in the short date format; a date and time as that date, a space and the time.
QString dateToStr(const QDate& date);
QString dateTimeToStr(const QDateTime& dateTime);

}  // namespace ui
