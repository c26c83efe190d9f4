// TO_CHAR of a date: formatDayNumber (OracleFormat_p.h).
#include "DateMask.h"
#include "DateNames.h"
#include "OracleFormat_p.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

// What one element writes of a date: a number (zero-padded to its width, unless in fill mode) or a name
// (blank-padded to the longest of its kind, unless in fill mode).
struct Written {
    // Used only when width is above 0, which marks a numeric element.
    qint64 number = 0;
    int width = 0;
    // Used only when width is 0.
    QString name{};
    qsizetype nameWidth = 0;
};

Written written(DateElement element, const QDate& date, const QTime& time, const DateNames& names) {
    // Maps 0 to 12, 13 to 1 and 12 to 12.
    const int hour12 = (time.hour() + 11) % 12 + 1;
    const QString meridian = time.hour() < 12 ? u"AM"_s : u"PM"_s;
    switch (element) {
        case DateElement::Year:
        case DateElement::RoundYear:
            return {date.year(), 4};
        case DateElement::YearOfCentury:
        case DateElement::RoundYearOfCentury:
            // 2005 gives 5, which is written as "05".
            return {date.year() % 100, 2};
        case DateElement::Month:
            return {date.month(), 2};
        case DateElement::MonthName:
            // Months in the lists start at index 0, hence the -1.
            return {0, 0, names.months[date.month() - 1], longestName(names.months)};
        case DateElement::MonthAbbreviation:
            return {0, 0, names.monthAbbreviations[date.month() - 1], longestName(names.monthAbbreviations)};
        case DateElement::DayOfMonth:
            return {date.day(), 2};
        case DateElement::DayOfYear:
            return {date.dayOfYear(), 3};
        case DateElement::DayOfWeek:
            return {dayOfWeek(date), 1};
        case DateElement::DayName:
            // dayOfWeek's value is used as a 1-based place in the Sunday-first lists.
            return {0, 0, names.days[dayOfWeek(date) - 1], longestName(names.days)};
        case DateElement::DayAbbreviation:
            return {0, 0, names.dayAbbreviations[dayOfWeek(date) - 1], longestName(names.dayAbbreviations)};
        case DateElement::Hour24:
            return {time.hour(), 2};
        case DateElement::Hour12:
            return {hour12, 2};
        case DateElement::Minute:
            return {time.minute(), 2};
        case DateElement::Second:
            return {time.second(), 2};
        case DateElement::SecondOfDay:
            return {time.msecsSinceStartOfDay() / 1000, 5};
        case DateElement::Meridian:
            // AM and PM are the same in every language. The width of 2 (or 4 with dots) pads the
            // name only outside fill mode.
            return {0, 0, meridian, 2};
        case DateElement::MeridianWithDots:
            // "PM" becomes "P.M.".
            return {0, 0, meridian.left(1) + u'.' + meridian.right(1) + u'.', 4};
        case DateElement::Quarter:
            return {(date.month() + 2) / 3, 1};
        case DateElement::WeekOfYear:
            // Days 1 to 7 are week 1 and day 8 starts week 2, counted from 1 January whatever its
            // weekday.
            return {(date.dayOfYear() + 6) / 7, 2};
        case DateElement::IsoWeek:
            return {date.weekNumber(), 2};
        case DateElement::WeekOfMonth:
            return {(date.day() + 6) / 7, 1};
        case DateElement::Julian:
            // The inverse of the shift DateReading applies when reading J.
            return {QDate(1899, 12, 30).daysTo(date) + kJulianDayOfDayZero, 7};
        case DateElement::Text:
        case DateElement::FillMode:
            break;
    }
    // Text and FillMode never get here, because formatDayNumber handles them first.
    return {};
}

}  // namespace

std::optional<QString> formatDayNumber(double days, const QString& mask, DateLanguage language) {
    const std::optional<DateAndTimeOfDay> moment = dateOfDayNumber(days);
    const std::optional<QList<DateMaskPart>> parts = dateMaskParts(mask);
    // An unusable day number or mask gives nothing rather than partial text.
    if (!moment || !parts) return std::nullopt;
    const DateNames& names = dateNames(language);
    QString out;
    bool fillMode = false;  // FM turns padding off for the elements after it, a second FM on again
    for (const DateMaskPart& part : *parts) {
        if (part.element == DateElement::Text) {
            out += part.text;
        } else if (part.element == DateElement::FillMode) {
            fillMode = !fillMode;
        } else if (const Written w = written(part.element, moment->date, moment->time, names); w.width > 0) {
            // Month 3 at width 2 gives "03"; in fill mode, a field width of 0 gives "3".
            out += u"%1"_s.arg(w.number, fillMode ? 0 : w.width, 10, QLatin1Char('0'));
        } else {
            // The name is passed through inCaseOf together with the element's text from the mask.
            const QString name = inCaseOf(w.name, part.text);
            // With American months, MAY is padded with 6 spaces to the width of SEPTEMBER, 9.
            out += fillMode ? name : name.leftJustified(w.nameWidth, u' ');
        }
    }
    return out;
}

}  // namespace db::sqlite
