/*
 * Converts values between the layer and libpq's text protocol. wireValue turns a bound QVariant
 * into one parameter's bytes, null flag and format, chosen by the type the server gave the
 * parameter. addCell reads one cell of a result into a record by its column's kind. Dates travel
 * as ISO text to the millisecond and come back as the platform's day number. Numbers go as decimal
 * text and come back as integers where they fit, and bytea goes out raw and comes back unescaped.
 */
#include "PostgresValues.h"

#include <cmath>
#include <limits>

#include "../DatabaseError.h"
#include "../DayNumber.h"
#include "../ValueRules.h"

namespace db::postgres {

namespace {

// The server's ISO form of a date-time, to the millisecond the platform keeps.
QByteArray isoText(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
}

QDateTime dateTimeOf(const QVariant& value) {
    if (isDateTime(value)) return asDateTime(value);
    // The platform's day number, as date fields hold their values.
    return fromDayNumber(numberOf(value));
}

QByteArray numberText(const QVariant& value) {
    // A boolean goes as 1 or 0, matching how addNumber reads the server's booleans back.
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? "1" : "0";
    if (isWholeNumber(value)) return QByteArray::number(value.toLongLong());
    // A date-time bound to a number parameter is refused here rather than sent as its day number;
    // this is the DatabaseError the header names.
    if (isDateTime(value))
        throw DatabaseError(QStringLiteral("'%1' is not a valid number").arg(value.toString()));
    // Seventeen significant digits are enough for the text to read back as the same double.
    return QByteArray::number(numberOf(value), 'g', std::numeric_limits<double>::max_digits10);
}

bool isDateType(Oid oid, const OrafceTypes& orafce) {
    return oid == type::Date || oid == type::Timestamp || oid == type::TimestampTz || oid == orafce.date;
}

// "YYYY-MM-DD[ HH:MM:SS[.ffffff]][+zz]" as the server writes it with DateStyle ISO; the zone of a timestamp
// with time zone is the session's, which is the workstation's own. Read as the platform's day number, without
// a local QDateTime (which asks the C library for the zone's offset, for every cell of a large result).
double readDayNumber(QByteArrayView text) {
    // The first ten characters are the date; a shorter or malformed text gives an invalid date,
    // which is refused below once the clock has been read.
    const QDate date =
        QDate::fromString(QString::fromLatin1(text.first(qMin<qsizetype>(10, text.size()))), Qt::ISODate);
    QTime time(0, 0);
    // Only a text long enough to hold HH:MM:SS after the date carries a time, and the clock starts
    // after the separator at index 10. Any zone suffix is ignored, since it is the session's own
    // zone.
    if (text.size() >= 19) {
        const QByteArrayView clock = text.sliced(11);
        double seconds = clock.sliced(6, 2).toInt();
        qsizetype end = 8;
        if (clock.size() > 8 && clock[8] == '.') {
            while (end + 1 < clock.size() && std::isdigit(static_cast<unsigned char>(clock[end + 1]))) ++end;
            // The fraction runs until the first non-digit, such as a zone's sign, and the leading
            // "0" makes ".1235" parse as 0.1235.
            seconds += QByteArray("0" + clock.sliced(8, end - 8 + 1).toByteArray()).toDouble();
        }
        // For the clock 13:45:07.1235 the seconds are 7.1235 and lround gives 7124 ms. 13:45 plus
        // 7124 ms is 13:45:07.124, and any rounding carry into the next second is absorbed by
        // addMSecs.
        const int milliseconds = static_cast<int>(std::lround(seconds * 1000));
        time = QTime(clock.sliced(0, 2).toInt(), clock.sliced(3, 2).toInt()).addMSecs(milliseconds);
    }
    if (!date.isValid()) refuseDateTime(QString::fromLatin1(text));
    return toDayNumber(date, time);
}

double readFloat(QByteArrayView text) {
    // The server spells the float specials NaN, Infinity and -Infinity, and these are mapped
    // explicitly.
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return text.toDouble();
}

void addNumber(RowValues::Builder& record, QByteArrayView text, Oid oid) {
    // The server writes booleans as t or f, and they are kept as 1 or 0.
    if (oid == type::Bool) return record.addInteger(text == "t" ? 1 : 0);
    if (oid == type::Float4 || oid == type::Float8) return record.addDouble(readFloat(text));
    // A numeric that parses as a whole 64-bit integer stays an integer. A value such as 12.50, or
    // a whole number beyond qint64's range, is stored as a double instead.
    bool whole = false;
    const qint64 integer = text.toLongLong(&whole);
    if (whole) return record.addInteger(integer);
    record.addDouble(readFloat(text));
}

}  // namespace

WireValue wireValue(const QVariant& value, ParamType declared, Oid serverType, const OrafceTypes& orafce) {
    // An empty value is sent as null, with no bytes.
    if (isEmptyValue(value)) return {{}, true};
    // When the server left the type open, the layer's declared type decides, or the value's own
    // type when that is Unknown too.
    if (serverType == InvalidOid || serverType == type::Unknown)
        serverType = typeOfParameter(declared == ParamType::Unknown ? typeOf(value) : declared);
    // A date parameter takes a day number through fromDayNumber, so the ISO text is sent, never
    // the number.
    if (isDateType(serverType, orafce)) return {isoText(dateTimeOf(value))};
    // Bytea is sent raw in binary format, so no escaping is needed.
    if (serverType == type::Bytea) return {value.toByteArray(), false, true};
    if (kindOfType(serverType, orafce) == FieldKind::Number) return {numberText(value)};
    // When the server typed the parameter as text, a date-time still goes as ISO text, and a
    // number as numberText's decimal.
    if (isDateTime(value)) return {isoText(asDateTime(value))};
    if (isWholeNumber(value) || value.typeId() == QMetaType::Double) return {numberText(value)};
    QByteArray utf8 = boundUtf8Of(value);
    // Text whose UTF-8 is empty is sent as null.
    return {utf8, utf8.isEmpty()};
}

void addCell(RowValues::Builder& record, const PGresult* result, int row, int column, FieldKind kind) {
    // A SQL null is added as null whatever the column's kind.
    if (PQgetisnull(result, row, column)) return record.addNull();
    const QByteArrayView text(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    switch (kind) {
        case FieldKind::Number:
            return addNumber(record, text, PQftype(result, column));
        case FieldKind::DateTime:
            return record.addDateTime(readDayNumber(text));
        case FieldKind::Binary: {
            size_t length = 0;
            unsigned char* bytes =
                PQunescapeBytea(reinterpret_cast<const unsigned char*>(text.data()), &length);
            if (!bytes) throw DatabaseError(QStringLiteral("Out of memory reading a binary value"));
            record.addBytes(QByteArrayView(bytes, static_cast<qsizetype>(length)));
            return PQfreemem(bytes);
        }
        case FieldKind::Text:
        case FieldKind::LargeText:
            break;
    }
    // An empty text becomes null, like an empty bound value.
    if (text.isEmpty()) return record.addNull();
    record.addText(text);
}

}  // namespace db::postgres
