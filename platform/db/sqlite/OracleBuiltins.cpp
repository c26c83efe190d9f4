#include "OracleBuiltins.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

#include "../DayNumber.h"
#include "BuiltinValues.h"
#include "OracleConversions.h"
#include "SqliteError.h"

namespace db::sqlite {

namespace {

void sysdate(sqlite3_context* context, int, sqlite3_value**) {
    // The server clock is local time, to the second.
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    sqlite3_result_double(context, toDayNumber(now));
}

void user(sqlite3_context* context, int, sqlite3_value**) {
    resultText(context, static_cast<const ConnectionInfo*>(sqlite3_user_data(context))->userName);
}

// The connection's sequence statement, prepared on its first use and kept: an import asks for a key per line.
// The connection's owner finalizes it with every other statement before closing.
struct SequenceStatement {
    sqlite3_stmt* statement = nullptr;
};

// Only a sequence the table does not hold (or a database without the table) is "sequence does not exist";
// an update that fails (a read-only or full database, a lock not granted) fails the caller with its own
// cause.
void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    static const QString missing = QStringLiteral("ORA-02289: sequence does not exist");
    auto& cached = *static_cast<SequenceStatement*>(sqlite3_user_data(context));
    sqlite3* connection = sqlite3_context_db_handle(context);
    if (!cached.statement) {
        const QByteArray sql = QStringLiteral(
                                   "UPDATE \"%1\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY "
                                   "WHERE SEQUENCE_NAME = ?1 RETURNING LAST_NUMBER")
                                   .arg(QLatin1String(kSequenceTable))
                                   .toUtf8();
        const int prepared = sqlite3_prepare_v3(connection, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT,
                                                &cached.statement, nullptr);
        if (prepared == SQLITE_ERROR) return resultError(context, missing);
        if (prepared != SQLITE_OK) return resultError(context, lastError(connection, ErrorKind::Statement));
    }
    sqlite3_bind_value(cached.statement, 1, argv[0]);
    const int stepped = sqlite3_step(cached.statement);
    if (stepped == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(cached.statement, 0));
    else if (stepped == SQLITE_DONE)
        resultError(context, missing);
    else
        resultError(context, lastError(connection, ErrorKind::Statement));  // before the reset changes it
    sqlite3_reset(cached.statement);
    sqlite3_clear_bindings(cached.statement);
}

void nvl(sqlite3_context* context, int, sqlite3_value** argv) {
    resultValue(context, isNull(argv[0]) ? argv[1] : argv[0]);
}

// The longest text the ERP's database makes in SQL; a wider pad is its error, not an allocation of any size.
constexpr qsizetype kTextLimit = 4000;

void lpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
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
    resultText(context, padding.left(width - text.size()) + text);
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

// The ERP's database takes any punctuation of a date text for the punctuation its format has there.
QString withUniformPunctuation(QString text) {
    for (QChar& c : text)
        if (c.isPunct() || c.isSymbol()) c = u'/';
    return text;
}

// TO_DATE(text [, format]), read as the ERP's database reads it: day and month may have one or two digits,
// and TO_DATE('01/02/2024', 'DD-MM-YYYY') is the first of February.
void toDate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    const QString text = withUniformPunctuation(textOf(argv[0]).trimmed());
    QString format =
        withUniformPunctuation(argc > 1 ? textOf(argv[1]).toUpper() : QStringLiteral("DD/MM/YYYY"));
    static const QList<std::pair<QString, QString>> kTokens = {
        {QStringLiteral("YYYY"), QStringLiteral("yyyy")}, {QStringLiteral("HH24"), QStringLiteral("H")},
        {QStringLiteral("MI"), QStringLiteral("m")},      {QStringLiteral("SS"), QStringLiteral("s")},
        {QStringLiteral("DD"), QStringLiteral("d")},      {QStringLiteral("MM"), QStringLiteral("M")},
    };
    for (const auto& [oracle, qt] : kTokens) format.replace(oracle, qt);
    // "date[ time]", each read apart so that a midnight the local clock skipped keeps its value.
    const QStringList formats = format.split(u' ');
    const auto [date, time] =
        formats.size() <= 2 ? readDateAndTime(text, formats.first(), formats.mid(1)) : DateAndTime{};
    if (!date.isValid())
        return resultError(context, QStringLiteral("ORA-01861: literal does not match format string"));
    sqlite3_result_double(context, toDayNumber(date, time));
}

template <bool Upper>
void changeCase(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    const QString text = textOf(argv[0]);
    resultText(context, Upper ? text.toUpper() : text.toLower());
}

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Builtin {
    const char* name;
    int arguments;  // -1: any number
    Function function;
    bool deterministic;
};

const Builtin kBuiltins[] = {
    {"ORA_SYSDATE", 0, sysdate, false},
    {"NVL", 2, nvl, true},
    {"LPAD", 2, lpad, true},
    {"LPAD", 3, lpad, true},
    {"SUBSTR", 2, substr, true},
    {"SUBSTR", 3, substr, true},
    {"TO_DATE", 1, toDate, true},
    {"TO_DATE", 2, toDate, true},
    {"UPPER", 1, changeCase<true>, true},
    {"LOWER", 1, changeCase<false>, true},
};

}  // namespace

void registerOracleBuiltins(sqlite3* connection, const ConnectionInfo& info) {
    auto check = [connection](int status) {
        if (status != SQLITE_OK) throw lastError(connection, ErrorKind::Connection);
    };
    for (const Builtin& builtin : kBuiltins)
        check(sqlite3_create_function_v2(connection, builtin.name, builtin.arguments,
                                         SQLITE_UTF8 | (builtin.deterministic ? SQLITE_DETERMINISTIC : 0),
                                         nullptr, builtin.function, nullptr, nullptr, nullptr));
    check(sqlite3_create_function_v2(connection, "ORA_NEXTVAL", 1, SQLITE_UTF8, new SequenceStatement,
                                     nextval, nullptr, nullptr,
                                     [](void* data) { delete static_cast<SequenceStatement*>(data); }));
    check(sqlite3_create_function_v2(connection, "ORA_USER", 0, SQLITE_UTF8, new ConnectionInfo(info), user,
                                     nullptr, nullptr,
                                     [](void* data) { delete static_cast<ConnectionInfo*>(data); }));
    registerOracleConversions(connection);
    check(sqlite3_exec(connection, "CREATE TEMP VIEW IF NOT EXISTS DUAL AS SELECT 'X' AS DUMMY", nullptr,
                       nullptr, nullptr));
}

}  // namespace db::sqlite
