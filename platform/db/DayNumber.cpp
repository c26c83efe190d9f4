#include "DayNumber.h"

#include <cmath>

namespace db {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
}  // namespace

double toDayNumber(const QDate& date, const QTime& time) {
    return static_cast<double>(kEpoch.daysTo(date)) + time.msecsSinceStartOfDay() / kMsecsPerDay;
}

// A local date-time that the clock skipped is invalid to Qt, yet keeps its date and time: its day number
// is still right.
double toDayNumber(const QDateTime& dateTime) {
    return toDayNumber(dateTime.date(), dateTime.time());
}

QDateTime fromDayNumber(double days) {
    const double wholeDays = std::floor(days);
    const auto msecs = static_cast<int>(std::llround((days - wholeDays) * kMsecsPerDay));
    const QDate date = kEpoch.addDays(static_cast<qint64>(wholeDays));
    // A fraction that rounds up to a whole day belongs to the next date.
    if (msecs >= static_cast<int>(kMsecsPerDay)) return QDateTime(date.addDays(1), QTime(0, 0));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

DateAndTime readDateAndTime(const QString& text, const QString& dateFormat, const QStringList& timeFormats) {
    const QStringList parts = text.split(u' ');
    if (parts.size() > 2) return {};
    const QDate date = QDate::fromString(parts.first(), dateFormat);
    if (parts.size() == 1) return {date, QTime(0, 0)};
    for (const QString& format : timeFormats) {
        const QTime time = QTime::fromString(parts.last(), format);
        if (time.isValid()) return {date, time};
    }
    return {};
}

}  // namespace db
