/*
 * Writes day numbers and numbers through the database's format masks, tells a date mask from a
 * numeric one, and reads numeric literals. formatDayNumber splits a day number into a QDate and
 * QTime, then walks the mask, copying quoted text and punctuation and writing each element found
 * in kDateElements. formatNumber splits a numeric mask at its decimal point, rounds through
 * roundedDecimal, and lays the digits into the mask's places from right to left. isDateMask
 * decides which of the two TO_CHAR uses, and formatNumber itself refuses any mask that isDateMask
 * calls a date mask.
 */
#include "OracleFormat_p.h"

#include "BuiltinValues.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

constexpr qint64 kSecondsPerDay = 86400;
// 1 January of year 1 and 31 December 9999, as day numbers: the dates the ERP's database can hold.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

QString twoDigits(int value) {
    // Zero-pads to two places: 7 gives "07"; a value over 99 keeps all its digits.
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}

// The date-mask elements, longest first so that HH24 wins over HH.
struct DateElement {
    QLatin1StringView token;
    QString (*write)(const QDate&, const QTime&);
};

// find_if takes the first match, so YYYY must also come before YY. HH12 and HH give the 12-hour
// clock: hour 0 gives (0+11)%12+1 = 12, hour 13 gives 1; AM and PM both write the time's own
// meridian.
const DateElement kDateElements[] = {
    {"HH24"_L1, [](const QDate&, const QTime& t) { return twoDigits(t.hour()); }},
    {"HH12"_L1, [](const QDate&, const QTime& t) { return twoDigits((t.hour() + 11) % 12 + 1); }},
    {"YYYY"_L1, [](const QDate& d, const QTime&) { return u"%1"_s.arg(d.year(), 4, 10, QLatin1Char('0')); }},
    {"HH"_L1, [](const QDate&, const QTime& t) { return twoDigits((t.hour() + 11) % 12 + 1); }},
    {"YY"_L1, [](const QDate& d, const QTime&) { return twoDigits(d.year() % 100); }},
    {"MM"_L1, [](const QDate& d, const QTime&) { return twoDigits(d.month()); }},
    {"DD"_L1, [](const QDate& d, const QTime&) { return twoDigits(d.day()); }},
    {"MI"_L1, [](const QDate&, const QTime& t) { return twoDigits(t.minute()); }},
    {"SS"_L1, [](const QDate&, const QTime& t) { return twoDigits(t.second()); }},
    {"AM"_L1, [](const QDate&, const QTime& t) { return t.hour() < 12 ? u"AM"_s : u"PM"_s; }},
    {"PM"_L1, [](const QDate&, const QTime& t) { return t.hour() < 12 ? u"AM"_s : u"PM"_s; }},
};

bool isNumericMaskCharacter(QChar c) {
    // Any other character, such as $ or S, makes isDateMask treat the mask as a date mask.
    return u"90,.DG"_s.contains(c);
}

// Expects a mask already upper-cased.
QString withoutFillMode(const QString& upperMask, bool* fillMode) {
    *fillMode = upperMask.startsWith(u"FM"_s);
    return *fillMode ? upperMask.mid(2) : upperMask;
}

// The decimal a double stands for (its 15 significant digits, numberText) rounded half up to `places`
// decimals, as "integer.fraction": 1.005 is the decimal 1.005, so to two places it is "1.01", where the
// double itself (1.00499999...) would give "1.00".
QString roundedDecimal(double magnitude, int places) {
    QString text = numberText(magnitude);
    if (!text.contains(u'.')) text += u'.';
    qsizetype point = text.indexOf(u'.');
    // the integer digits (at least one) and at least one fraction digit past the places kept
    QString digits =
        (point == 0 ? u"0"_s : text.left(point)) + text.mid(point + 1).leftJustified(places + 1, u'0');
    // The "0" put before a leading point moves the point to index 1.
    if (point == 0) point = 1;
    const bool roundsUp = digits[point + places] >= u'5';
    digits.truncate(point + places);
    qsizetype carry = roundsUp ? digits.size() - 1 : -1;
    while (carry >= 0 && digits[carry] == u'9') digits[carry--] = u'0';
    if (roundsUp && carry < 0) {
        digits.prepend(u'1');
        ++point;
    } else if (roundsUp) {
        digits[carry] = QChar(digits[carry].unicode() + 1);
    }
    // With no places there is no point: 2.5 gives "3".
    return places > 0 ? digits.left(point) + u'.' + digits.mid(point) : digits;
}

}  // namespace

std::optional<QString> formatDayNumber(double days, const QString& mask) {
    if (!std::isfinite(days) || days < kFirstDay || days > kLastDay + 1) return std::nullopt;
    // Rounding to whole seconds first lets 0.999999 become the next midnight instead of 23:59:59.
    const auto seconds = static_cast<qint64>(std::llround(days * kSecondsPerDay));
    // Floor division, so a negative fraction lands on the day before: -0.5 is day -1 at 12:00,
    // 29/12/1899.
    const qint64 day =
        seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    const QDate date = QDate(1899, 12, 30).addDays(day);
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds - day * kSecondsPerDay));

    // Elements are matched case-insensitively on the upper-cased copy; quoted text and punctuation
    // come from the mask as written.
    const QString upper = mask.toUpper();
    QString out;
    for (qsizetype i = 0; i < mask.size();) {
        if (mask[i] == u'"') {  // quoted text, as it stands
            const qsizetype close = mask.indexOf(u'"', i + 1);
            if (close < 0) return std::nullopt;
            out += mask.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (!mask[i].isLetterOrNumber()) {
            out += mask[i++];
            continue;
        }
        const auto element =
            std::find_if(std::begin(kDateElements), std::end(kDateElements),
                         [&](const DateElement& e) { return QStringView(upper).mid(i).startsWith(e.token); });
        // Any letter or digit that begins no known element fails the whole mask.
        if (element == std::end(kDateElements)) return std::nullopt;
        out += element->write(date, time);
        i += element->token.size();
    }
    return out;
}

bool isDateMask(const QString& mask) {
    bool fillMode = false;
    const QString body = withoutFillMode(mask.toUpper(), &fillMode);
    // A mask is numeric only when every character is numeric and there is a 9 or 0: "FM9G990D00"
    // is numeric, while an empty mask counts as a date mask.
    const bool numeric = std::all_of(body.begin(), body.end(), isNumericMaskCharacter) &&
                         (body.contains(u'9') || body.contains(u'0'));
    return !numeric;
}

std::optional<QString> formatNumber(double number, const QString& mask) {
    bool fillMode = false;
    const QString body = withoutFillMode(mask.toUpper(), &fillMode);
    if (isDateMask(mask) || !std::isfinite(number)) return std::nullopt;
    const qsizetype point = std::max(body.indexOf(u'.'), body.indexOf(u'D'));
    const QString integerMask = point < 0 ? body : body.left(point);
    const QString fractionMask = point < 0 ? QString() : body.mid(point + 1);
    // A second point or a separator after the point makes the mask unreadable.
    if (fractionMask.contains(u'.') || fractionMask.contains(u'D') || fractionMask.contains(u',') ||
        fractionMask.contains(u'G'))
        return std::nullopt;

    const auto integerPlaces = integerMask.count(u'9') + integerMask.count(u'0');
    const auto fractionPlaces = static_cast<int>(fractionMask.size());
    // Counts the digit places before the first 0. From that 0 on, every place is forced: "9G990"
    // has four places with firstZero 3, so one digit is forced.
    const qsizetype firstZero = [&] {
        qsizetype digitIndex = 0;
        for (const QChar c : integerMask) {
            if (c == u'0') return digitIndex;
            if (c == u'9') ++digitIndex;
        }
        return integerPlaces;
    }();
    const qsizetype forcedDigits = integerPlaces - firstZero;

    const QString rounded = roundedDecimal(std::abs(number), fractionPlaces);
    QString integerDigits = rounded.section(u'.', 0, 0);
    QString fractionDigits = rounded.section(u'.', 1, 1);
    // FM drops the trailing zeros that 9 places stand for; 0 places keep theirs.
    while (fillMode && fractionDigits.endsWith(u'0') && fractionMask[fractionDigits.size() - 1] == u'9')
        fractionDigits.chop(1);
    // A lone zero integer is dropped when no place forces it: 0.5 with "99.99" writes ".50".
    if (integerDigits == u"0"_s && (fractionPlaces > 0 || point >= 0) && forcedDigits == 0)
        integerDigits.clear();
    // The minus sign shows only when the rounded digits are not all zero: -0.001 with "9.99" has
    // none.
    const bool negative = number < 0 && rounded.contains(QRegularExpression(u"[1-9]"_s));
    // One extra place is left for the sign.
    const qsizetype width = body.size() + 1;
    // Example: 1234 with "99" gives "###".
    if (integerDigits.size() > integerPlaces) return QString(width, u'#');
    integerDigits = integerDigits.rightJustified(forcedDigits, u'0');

    // The integer part, from its last place to its first; a separator only between two digits.
    QString integerPart;
    qsizetype remaining = integerDigits.size();
    // Because the loop stops when no digits remain, 12 with "9G999" gets no comma, while 1234 gets
    // "1,234".
    for (qsizetype i = integerMask.size() - 1; i >= 0 && remaining > 0; --i) {
        const QChar place = integerMask[i];
        if (place == u',' || place == u'G') {
            integerPart.prepend(u',');
        } else {
            integerPart.prepend(integerDigits[--remaining]);
        }
    }
    QString out = (negative ? u"-"_s : QString()) + integerPart;
    if (point >= 0) out += u'.' + fractionDigits;
    return fillMode ? out : out.rightJustified(width, u' ');
}

std::optional<double> parseNumber(const QString& text) {
    static const QRegularExpression literal(u"^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"_s);
    if (!literal.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // An exponent too large, such as 1e400, gives nothing.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace db::sqlite
