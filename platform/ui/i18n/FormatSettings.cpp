#include "FormatSettings.h"

namespace ui {

namespace {

QString s_shortDateFormat = QStringLiteral("dd/mm/yyyy");

// The ERP's pattern letters in Qt's: m is the month there and the minute in Qt.
QString qtDateFormat(const QString& format) {
    QString qt = format;
    qt.replace(QLatin1Char('m'), QLatin1Char('M'));
    return qt;
}

}  // namespace

void setShortDateFormat(const QString& format) {
    s_shortDateFormat = format;
}

QString shortDateFormat() {
    return s_shortDateFormat;
}

QString dateToStr(const QDate& date) {
    return date.toString(qtDateFormat(s_shortDateFormat));
}

QString dateTimeToStr(const QDateTime& dateTime) {
    return dateToStr(dateTime.date()) + QLatin1Char(' ') +
           dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace ui
