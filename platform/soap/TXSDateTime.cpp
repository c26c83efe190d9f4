/*
 * Parses, writes and converts an xs:dateTime held as a date, whole-second time, fraction digits
 * and optional offset. XSToNative matches one pattern, range-checks the numbers, and assigns the
 * four fields only after every check passes, so refused text leaves the object unchanged.
 * NativeToXS rebuilds text from those fields, and AsDateTime and setAsDateTime map them to and
 * from a QDateTime in milliseconds.
 */
#include "platform/soap/TXSDateTime.h"

#include <QRegularExpression>

#include "platform/soap/SoapError.h"

namespace soap {

namespace {

// yyyy-mm-ddThh:mm:ss[.f+][Z|(+|-)hh:mm]; the year is limited to four digits, the range QDate and every
// service of the bindings use.
const QRegularExpression& lexicalForm() {
    // Built on first use and shared by every call: groups 1 to 6 hold the numbers, 7 the fraction
    // digits without the point, and 8 the zone.
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?(Z|[+-]\d{2}:\d{2})?$)"));
    return form;
}

[[noreturn]] void refuse(const QString& text) {
    throw SoapError(QStringLiteral("\"%1\" is not a valid dateTime").arg(text));
}

}  // namespace

void TXSDateTime::XSToNative(const QString& text) {
    const QString trimmed = text.trimmed();
    const auto match = lexicalForm().match(trimmed);
    if (!match.hasMatch()) refuse(text);
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    QDate date(number(1), number(2), number(3));
    const int hour = number(4), minute = number(5), second = number(6);
    QString fraction = match.captured(7);
    // The pattern accepts any two digits, so month 13, February 30 or minute 60 are refused here,
    // as is year 0000.
    if (!date.isValid() || number(1) == 0 || minute > 59 || second > 59) refuse(text);
    QTime time;
    if (hour == 24) {
        // 24:00:00 is the end of the day, the next day's midnight.
        if (minute != 0 || second != 0 || fraction.count(u'0') != fraction.size()) refuse(text);
        date = date.addDays(1);
        time = QTime(0, 0);
        fraction.clear();
        // 9999-12-31T24:00:00 would roll into year 10000.
        if (!date.isValid() || date.year() > 9999) refuse(text);
    } else {
        time = QTime(hour, minute, second);
        if (!time.isValid()) refuse(text);
    }
    std::optional<int> offset;
    const QStringView zone = match.capturedView(8);
    if (zone == u"Z") {
        offset = 0;
    } else if (!zone.isEmpty()) {
        const int hours = zone.mid(1, 2).toInt(), minutes = zone.mid(4, 2).toInt();
        // "+14:00" is 840 minutes and passes, while "+14:01" is 841 and is refused; "-03:00" gives
        // -180.
        if (minutes > 59 || hours * 60 + minutes > 14 * 60) refuse(text);
        offset = (zone[0] == u'-' ? -1 : 1) * (hours * 60 + minutes);
    }
    m_date = date;
    m_time = time;
    m_fraction = fraction;
    m_offsetMinutes = offset;
}

QString TXSDateTime::NativeToXS() const {
    QString text = m_date.toString(u"yyyy-MM-dd") + u'T' + m_time.toString(u"HH:mm:ss");
    if (!m_fraction.isEmpty()) text += u'.' + m_fraction;
    if (m_offsetMinutes) {
        const int offset = *m_offsetMinutes;
        if (offset == 0) {
            text += u'Z';
        } else {
            const int magnitude = qAbs(offset);
            text += QStringLiteral("%1%2:%3")
                        .arg(QChar(offset < 0 ? u'-' : u'+'))
                        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
                        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
        }
    }
    return text;
}

QDateTime TXSDateTime::AsDateTime() const {
    // Uses the first three fraction digits, padded on the right: "1234567" gives 123 ms and "5"
    // gives 500. m_time holds whole seconds, so the sum stays within that second.
    const int milliseconds = m_fraction.left(3).leftJustified(3, u'0').toInt();
    const QTime time = m_time.addMSecs(milliseconds);
    if (m_offsetMinutes) return QDateTime(m_date, time, Qt::OffsetFromUTC, *m_offsetMinutes * 60);
    return QDateTime(m_date, time);
}

void TXSDateTime::setAsDateTime(const QDateTime& value) {
    if (!value.isValid()) throw SoapError(QStringLiteral("An invalid date-time has no dateTime form"));
    m_date = value.date();
    const QTime time = value.time();
    m_time = QTime(time.hour(), time.minute(), time.second());
    // 5 ms is stored as "005", and 0 ms as no fraction.
    m_fraction = time.msec() ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) : QString();
    // A local time gets no zone; a UTC time gets offset 0, which is written as "Z".
    if (value.timeSpec() == Qt::LocalTime) {
        m_offsetMinutes.reset();
    } else {
        m_offsetMinutes = value.offsetFromUtc() / 60;
    }
    if (m_date.year() < 1 || m_date.year() > 9999)
        throw SoapError(QStringLiteral("Date out of the dateTime range"));
}

}  // namespace soap
