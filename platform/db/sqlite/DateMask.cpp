/*
 * Reads Oracle date masks into parts: at each letter or digit it takes the first spelling of a
 * table ordered so that longer spellings come before the ones they begin. The file also carries
 * helpers for the case a name is written in and for Oracle's day of the week, and turns a day
 * number counted from 30/12/1899 into a date and a time of day.
 */
#include "DateMask.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

struct ElementSpelling {
    QLatin1StringView letters;
    DateElement element;
};

// Longest first where one spelling begins another.
const ElementSpelling kSpellings[] = {
    {"SSSSS"_L1, DateElement::SecondOfDay},
    {"MONTH"_L1, DateElement::MonthName},
    {"YYYY"_L1, DateElement::Year},
    {"RRRR"_L1, DateElement::RoundYear},
    {"HH24"_L1, DateElement::Hour24},
    {"HH12"_L1, DateElement::Hour12},
    {"A.M."_L1, DateElement::MeridianWithDots},
    {"P.M."_L1, DateElement::MeridianWithDots},
    {"MON"_L1, DateElement::MonthAbbreviation},
    {"DDD"_L1, DateElement::DayOfYear},
    {"DAY"_L1, DateElement::DayName},
    {"YY"_L1, DateElement::YearOfCentury},
    {"RR"_L1, DateElement::RoundYearOfCentury},
    {"MM"_L1, DateElement::Month},
    {"DD"_L1, DateElement::DayOfMonth},
    {"DY"_L1, DateElement::DayAbbreviation},
    {"HH"_L1, DateElement::Hour12},
    {"MI"_L1, DateElement::Minute},
    {"SS"_L1, DateElement::Second},
    {"AM"_L1, DateElement::Meridian},
    {"PM"_L1, DateElement::Meridian},
    {"FM"_L1, DateElement::FillMode},
    {"WW"_L1, DateElement::WeekOfYear},
    {"IW"_L1, DateElement::IsoWeek},
    {"D"_L1, DateElement::DayOfWeek},
    {"Q"_L1, DateElement::Quarter},
    {"W"_L1, DateElement::WeekOfMonth},
    {"J"_L1, DateElement::Julian},
};

constexpr qint64 kSecondsPerDay = 86400;
constexpr double kFirstDay = -693593;  // 1 January of year 1
constexpr double kLastDay = 2958465;   // 31 December 9999

}  // namespace

std::optional<QList<DateMaskPart>> dateMaskParts(const QString& mask) {
    QList<DateMaskPart> parts;
    for (qsizetype i = 0; i < mask.size();) {
        if (mask[i] == u'"') {
            const qsizetype close = mask.indexOf(u'"', i + 1);
            if (close < 0) return std::nullopt;
            // The quotes are dropped and the text between them is kept; "" gives an empty Text
            // part.
            parts.append({DateElement::Text, mask.mid(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        // Each other character becomes its own one-character part, so "DD/MM" reads as DD, "/",
        // MM.
        if (!mask[i].isLetterOrNumber()) {
            parts.append({DateElement::Text, mask.mid(i++, 1)});
            continue;
        }
        const QStringView rest = QStringView(mask).mid(i);
        // The match ignores case and takes the first spelling in table order: "ddd" reads as DDD,
        // not DD followed by D.
        const auto spelling = std::find_if(std::begin(kSpellings), std::end(kSpellings), [&](const auto& s) {
            return rest.startsWith(s.letters, Qt::CaseInsensitive);
        });
        // A letter or digit that starts no spelling, such as X, fails the whole mask.
        if (spelling == std::end(kSpellings)) return std::nullopt;
        parts.append({spelling->element, mask.mid(i, spelling->letters.size())});
        i += spelling->letters.size();
    }
    return parts;
}

QString inCaseOf(const QString& name, const QString& element) {
    // "month" gives all lowercase and "Month" a capital only at the start; otherwise the name
    // comes back as given.
    if (element.isEmpty() || element[0].isLower()) return name.toLower();
    if (element.size() > 1 && element[1].isLower()) return name.left(1) + name.mid(1).toLower();
    return name;
}

int dayOfWeek(const QDate& date) {
    // Qt numbers the days Monday 1 to Sunday 7; the modulo turns Sunday into 0, so Sunday becomes
    // 1 and Saturday 7.
    return date.dayOfWeek() % 7 + 1;
}

std::optional<DateAndTimeOfDay> dateOfDayNumber(double days) {
    // Accepting up to kLastDay + 1 lets a time on the last day, including the midnight that ends
    // it, through.
    if (!std::isfinite(days) || days < kFirstDay || days > kLastDay + 1) return std::nullopt;
    // Rounding to whole seconds first means a fraction just below 1 becomes the next midnight
    // rather than 23:59:59.
    const auto seconds = static_cast<qint64>(std::llround(days * kSecondsPerDay));
    const qint64 day =
        seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    return DateAndTimeOfDay{QDate(1899, 12, 30).addDays(day),
                            QTime(0, 0).addSecs(static_cast<int>(seconds - day * kSecondsPerDay))};
}

}  // namespace db::sqlite
