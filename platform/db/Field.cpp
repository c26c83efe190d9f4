#include "Field.h"

#include <cmath>

#include "DatabaseError.h"
#include "DayNumber.h"
#include "Query.h"
#include "TypedText.h"

namespace db {

namespace {

// Day and month may have one or two digits; the time is optional. A date-time whose midnight the local
// clock skipped is invalid to Qt but keeps its date and time, so a valid date is what makes it a date.
QDateTime parseDateTime(const QString& text) {
    static const QStringList kTimeFormats = {QStringLiteral("H:m:s"), QStringLiteral("H:m")};
    const auto [date, time] = readDateAndTime(text.trimmed(), QStringLiteral("d/M/yyyy"), kTimeFormats);
    return date.isValid() ? QDateTime(date, time) : QDateTime();
}

// Only finite numbers: "inf" and "nan" are no amounts, and nan would be stored as null.
double parseNumber(const QString& text, bool* ok) {
    QString normalized = text.trimmed();
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    const double number = normalized.toDouble(ok);
    *ok = *ok && std::isfinite(number);
    return number;
}

[[noreturn]] void refuseNumber(const QString& text) {
    throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

QDateTime showable(const QDateTime& dateTime) {
    if (!isShowableDate(dateTime.date()))
        refuseDateTime(dateTime.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    return dateTime;
}

// A date-time field holds a QDateTime or null: a date is its midnight, a number the platform's day number,
// and a date-time without a date (a cleared date edit) is no value at all.
QVariant dateTimeValue(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            return value.toDateTime().date().isValid() ? QVariant(showable(value.toDateTime())) : QVariant();
        case QMetaType::QDate: {
            const QDate date = value.toDate();
            return date.isValid() ? QVariant(showable(QDateTime(date, QTime(0, 0)))) : QVariant();
        }
        default: {
            bool numeric = false;
            const double days = value.toDouble(&numeric);
            return numeric ? QVariant(fromDayNumber(days)) : value;
        }
    }
}

// A typed text becomes the value of the field's kind; an empty text clears the field, while blanks are a
// text like any other that a number or date field refuses. A text never holds control characters but tab
// and line breaks.
QVariant converted(const QVariant& value, FieldKind kind) {
    if (value.typeId() == QMetaType::Double && kind == FieldKind::Number && !std::isfinite(value.toDouble()))
        refuseNumber(QString::number(value.toDouble()));
    if (value.typeId() != QMetaType::QString)
        return kind == FieldKind::DateTime ? dateTimeValue(value) : value;
    const QString text = value.toString();
    if (kind != FieldKind::Binary) checkTypedText(text);
    if (text.isEmpty() && (kind == FieldKind::Number || kind == FieldKind::DateTime)) return {};
    if (kind == FieldKind::Number) {
        bool ok = false;
        const double number = parseNumber(text, &ok);
        if (!ok) refuseNumber(text);
        return number;
    }
    if (kind == FieldKind::DateTime) {
        const QDateTime parsed = parseDateTime(text);
        if (!isShowableDate(parsed.date()))
            throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(text));
        return parsed;
    }
    return value;
}

}  // namespace

QString variantText(const QVariant& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::QDateTime: {
            const QDateTime dateTime = value.toDateTime();
            const QString date = dateTime.date().toString(QStringLiteral("dd/MM/yyyy"));
            if (dateTime.time() == QTime(0, 0)) return date;
            return date + dateTime.time().toString(QStringLiteral(" hh:mm:ss"));
        }
        case QMetaType::Double: {
            const double number = value.toDouble();
            if (number == std::floor(number) && std::abs(number) < 1e15)
                return QString::number(static_cast<qint64>(number));
            return QString::number(number, 'g', 15);
        }
        default:
            return value.toString();
    }
}

Field::Field(Query& query, int index, QString name, FieldKind kind)
    : m_query(query), m_index(index), m_name(std::move(name)), m_kind(kind) {}

QVariant Field::value() const {
    return m_query.currentValue(m_index);
}

QVariant Field::oldValue() const {
    return m_query.oldValue(m_index);
}

QString Field::asString() const {
    return variantText(value());
}

double Field::asFloat() const {
    const QVariant current = value();
    if (current.isNull()) return 0;
    // A date-time as the platform's day number.
    if (current.typeId() == QMetaType::QDateTime) return toDayNumber(current.toDateTime());
    bool ok = false;
    const double number =
        current.typeId() == QMetaType::QString ? parseNumber(current.toString(), &ok) : current.toDouble(&ok);
    if (!ok) refuseNumber(asString());
    return number;
}

qint64 Field::asInteger() const {
    return std::llround(asFloat());
}

QDateTime Field::asDateTime() const {
    const QVariant current = value();
    if (current.isNull()) return {};
    if (current.typeId() == QMetaType::QDateTime) return current.toDateTime();
    if (current.typeId() == QMetaType::QString) return parseDateTime(current.toString());
    return fromDayNumber(current.toDouble());
}

void Field::setValue(const QVariant& value) {
    m_query.writeField(m_index, converted(value, m_kind));
}

void Field::setAsString(const QString& text) {
    setValue(text);
}

}  // namespace db
