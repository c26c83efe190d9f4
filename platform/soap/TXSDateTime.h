#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

#include "platform/soap/TRemotable.h"

namespace soap {

// An XML Schema dateTime: a date, a time of day with the fraction of a second exactly as sent (.NET
// services send seven digits), and the zone offset when the text carried one. A text without a zone stays
// without one, so writing it back gives the same text.
//
//     TXSDateTime d;
//     d.XSToNative(QStringLiteral("2024-02-29T13:45:00.1234567-03:00"));
//     d.AsDateTime();    // QDateTime with offset -3 h, 13:45:00.123
//     d.NativeToXS();    // "2024-02-29T13:45:00.1234567-03:00"
class TXSDateTime : public TRemotable {
public:
    TXSDateTime() = default;
    // Throws SoapError when the text is not an xs:dateTime (years 0001 to 9999).
    explicit TXSDateTime(const QString& text) { XSToNative(text); }
    // A local or UTC date-time (UTC and offset times keep their offset); milliseconds are kept.
    explicit TXSDateTime(const QDateTime& value) { setAsDateTime(value); }

    void XSToNative(const QString& text);
    QString NativeToXS() const;

    QDateTime AsDateTime() const;
    void setAsDateTime(const QDateTime& value);

    QDate date() const { return m_date; }
    QTime time() const { return m_time; }
    // The digits after the decimal point of the seconds, without the point; empty when there are none.
    const QString& fractionDigits() const { return m_fraction; }
    // Minutes east of UTC, when the value carries a zone.
    std::optional<int> offsetMinutes() const { return m_offsetMinutes; }

private:
    QDate m_date{1899, 12, 30};
    QTime m_time{0, 0};
    QString m_fraction;
    std::optional<int> m_offsetMinutes;
};

}  // namespace soap
