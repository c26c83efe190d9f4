#include "DayNumber.h"

#include <cmath>

#include "DatabaseError.h"

namespace db {

namespace {
const QDate kEpoch(1899, 12, 30);
const QDate kFirstShowable(1, 1, 1);
const QDate kLastShowable(9999, 12, 31);
constexpr double kMsecsPerDay = 86400000.0;
}  // namespace

bool isShowableDate(const QDate& date) {
    return date >= kFirstShowable && date <= kLastShowable;
}

void refuseDateTime(const QString& value) {
    throw DatabaseError(QStringLiteral("'%1' is not a valid date and time").arg(value));
}

double toDayNumber(const QDate& date, const QTime& time) {
    return static_cast<double>(kEpoch.daysTo(date)) + time.msecsSinceStartOfDay() / kMsecsPerDay;
}

// A local date-time that the clock skipped is invalid to Qt, yet keeps its date and time: its day number
// is still right.
double toDayNumber(const QDateTime& dateTime) {
    return toDayNumber(dateTime.date(), dateTime.time());
}

QDateTime fromDayNumber(double days) {
    static const double kFirst = toDayNumber(kFirstShowable, QTime(0, 0));
    static const double kPastLast = toDayNumber(kLastShowable.addDays(1), QTime(0, 0));
    // Also false for nan: no conversion below may see a number out of range.
    if (!(days >= kFirst && days < kPastLast)) refuseDateTime(QString::number(days, 'g', 17));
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
