#include "DayNumber.h"

#include <cmath>

namespace db {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
}  // namespace

double toDayNumber(const QDateTime& dateTime) {
    const double days = static_cast<double>(kEpoch.daysTo(dateTime.date()));
    return days + dateTime.time().msecsSinceStartOfDay() / kMsecsPerDay;
}

QDateTime fromDayNumber(double days) {
    const double wholeDays = std::floor(days);
    const auto msecs = static_cast<int>(std::llround((days - wholeDays) * kMsecsPerDay));
    const QDate date = kEpoch.addDays(static_cast<qint64>(wholeDays));
    // A fraction that rounds up to a whole day belongs to the next date.
    if (msecs >= static_cast<int>(kMsecsPerDay)) return QDateTime(date.addDays(1), QTime(0, 0));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

}  // namespace db
