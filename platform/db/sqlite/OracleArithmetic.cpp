/*
 * Registers SQLite scalar functions that give Oracle's division, MOD, ROUND and TRUNC. Each
 * function answers NULL when any argument is NULL. Otherwise it turns its arguments into doubles
 * with numberOf, and sets an Oracle error through resultError when one is not a number. When ROUND
 * or TRUNC gets a second argument that is not numeric, it treats the first as a day number and
 * hands it to roundDayNumber. Otherwise it scales by a power of ten and rounds the decimal the
 * product stands for. Because SQLite functions belong to one connection, registerOracleArithmetic
 * must be run on each connection.
 */
#include "OracleArithmetic.h"

#include <QString>
#include <array>
#include <cmath>
#include <optional>

#include "BuiltinValues.h"
#include "OracleFormat_p.h"
#include "SqliteError_p.h"

namespace db::sqlite {

namespace {

// The numbers of every argument, or the error already given and nothing.
template <int Count>
std::optional<std::array<double, Count>> numbersOf(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // Slots past argc stay 0, so ROUND(x) with one argument rounds to 0 places.
    std::array<double, Count> numbers{};
    for (int i = 0; i < argc; ++i) {
        const std::optional<double> number = numberOf(argv[i]);
        if (!number) {
            // Stops at the first argument that is not a number. The error is already set, so
            // callers only return.
            resultError(context, kInvalidNumber);
            return std::nullopt;
        }
        numbers[static_cast<size_t>(i)] = *number;
    }
    return numbers;
}

void divide(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(context);
    const auto numbers = numbersOf<2>(context, argc, argv);
    if (!numbers) return;
    const auto [dividend, divisor] = *numbers;
    // A zero divisor is an error here, unlike MOD.
    if (divisor == 0) return resultError(context, kDivisorIsZero);
    resultNumber(context, dividend / divisor);
}

void mod(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(context);
    const auto numbers = numbersOf<2>(context, argc, argv);
    if (!numbers) return;
    const auto [m, n] = *numbers;
    // MOD(m, 0) gives m. fmod keeps the dividend's sign, so MOD(-7, 3) gives -1.
    resultNumber(context, n == 0 ? m : std::fmod(m, n));
}

// A double read back from its 15 significant digits: the decimal it stands for (100.49999999999999 that
// 1.005 * 100 gives is 100.5).
double asDecimal(double number) {
    return QString::number(number, 'g', 15).toDouble();
}

double roundHalfAway(double number) {
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::round(number);
}

double truncate(double number) {
    return std::trunc(number);
}

// ROUND(date, format) and TRUNC(date, format): a format that is no number is a date format.
bool isDateFormat(sqlite3_value* places) {
    // 'MM' parses as no number, so it is a date format. Text such as '2' parses, so it means
    // places.
    return !isNumeric(places) && !parseNumber(textOf(places));
}

template <double (*Rounding)(double)>
void toPlaces(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(context);
    if (argc == 2 && isDateFormat(argv[1])) {
        const std::optional<double> days = numberOf(argv[0]);
        if (!days) return resultError(context, kInvalidNumber);
        // The template argument tells TRUNC from ROUND.
        const auto rounded = roundDayNumber(*days, textOf(argv[1]), Rounding == truncate);
        if (!rounded) return resultError(context, QStringLiteral("ORA-01821: date format not recognized"));
        return sqlite3_result_double(context, *rounded);
    }
    const auto numbers = numbersOf<2>(context, argc, argv);
    if (!numbers) return;
    const auto [number, places] = *numbers;
    // Fractional places are cut: ROUND(x, 1.7) uses 1. Negative places scale down: ROUND(1234, -2)
    // rounds 12.34 to 12, which gives 1200.
    const double scale = std::pow(10.0, std::trunc(places));
    // asDecimal turns 1.005 * 100 into 100.5, so ROUND(1.005, 2) gives 1.01.
    resultNumber(context, Rounding(asDecimal(number * scale)) / scale);
}

// ROUND and TRUNC are registered once for each argument count.
const ScalarFunction kFunctions[] = {
    {"ORA_DIV", 2, divide},
    {"MOD", 2, mod},
    {"ROUND", 1, toPlaces<roundHalfAway>},
    {"ROUND", 2, toPlaces<roundHalfAway>},
    {"TRUNC", 1, toPlaces<truncate>},
    {"TRUNC", 2, toPlaces<truncate>},
};

}  // namespace

void registerOracleArithmetic(sqlite3* connection) {
    registerScalarFunctions(connection, kFunctions);
}

}  // namespace db::sqlite
