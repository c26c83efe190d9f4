#include "OracleConversions.h"

#include <QDate>
#include <algorithm>

#include "BuiltinValues.h"
#include "OracleFormat_p.h"
#include "SqliteError_p.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

// DECODE compares as the first search value's kind: as numbers when it is a number (DECODE('01', 1, ...)
// matches), as texts otherwise; a null search value matches a null.
bool decodeMatches(sqlite3_value* expression, sqlite3_value* search, bool asNumbers) {
    const bool expressionNull = isNull(expression);
    const bool searchNull = isNull(search);
    if (expressionNull || searchNull) return expressionNull && searchNull;
    if (asNumbers) {
        const auto expressionNumber = numberOf(expression);
        const auto searchNumber = numberOf(search);
        return expressionNumber && searchNumber && *expressionNumber == *searchNumber;
    }
    return textOf(expression) == textOf(search);
}

// DECODE(expression, search1, result1 [, search2, result2 ...] [, default])
void decode(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc < 3) return resultError(context, u"ORA-00938: not enough arguments for function"_s);
    const bool asNumbers = isNumeric(argv[1]);
    if (asNumbers && !isNull(argv[0]) && !numberOf(argv[0])) return resultError(context, kInvalidNumber);
    for (int i = 1; i + 1 < argc; i += 2)
        if (decodeMatches(argv[0], argv[i], asNumbers)) return resultValue(context, argv[i + 1]);
    if (argc % 2 == 0) return resultValue(context, argv[argc - 1]);
    sqlite3_result_null(context);
}

void nvl2(sqlite3_context* context, int, sqlite3_value** argv) {
    resultValue(context, !isNull(argv[0]) ? argv[1] : argv[2]);
}

// The session's language of month and day names (ALTER SESSION SET NLS_DATE_LANGUAGE), one per
// connection, read by TO_CHAR and TO_DATE.
DateLanguage& sessionLanguage(sqlite3_context* context) {
    return *static_cast<DateLanguage*>(sqlite3_user_data(context));
}

// ORA_SET_DATE_LANGUAGE(name), what the dialect makes of ALTER SESSION SET NLS_DATE_LANGUAGE.
void setDateLanguage(sqlite3_context* context, int, sqlite3_value** argv) {
    const std::optional<DateLanguage> language = dateLanguageNamed(textOf(argv[0]));
    if (!language) return resultError(context, kUnknownDateLanguage);
    sessionLanguage(context) = *language;
    sqlite3_result_null(context);
}

// The language of a call's optional NLS parameter ('NLS_DATE_LANGUAGE = SPANISH'), else the session's; the
// ERP's error for a parameter it cannot read.
std::optional<DateLanguage> languageOf(sqlite3_context* context, int argc, sqlite3_value** argv, int at) {
    if (argc <= at) return sessionLanguage(context);
    const std::optional<DateLanguage> language = dateLanguageOfParameter(textOf(argv[at]));
    if (!language) resultError(context, u"ORA-12702: invalid NLS parameter string used in SQL function"_s);
    return language;
}

// TO_CHAR(value [, mask [, nls]]): a mask of date elements reads the value as a date, any other as a number.
void toChar(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(std::min(argc, 2), argv)) return sqlite3_result_null(context);
    if (argc == 1) return resultText(context, textOf(argv[0]));
    const QString mask = textOf(argv[1]);
    const bool date = isDateMask(mask);
    // A text is taken for the number it spells; dates are held as day numbers, never as text.
    const auto value = isNumeric(argv[0]) ? std::optional(sqlite3_value_double(argv[0]))
                       : date             ? std::nullopt
                                          : parseNumber(textOf(argv[0]));
    if (!value) return resultError(context, kInvalidNumber);
    const std::optional<DateLanguage> language = languageOf(context, argc, argv, 2);
    if (!language) return;
    const auto text = date ? formatDayNumber(*value, mask, *language) : formatNumber(*value, mask);
    if (!text) return resultError(context, u"ORA-01821: date format not recognized"_s);
    resultText(context, *text);
}

// TO_DATE(text [, mask [, nls]]), read as the ERP's database reads it (readDayNumber); without a mask as
// DD/MM/YYYY.
void toDate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(std::min(argc, 2), argv)) return sqlite3_result_null(context);
    const std::optional<DateLanguage> language = languageOf(context, argc, argv, 2);
    if (!language) return;
    const DateReading read = readDayNumber(textOf(argv[0]), argc > 1 ? textOf(argv[1]) : u"DD/MM/YYYY"_s,
                                           *language, QDate::currentDate());
    if (!read.error.isEmpty()) return resultError(context, read.error);
    sqlite3_result_double(context, read.days);
}

// TO_NUMBER(text [, mask]): with a mask, the text (a number's as TO_CHAR writes it) must be written as the
// mask says (readNumber).
void toNumber(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(context);
    if (argc > 1 && !isNumericMask(textOf(argv[1])))
        return resultError(context, u"ORA-01481: invalid number format model"_s);
    if (argc == 1 && isNumeric(argv[0])) return resultValue(context, argv[0]);
    const auto number =
        argc > 1 ? readNumber(textOf(argv[0]), textOf(argv[1])) : parseNumber(textOf(argv[0]));
    if (!number) return resultError(context, kInvalidNumber);
    sqlite3_result_double(context, *number);
}

// REPLACE(text, search [, replacement]): a null search leaves the text alone, a null replacement removes.
// Replaced in UTF-8, where a whole character never matches part of another: views call it for every row
// they read.
void replace(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    QByteArray text = utf8TextOf(argv[0]);
    if (!isNull(argv[1]))
        text.replace(utf8TextOf(argv[1]), argc > 2 && !isNull(argv[2]) ? utf8TextOf(argv[2]) : QByteArray());
    resultUtf8Text(context, text);
}

// ORA_CONCAT(a, b, ...), the translation of a || b || ..., and CONCAT(a, b): a null part is an empty text.
void concat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    QString text;
    for (int i = 0; i < argc; ++i)
        if (!isNull(argv[i])) text += textOf(argv[i]);
    resultText(context, text);
}

const ScalarFunction kConversions[] = {
    {"DECODE", -1, decode},  {"NVL2", 3, nvl2},       {"TO_NUMBER", 1, toNumber}, {"TO_NUMBER", 2, toNumber},
    {"REPLACE", 2, replace}, {"REPLACE", 3, replace}, {"ORA_CONCAT", -1, concat}, {"CONCAT", 2, concat},
};

// The conversions that read the session's language. Deterministic within a statement, which is all SQLite
// takes the word for: the language changes only between statements.
const ScalarFunction kConversionsInLanguage[] = {
    {"TO_CHAR", 1, toChar}, {"TO_CHAR", 2, toChar}, {"TO_CHAR", 3, toChar},
    {"TO_DATE", 1, toDate}, {"TO_DATE", 2, toDate}, {"TO_DATE", 3, toDate},
};

}  // namespace

void registerOracleConversions(sqlite3* connection) {
    registerScalarFunctions(connection, kConversions);
    // The connection's language belongs to ORA_SET_DATE_LANGUAGE, which SQLite deletes when the connection
    // closes (or when registering it fails).
    auto* language = new DateLanguage(DateLanguage::American);
    if (sqlite3_create_function_v2(
            connection, "ORA_SET_DATE_LANGUAGE", 1, SQLITE_UTF8, language, setDateLanguage, nullptr, nullptr,
            [](void* owned) { delete static_cast<DateLanguage*>(owned); }) != SQLITE_OK)
        throw lastError(connection, ErrorKind::Connection);
    registerScalarFunctions(connection, kConversionsInLanguage, language);
}

}  // namespace db::sqlite
