#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include "DbExport.h"

namespace db {

// The platform's date-time: days since 30 December 1899, the fraction being the time of day.
// DATE columns are stored this way so that date arithmetic and ordering work as in the ERP's database.
NUBRA_DB_EXPORT double toDayNumber(const QDate& date, const QTime& time);
NUBRA_DB_EXPORT double toDayNumber(const QDateTime& dateTime);
// Throws DatabaseError for a number that is no date the platform can show (see isShowableDate), whether it
// was typed, written to a date field or read from a DATE column.
NUBRA_DB_EXPORT QDateTime fromDayNumber(double days);

// The dates the platform can show and read back as dd/mm/yyyy: 1 January of year 1 to 31 December 9999.
NUBRA_DB_EXPORT bool isShowableDate(const QDate& date);
// The refusal of a date-time value outside those dates; `value` as the user or the database gave it.
[[noreturn]] NUBRA_DB_EXPORT void refuseDateTime(const QString& value);

struct DateAndTime {
    QDate date;  // invalid when the text does not fit
    QTime time;
};
// Reads "date[ time]": the date with dateFormat, the time (midnight when the text has none) with the first
// of timeFormats that fits. Date and time are read apart, as the wall-clock values they are: reading them as
// one local date-time moves a midnight that daylight saving skipped (São Paulo's, until 2018) to 01:00 and
// refuses any time of that hour.
NUBRA_DB_EXPORT DateAndTime readDateAndTime(const QString& text, const QString& dateFormat,
                                            const QStringList& timeFormats);

}  // namespace db
