#include "OracleText.h"

#include <QString>
#include <algorithm>

#include "BuiltinValues.h"
#include "SqliteError_p.h"

namespace db::sqlite {

namespace {

// The longest text the ERP's database makes in SQL; a wider pad is its error, not an allocation of any size.
constexpr qsizetype kTextLimit = 4000;

enum class Side { Left, Right };

// LPAD and RPAD(text, width [, pad]): the text cut or padded to width characters.
template <Side PadSide>
void pad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(context);
    const QString text = textOf(argv[0]);
    const auto width = static_cast<qsizetype>(sqlite3_value_int64(argv[1]));
    const QString pad = argc > 2 ? textOf(argv[2]) : QStringLiteral(" ");
    if (width > kTextLimit)
        return resultError(context, QStringLiteral("ORA-01489: result of string concatenation is too long"));
    if (width <= 0 || pad.isEmpty()) return sqlite3_result_null(context);
    if (text.size() >= width) return resultText(context, text.left(width));
    QString padding;
    while (padding.size() < width - text.size()) padding += pad;
    padding.truncate(width - text.size());
    resultText(context, PadSide == Side::Left ? padding + text : text + padding);
}

// SUBSTR(text, position [, length]): position 0 counts as 1, a negative one counts from the end,
// a length below 1 gives null.
void substr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(context);
    const QString text = textOf(argv[0]);
    qsizetype position = static_cast<qsizetype>(sqlite3_value_int64(argv[1]));
    if (position == 0) position = 1;
    if (position < 0) position = text.size() + position + 1;
    if (position < 1 || position > text.size()) return sqlite3_result_null(context);
    if (argc < 3) return resultText(context, text.mid(position - 1));
    const double length = sqlite3_value_double(argv[2]);
    if (!(length >= 1)) return sqlite3_result_null(context);  // nan too
    // A length past the text's end takes the rest; capped first, as no double fits every integer type.
    const auto rest = static_cast<double>(text.size() - position + 1);
    resultText(context, text.mid(position - 1, static_cast<qsizetype>(std::min(length, rest))));
}

void length(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    sqlite3_result_int64(context, textOf(argv[0]).toUcs4().size());
}

// INSTR(text, search [, position [, occurrence]]): where the occurrence-th match starts, counting from 1;
// 0 when there is none. A negative position counts from the end and searches backwards.
void instr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(context);
    const QString text = textOf(argv[0]);
    const QString search = textOf(argv[1]);
    const qint64 position = argc > 2 ? sqlite3_value_int64(argv[2]) : 1;
    const qint64 occurrence = argc > 3 ? sqlite3_value_int64(argv[3]) : 1;
    if (occurrence < 1)
        return resultError(context,
                           QStringLiteral("ORA-01428: argument '%1' is out of range").arg(occurrence));
    const bool backwards = position < 0;
    qsizetype from = backwards ? text.size() + position : position - 1;
    qsizetype found = -1;
    for (qint64 i = 0; i < occurrence; ++i) {
        // Qt reads a negative start of lastIndexOf as counted from the end: before the text is no match.
        if (position == 0 || from < 0 || from >= text.size()) return sqlite3_result_int64(context, 0);
        found = backwards ? text.lastIndexOf(search, from) : text.indexOf(search, from);
        if (found < 0) return sqlite3_result_int64(context, 0);
        from = backwards ? found - 1 : found + 1;
    }
    sqlite3_result_int64(context, found + 1);
}

// Letter by letter: a letter whose other case is several letters (ß, ŉ) keeps its own.
template <char32_t (*Convert)(char32_t)>
void changeCase(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    QList<uint> letters = textOf(argv[0]).toUcs4();
    for (uint& letter : letters) letter = Convert(letter);
    resultText(context,
               QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()), letters.size()));
}

char32_t upper(char32_t letter) {
    return QChar::toUpper(letter);
}

char32_t lower(char32_t letter) {
    return QChar::toLower(letter);
}

const ScalarFunction kFunctions[] = {
    {"LPAD", 2, pad<Side::Left>},
    {"LPAD", 3, pad<Side::Left>},
    {"RPAD", 2, pad<Side::Right>},
    {"RPAD", 3, pad<Side::Right>},
    {"SUBSTR", 2, substr},
    {"SUBSTR", 3, substr},
    {"LENGTH", 1, length},
    {"INSTR", 2, instr},
    {"INSTR", 3, instr},
    {"INSTR", 4, instr},
    {"UPPER", 1, changeCase<upper>},
    {"LOWER", 1, changeCase<lower>},
};

}  // namespace

void registerOracleText(sqlite3* connection) {
    registerScalarFunctions(connection, kFunctions);
}

}  // namespace db::sqlite
