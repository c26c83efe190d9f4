#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace db::sqlite {

// The elements of Oracle's date masks the driver knows, as TO_CHAR writes them and TO_DATE reads them.
enum class DateElement {
    Text,                // punctuation, blanks and "quoted text"
    FillMode,            // FM
    Year,                // YYYY
    RoundYear,           // RRRR
    YearOfCentury,       // YY
    RoundYearOfCentury,  // RR
    Month,               // MM
    MonthName,           // MONTH
    MonthAbbreviation,   // MON
    DayOfMonth,          // DD
    DayOfYear,           // DDD
    DayOfWeek,           // D
    DayName,             // DAY
    DayAbbreviation,     // DY
    Hour24,              // HH24
    Hour12,              // HH, HH12
    Minute,              // MI
    Second,              // SS
    SecondOfDay,         // SSSSS
    Meridian,            // AM, PM
    MeridianWithDots,    // A.M., P.M.
    Quarter,             // Q
    WeekOfYear,          // WW
    IsoWeek,             // IW
    WeekOfMonth,         // W
    Julian,              // J
};

struct DateMaskPart {
    DateElement element;
    QString text;  // as written in the mask: the text itself for Text, the element's letters otherwise
};

// A date mask read into its parts, longest element first (HH24 before HH, DDD before DD before D); nothing
// when a letter or digit outside quotes starts no element, or a quote is not closed.
std::optional<QList<DateMaskPart>> dateMaskParts(const QString& mask);

// The case a name element is written in, from its letters as the mask spells them: MONTH, Month, month.
QString inCaseOf(const QString& name, const QString& element);

// Oracle's day of the week under the ERP's territory, BRAZIL: Sunday is 1 and Saturday 7 (as under AMERICA;
// a territory whose weeks start on Monday counts one less).
int dayOfWeek(const QDate& date);

// A day number (days since 30/12/1899, fraction = time of day) as its date and time to the second; nothing
// outside the dates the ERP's database holds (1 January of year 1 to 31 December 9999).
struct DateAndTimeOfDay {
    QDate date;
    QTime time;
};
std::optional<DateAndTimeOfDay> dateOfDayNumber(double days);

// The Julian day of 30/12/1899, the day number 0.
constexpr qint64 kJulianDayOfDayZero = 2415019;

}  // namespace db::sqlite
