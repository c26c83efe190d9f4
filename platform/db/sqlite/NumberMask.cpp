// TO_CHAR and TO_NUMBER of numbers: formatNumber, readNumber, parseNumber (OracleFormat_p.h).
#include "BuiltinValues.h"
#include "OracleFormat_p.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

// A numeric mask read into its parts: the places (9 0 . , with D and G as . and ,) and what stands around
// them.
struct NumberMask {
    bool fillMode = false;
    bool dollar = false;
    bool leadingSign = false;    // S9999
    bool trailingSign = false;   // 9999S
    bool trailingMinus = false;  // 9999MI
    bool scientific = false;     // 9.99EEEE
    QString integerPlaces;       // 9, 0 and , before the point
    QString fractionPlaces;      // 9 and 0 after it
    bool point = false;
    qsizetype width = 0;  // what the number is padded to without FM
};

std::optional<NumberMask> numberMask(const QString& mask) {
    NumberMask m;
    QString body = mask.toUpper();
    m.fillMode = body.startsWith(u"FM"_s);
    if (m.fillMode) body.remove(0, 2);
    const qsizetype written = body.size();
    if (body.startsWith(u'S')) {
        m.leadingSign = true;
        body.remove(0, 1);
    } else if (body.endsWith(u'S')) {
        m.trailingSign = true;
        body.chop(1);
    } else if (body.endsWith(u"MI"_s)) {
        m.trailingMinus = true;
        body.chop(2);
    }
    m.scientific = body.endsWith(u"EEEE"_s);
    if (m.scientific) body.chop(4);
    m.dollar = body.count(u'$') == 1;
    if (m.dollar) body.remove(u'$');
    body.replace(u'D', u'.').replace(u'G', u',');
    static const QRegularExpression places(u"^[90,]*(\\.[90]*)?$"_s);
    if (!places.match(body).hasMatch() || !(body.contains(u'9') || body.contains(u'0'))) return std::nullopt;
    const qsizetype point = body.indexOf(u'.');
    m.point = point >= 0;
    m.integerPlaces = m.point ? body.left(point) : body;
    m.fractionPlaces = m.point ? body.mid(point + 1) : QString();
    const bool signOfItsOwn = m.leadingSign || m.trailingSign || m.trailingMinus;
    m.width = written - (m.trailingMinus ? 1 : 0) + (signOfItsOwn ? 0 : 1);
    return m;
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
    return places > 0 ? digits.left(point) + u'.' + digits.mid(point) : digits;
}

// The digits of the number in the mask's places, without sign or $; nothing when they do not fit.
std::optional<QString> placedDigits(double magnitude, const NumberMask& m) {
    const auto integerPlaces = m.integerPlaces.count(u'9') + m.integerPlaces.count(u'0');
    const auto fractionPlaces = static_cast<int>(m.fractionPlaces.size());
    const qsizetype firstZero = [&] {
        qsizetype digitIndex = 0;
        for (const QChar c : m.integerPlaces) {
            if (c == u'0') return digitIndex;
            if (c == u'9') ++digitIndex;
        }
        return integerPlaces;
    }();
    const qsizetype forcedDigits = integerPlaces - firstZero;

    const QString rounded = roundedDecimal(magnitude, fractionPlaces);
    QString integerDigits = rounded.section(u'.', 0, 0);
    QString fractionDigits = rounded.section(u'.', 1, 1);
    // FM drops the trailing zeros that 9 places stand for; 0 places keep theirs.
    while (m.fillMode && fractionDigits.endsWith(u'0') && m.fractionPlaces[fractionDigits.size() - 1] == u'9')
        fractionDigits.chop(1);
    if (integerDigits == u"0"_s && m.point && forcedDigits == 0) integerDigits.clear();
    if (integerDigits.size() > integerPlaces) return std::nullopt;
    integerDigits = integerDigits.rightJustified(forcedDigits, u'0');

    // The integer part, from its last place to its first; a separator only between two digits.
    QString integerPart;
    qsizetype remaining = integerDigits.size();
    for (qsizetype i = m.integerPlaces.size() - 1; i >= 0 && remaining > 0; --i)
        integerPart.prepend(m.integerPlaces[i] == u',' ? u',' : integerDigits[--remaining]);
    return m.point ? integerPart + u'.' + fractionDigits : integerPart;
}

// d.ddE+xx: one digit before the point, as many after it as the mask has places, the exponent in at least
// two digits.
QString scientificDigits(double magnitude, const NumberMask& m) {
    const auto places = static_cast<int>(m.fractionPlaces.size());
    int exponent = magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
    QString mantissa = roundedDecimal(magnitude / std::pow(10.0, exponent), places);
    if (mantissa.startsWith(u"10"_s)) {  // 9.99 rounded up to 10.0
        ++exponent;
        mantissa = roundedDecimal(magnitude / std::pow(10.0, exponent), places);
    }
    return mantissa + u'E' + (exponent < 0 ? u'-' : u'+') +
           u"%1"_s.arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
}

}  // namespace

bool isNumericMask(const QString& mask) {
    return numberMask(mask).has_value();
}

bool isDateMask(const QString& mask) {
    return !isNumericMask(mask);
}

std::optional<QString> formatNumber(double number, const QString& mask) {
    const std::optional<NumberMask> m = numberMask(mask);
    if (!m || !std::isfinite(number)) return std::nullopt;
    const std::optional<QString> digits =
        m->scientific ? scientificDigits(std::abs(number), *m) : placedDigits(std::abs(number), *m);
    if (!digits) return QString(m->width, u'#');
    const bool negative = number < 0 && digits->contains(QRegularExpression(u"[1-9]"_s));
    const QString sign = negative ? u"-"_s : m->leadingSign || m->trailingSign ? u"+"_s : QString();
    const QString amount = (m->dollar ? u"$"_s : QString()) + *digits;
    QString out;
    if (m->trailingSign) {
        out = amount + sign;
    } else if (m->trailingMinus) {
        out = amount + (negative ? u"-"_s : m->fillMode ? QString() : u" "_s);
    } else {
        out = sign + amount;
    }
    return m->fillMode ? out : out.rightJustified(m->width, u' ');
}

std::optional<double> readNumber(const QString& text, const QString& mask) {
    const std::optional<NumberMask> m = numberMask(mask);
    if (!m) return std::nullopt;
    QString rest = text.trimmed();
    bool negative = false;
    const auto takeSign = [&](bool atEnd, bool minusOnly) {
        const QChar c = rest.isEmpty() ? QChar() : atEnd ? rest.back() : rest.front();
        if (c != u'-' && (minusOnly || c != u'+')) return;
        negative = c == u'-';
        rest.remove(atEnd ? rest.size() - 1 : 0, 1);
    };
    if (m->trailingSign || m->trailingMinus) {
        takeSign(true, m->trailingMinus);
    } else {
        takeSign(false, false);
    }
    if (m->dollar && rest.startsWith(u'$')) rest.remove(0, 1);
    if (m->scientific) {
        const std::optional<double> value = parseNumber(rest);
        if (!value || rest.startsWith(u'-') || rest.startsWith(u'+')) return std::nullopt;
        return negative ? -*value : *value;
    }
    const qsizetype point = rest.indexOf(u'.');
    QString integerDigits = point < 0 ? rest : rest.left(point);
    const QString fractionDigits = point < 0 ? QString() : rest.mid(point + 1);
    if (m->integerPlaces.contains(u',')) integerDigits.remove(u',');
    static const QRegularExpression digits(u"^\\d*$"_s);
    const auto integerPlaces = m->integerPlaces.count(u'9') + m->integerPlaces.count(u'0');
    if (!digits.match(integerDigits).hasMatch() || !digits.match(fractionDigits).hasMatch() ||
        integerDigits.size() + fractionDigits.size() == 0 || (point >= 0 && !m->point))
        return std::nullopt;
    // Leading zeros fill no place.
    while (integerDigits.size() > 1 && integerDigits.startsWith(u'0')) integerDigits.remove(0, 1);
    if (integerDigits.size() > integerPlaces || fractionDigits.size() > m->fractionPlaces.size())
        return std::nullopt;
    const double value = (integerDigits + u'.' + fractionDigits).toDouble();
    return negative ? -value : value;
}

std::optional<double> parseNumber(const QString& text) {
    static const QRegularExpression literal(u"^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"_s);
    if (!literal.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace db::sqlite
