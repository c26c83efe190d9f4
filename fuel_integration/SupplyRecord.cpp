/*
 * Turns one fixed-position supply record into typed column values. kLayout is built at compile
 * time from the import line columns that isSupplyField accepts, then sorted by first position.
 * readSupplyRecord first rejects any control character, then cuts each field with slice and
 * converts it by kind through number, integer or dateTime; each of these raises SupplyRefusal
 * through refuse when the text does not fit. customIdentifier cuts one column with no check and no
 * conversion.
 */
#include "SupplyRecord.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

#include "SupplyRefusal.h"

namespace epta {

namespace {

using Kind = SupplyFieldKind;

// The time takes the 8 positions right after the date field, outside the date's own length.
constexpr int kTimeLength = 8;  // hh:mm:ss right after the date

constexpr std::array<SupplyField, kSupplyFieldCount> kLayout = [] {
    std::array<SupplyField, kSupplyFieldCount> layout{};
    auto field = layout.begin();
    for (const ImportLineColumn& column : kImportLineColumns)
        if (isSupplyField(column))
            *field++ = {column.name, column.slice.first, column.slice.length, column.slice.kind};
    // Sorting by first position means a record is cut left to right, and readSupplyRecord's values
    // come in this order rather than in kImportLineColumns' order.
    std::ranges::sort(layout, {}, &SupplyField::first);
    return layout;
}();
// Checked at compile time: the field that starts last must end exactly at position 202.
static_assert(kLayout.back().first + kLayout.back().length - 1 == kSupplyRecordLength);

// Characters 0-31 but the tab, DEL and the C1 controls: what binary bytes read as text turn into.
bool isControl(QChar c) {
    const char16_t code = c.unicode();
    // For example, code 27 and U+0085 are refused, while the tab and U+00A0 pass.
    return (code < 32 && code != u'\t') || (code >= 0x7F && code < 0xA0);
}

// Positions first..first+length-1, clipped to the line; empty when the line ends before them.
QStringView slice(QStringView line, int first, int length) {
    // Positions count from 1. With first 5 and length 3 on a 6-character line, from is 4 and the
    // view holds only characters 5 and 6.
    const qsizetype from = first - 1;
    if (from >= line.size()) return {};
    return line.sliced(from, std::min<qsizetype>(length, line.size() - from));
}

// A field holding what its column cannot take; `stringId` says what it should hold.
[[noreturn]] void refuse(const SupplyField& field, int length, QStringView text, const char* stringId) {
    // The arguments are the first and last position, the column name and the raw, untrimmed text.
    // dateTime passes the date's length plus 8, so the range in the message covers the time as
    // well.
    throw SupplyRefusal(stringId, {QString::number(field.first), QString::number(field.first + length - 1),
                                   QLatin1String(field.column), text.toString()});
}

bool isDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits with an optional sign and one optional ',' or '.' between digits.
bool isDecimal(QStringView text) {
    if (text.startsWith(u'+') || text.startsWith(u'-')) text = text.sliced(1);
    // The later of ',' and '.' is taken as the separator, so a text holding both fails: in
    // "1.234,5" the part before the ',' holds a '.'. "5." also fails, because each side needs a
    // digit.
    const qsizetype separator = std::max(text.indexOf(u','), text.indexOf(u'.'));
    if (separator < 0) return isDigits(text);
    return isDigits(text.first(separator)) && isDigits(text.sliced(separator + 1));
}

QVariant number(const SupplyField& field, QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (!isDecimal(trimmed)) refuse(field, field.length, text, "IDS_CampoNaoNumero");
    return trimmed.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QVariant integer(const SupplyField& field, QStringView text) {
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    // Only plain digits reach toLongLong, so a sign is refused. ok stays false both for non-digits
    // and for a value past the qint64 range, such as nineteen nines followed by more.
    const qint64 value = isDigits(trimmed) ? trimmed.toLongLong(&ok) : 0;
    if (!ok) refuse(field, field.length, text, "IDS_CampoNaoCodigo");
    return value;
}

QVariant dateTime(const SupplyField& field, QStringView text) {
    // Day and month take one or two digits and the year four. The time may be missing, and within
    // the time the seconds may be missing.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed().toString());
    // A group that did not take part captures nothing, which toInt reads as 0, so "01/02/2024"
    // gives midnight.
    const auto part = [&match](int n) { return match.capturedView(n).toInt(); };
    // QDate validates the numbers, so "31/02/2024 10:00" matches the pattern but is still refused.
    const QDate date = match.hasMatch() ? QDate(part(3), part(2), part(1)) : QDate();
    const QTime time = match.hasMatch() ? QTime(part(4), part(5), part(6)) : QTime();
    if (!date.isValid() || !time.isValid())
        refuse(field, field.length + kTimeLength, text, "IDS_CampoNaoDataHora");
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace

const std::array<SupplyField, kSupplyFieldCount>& supplyLayout() {
    return kLayout;
}

QStringView customIdentifier(QStringView line) {
    constexpr SupplySlice identifier = importLineColumn("IDENTIFICADOR_CUSTOMIZADO").slice;
    return slice(line, identifier.first, identifier.length);
}

std::array<QVariant, kSupplyFieldCount> readSupplyRecord(QStringView line) {
    // Control characters are checked before any field is cut, and the position reported counts
    // from 1.
    for (qsizetype i = 0; i < line.size(); ++i)
        if (isControl(line[i]))
            throw SupplyRefusal("IDS_CaractereDeControle",
                                {QString::number(i + 1), QString::number(int(line[i].unicode()))});
    std::array<QVariant, kSupplyFieldCount> values;
    for (size_t i = 0; i < kLayout.size(); ++i) {
        const SupplyField& field = kLayout[i];
        QStringView text = slice(line, field.first, field.length);
        QString joined;
        if (field.kind == Kind::DateTime) {
            // The date and the time travel together, one space between them, as the column takes them: a
            // record that ends before the date gives a lone blank, which is no date.
            joined = text.toString();
            joined += QLatin1Char(' ');
            joined += slice(line, field.first + field.length, kTimeLength);
            text = joined;
        }
        // An empty field stays a null QVariant. The date field never reaches this point empty,
        // because it holds at least the joining blank.
        if (text.isEmpty()) continue;
        switch (field.kind) {
            case Kind::Text:
                values[i] = text.toString();
                break;
            case Kind::Number:
                values[i] = number(field, text);
                break;
            case Kind::Integer:
                values[i] = integer(field, text);
                break;
            case Kind::DateTime:
                values[i] = dateTime(field, text);
                break;
        }
    }
    return values;
}

}  // namespace epta
