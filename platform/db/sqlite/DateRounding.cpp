// ROUND and TRUNC of a date with a format: roundDayNumber (OracleFormat_p.h).
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "../DayNumber.h"
#include "DateMask.h"
#include "OracleFormat_p.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

enum class Unit { Year, Quarter, Month, WeekOfYear, IsoWeek, WeekOfMonth, Day, WeekFromSunday, Hour, Minute };

// The format is trimmed and uppercased first. An unknown format gives nothing, which the caller
// turns into ORA-01821.
std::optional<Unit> unitOf(const QString& format) {
    const QString f = format.trimmed().toUpper();
    const auto among = [&](std::initializer_list<const char16_t*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char16_t* name) { return f == name; });
    };
    if (among({u"SYYYY", u"YYYY", u"YEAR", u"SYEAR", u"YYY", u"YY", u"Y"})) return Unit::Year;
    if (f == u"Q") return Unit::Quarter;
    if (among({u"MONTH", u"MON", u"MM", u"RM"})) return Unit::Month;
    if (f == u"WW") return Unit::WeekOfYear;
    if (f == u"IW") return Unit::IsoWeek;
    if (f == u"W") return Unit::WeekOfMonth;
    if (among({u"DDD", u"DD", u"J"})) return Unit::Day;
    // DAY, DY and D round to the week that starts on Sunday.
    if (among({u"DAY", u"DY", u"D"})) return Unit::WeekFromSunday;
    if (among({u"HH", u"HH12", u"HH24"})) return Unit::Hour;
    if (f == u"MI") return Unit::Minute;
    return std::nullopt;
}

double dayNumberOf(const QDate& date) {
    return toDayNumber(date, QTime(0, 0));
}

// A period that starts on `first` and lasts until `next`, rounded up from `roundsUpFrom` on.
struct Period {
    double first;
    double next;
    // first is the inclusive start and next is the exclusive end. Values from roundsUpFrom on
    // round to next.
    double roundsUpFrom;
};

// The week that holds `date` and starts on the weekday of `anchor`.
Period weekFrom(const QDate& date, const QDate& anchor) {
    // Counts the days back to the last date with the anchor's weekday, kept in 0 to 6 even when
    // the date comes before the anchor. With anchor 2024-01-01 and date 2023-12-31: -1 % 7 is -1,
    // and (-1 + 7) % 7 gives 6, so the week starts Monday 2023-12-25.
    const qint64 sinceStart = (anchor.daysTo(date) % 7 + 7) % 7;
    const double first = dayNumberOf(date.addDays(-sinceStart));
    // The midpoint is 3.5 days in: Wednesday noon for a week from Sunday.
    return {first, first + 7, first + 3.5};
}

Period periodOf(Unit unit, double days, const QDate& date) {
    const int year = date.year();
    switch (unit) {
        case Unit::Year:
            // A year rounds up from 1 July.
            return {dayNumberOf(QDate(year, 1, 1)), dayNumberOf(QDate(year + 1, 1, 1)),
                    dayNumberOf(QDate(year, 7, 1))};
        case Unit::Quarter: {
            const QDate first(year, (date.month() - 1) / 3 * 3 + 1, 1);
            // For 2026-05-10 the quarter starts 1 April and rounds up from 16 May.
            return {dayNumberOf(first), dayNumberOf(first.addMonths(3)),
                    dayNumberOf(first.addMonths(1).addDays(15))};
        }
        case Unit::Month: {
            const QDate first(year, date.month(), 1);
            return {dayNumberOf(first), dayNumberOf(first.addMonths(1)), dayNumberOf(first.addDays(15))};
        }
        case Unit::WeekOfYear:
            return weekFrom(date, QDate(year, 1, 1));
        case Unit::IsoWeek:
            // Any Monday works as an anchor: ISO weeks start on Monday.
            return weekFrom(date, QDate(2024, 1, 1));  // a Monday
        case Unit::WeekOfMonth:
            return weekFrom(date, QDate(year, date.month(), 1));
        case Unit::WeekFromSunday:
            return weekFrom(date, QDate(2023, 12, 31));  // a Sunday
        case Unit::Day:
        case Unit::Hour:
        case Unit::Minute:
            break;
    }
    const double length = unit == Unit::Day ? 1.0 : unit == Unit::Hour ? 1.0 / 24 : 1.0 / 1440;
    // whole units of the day number, to the second it is kept in
    const double first = std::floor(std::round(days * 86400) / (length * 86400)) * length;
    return {first, first + length, first + length / 2};
}

}  // namespace

std::optional<double> roundDayNumber(double days, const QString& format, bool truncate) {
    const std::optional<Unit> unit = unitOf(format);
    const std::optional<DateAndTimeOfDay> moment = dateOfDayNumber(days);
    // Refuses both an unknown format and a day number that gives no date.
    if (!unit || !moment) return std::nullopt;
    const Period period = periodOf(*unit, days, moment->date);
    if (truncate) return period.first;
    // The 1e-9 tolerance lets a value that floating error leaves just under the midpoint still
    // round up.
    return days >= period.roundsUpFrom - 1e-9 ? period.next : period.first;
}

}  // namespace db::sqlite
