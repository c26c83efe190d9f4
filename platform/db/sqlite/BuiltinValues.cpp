/*
 * Helpers that the SQLite driver's built-in functions share for reading arguments and setting
 * results. Floats become text through numberText and texts become numbers through parseNumber.
 * Integral results go back as integers. registerScalarFunctions installs a table of functions on a
 * connection and throws at the first refusal.
 */
#include "BuiltinValues.h"

#include "SqliteError_p.h"

#include <cmath>

#include "OracleFormat_p.h"

namespace db::sqlite {

QString textOf(sqlite3_value* value) {
    // Floats are written by numberText rather than by SQLite's own text conversion.
    if (sqlite3_value_type(value) == SQLITE_FLOAT) return numberText(sqlite3_value_double(value));
    return QString::fromUtf8(utf8TextOf(value));
}

QString numberText(double number) {
    if (number == 0) return QStringLiteral("0");
    // NaN and infinities skip the digit work below.
    if (!std::isfinite(number)) return QString::number(number);
    // d.dddddddddddddde±x: the 15 digits a double holds (0.1 + 0.2 is .3, not .30000000000000004)
    const QString scientific = QString::number(std::abs(number), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    while (digits.endsWith(u'0')) digits.chop(1);
    const int exponent = scientific.mid(e + 1).toInt();
    QString text;
    if (exponent < 0)
        text = u'.' + QString(-exponent - 1, u'0') + digits;
    else if (digits.size() <= exponent + 1)
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    else
        text = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    return number < 0 ? u'-' + text : text;
}

QByteArray utf8TextOf(sqlite3_value* value) {
    // A float gets fresh bytes. Other values are viewed in place through fromRawData and stay
    // valid only while SQLite keeps that text.
    if (sqlite3_value_type(value) == SQLITE_FLOAT) return textOf(value).toUtf8();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                   sqlite3_value_bytes(value));
}

void resultError(sqlite3_context* context, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    // The explicit length passes the whole UTF-8 message without relying on a terminating NUL.
    sqlite3_result_error(context, utf8.constData(), static_cast<int>(utf8.size()));
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return true;
    return false;
}

bool isNumeric(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::optional<double> numberOf(sqlite3_value* value) {
    // Integers and floats are read directly as doubles; any other value goes through its text,
    // which may yield nothing.
    if (isNumeric(value)) return sqlite3_value_double(value);
    return parseNumber(textOf(value));
}

void resultNumber(sqlite3_context* context, double number) {
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    // 10/5 gives 2.0, which is whole, so integer 2 is returned; 0.5, and 1e300 (beyond 2^53), stay
    // doubles.
    if (number == std::trunc(number) && std::abs(number) <= kExactIntegers)
        return sqlite3_result_int64(context, static_cast<sqlite3_int64>(number));
    sqlite3_result_double(context, number);
}

void registerScalarFunctions(sqlite3* connection, std::span<const ScalarFunction> functions, void* userData) {
    for (const ScalarFunction& function : functions) {
        const int flags = SQLITE_UTF8 | (function.deterministic ? SQLITE_DETERMINISTIC : 0);
        // No destroy callback is given, so SQLite never frees userData.
        if (sqlite3_create_function_v2(connection, function.name, function.arguments, flags, userData,
                                       function.function, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw lastError(connection, ErrorKind::Connection);
    }
}

}  // namespace db::sqlite
