#include "ColumnLimits.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "../SqlTokenizer.h"
#include "BuiltinValues.h"
#include "SqliteError_p.h"

namespace db::sqlite {

namespace {

// The characters of a UTF-8 text: every byte that does not continue a character.
qint64 characterCount(sqlite3_value* value) {
    const auto* bytes = sqlite3_value_text(value);
    const int size = sqlite3_value_bytes(value);
    qint64 count = 0;
    // A byte whose top two bits are 10 continues a character, so only lead bytes and ASCII bytes
    // count: "ção" is five bytes, of which two are continuations, giving three.
    for (int index = 0; index < size; ++index) count += (bytes[index] & 0xC0) != 0x80;
    return count;
}

// ORA_TEXT_FITS(value, maximum, column): the value's characters against the column's length.
void textFits(sqlite3_context* context, int, sqlite3_value** argv) {
    // A NULL has no length, so it passes; a NULL result is what lets the trigger's SELECT go on.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    const qint64 actual = characterCount(argv[0]);
    const qint64 maximum = sqlite3_value_int64(argv[1]);
    if (actual <= maximum) return sqlite3_result_null(context);
    resultError(context, QStringLiteral("ORA-12899: value too large for column %1 (actual: %2, maximum: %3)")
                             .arg(textOf(argv[2]))
                             .arg(actual)
                             .arg(maximum));
}

// ORA_NUMBER_FITS(value, precision, scale): the value rounded to the scale has at most precision - scale
// digits before the point. Text that is no number is left to the column's affinity, as before.
void numberFits(sqlite3_context* context, int, sqlite3_value** argv) {
    if (!isNumeric(argv[0])) return sqlite3_result_null(context);
    const double value = sqlite3_value_double(argv[0]);
    const auto precision = static_cast<int>(sqlite3_value_int64(argv[1]));
    const auto scale = static_cast<int>(sqlite3_value_int64(argv[2]));
    // Example: NUMBER(5,2) and 999.996 give unit 100 and rounded 1000.00, which is not below 10^3,
    // so the value fails, while 999.994 rounds to 999.99 and passes. A negative scale rounds to
    // tens or hundreds before the comparison. A non-finite value always fails.
    const double unit = std::pow(10.0, scale);
    const double rounded = std::round(std::abs(value) * unit) / unit;
    if (std::isfinite(value) && rounded < std::pow(10.0, precision - scale))
        return sqlite3_result_null(context);
    resultError(context,
                QStringLiteral("ORA-01438: value larger than specified precision allowed for this column"));
}

struct Column {
    QString name;
    QString declaredType;
};

QList<Column> columnsOf(sqlite3* connection, const QString& table) {
    QList<Column> columns;
    sqlite3_stmt* statement = nullptr;
    // One row per column of the table in the main schema; a column declared without a type has an
    // empty type.
    const QByteArray sql = "SELECT name, type FROM pragma_table_info(?1, 'main')";
    sqlite3_prepare_v2(connection, sql.constData(), -1, &statement, nullptr);
    const QByteArray tableUtf8 = table.toUtf8();
    // SQLITE_STATIC makes SQLite read these bytes without copying them, so tableUtf8 has to
    // outlive the stepping below.
    sqlite3_bind_text(statement, 1, tableUtf8.constData(), static_cast<int>(tableUtf8.size()), SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)))});
    sqlite3_finalize(statement);
    return columns;
}

// The names of the first column of a query's rows.
QStringList namesOf(sqlite3* connection, const QString& sql) {
    QStringList names;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return names;
}

QStringList tablesOf(sqlite3* connection) {
    return namesOf(connection,
                   QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' "
                                  "AND name NOT LIKE 'sqlite%' AND sql NOT LIKE 'CREATE VIRTUAL%'"));
}

// The name of the checks' temporary triggers begins with this.
constexpr QLatin1StringView kTriggerPrefix{"column limits on "};

// The column as the ERP names it in its messages: "SCHEMA"."TABLE"."COLUMN".
QString oracleColumnName(const QString& table, const QString& column) {
    // A table named "SCHEMA.TABLE" gives three quoted parts: NUBRA_FRO.LOG and TEXTO become
    // "NUBRA_FRO"."LOG"."TEXTO".
    QStringList parts = table.split(u'.');
    parts << column;
    for (QString& part : parts) part = quoted(part, u'"');
    return parts.join(u'.');
}

// The check of one column as an SQL expression on NEW; empty for a column without a limit.
QString columnCheck(const QString& table, const Column& column) {
    // Matches CHAR, NCHAR, VARCHAR, VARCHAR2 and NVARCHAR2 with a length, with or without BYTE or
    // CHAR. Either way the length is compared in characters. A type with no length, such as a
    // plain NUMBER, matches neither pattern and gets no check.
    static const QRegularExpression text(
        QStringLiteral(R"(^\s*N?(?:VAR)?CHAR2?\s*\(\s*(\d+)\s*(?:BYTE|CHAR)?\s*\)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*(?:NUMBER|NUMERIC|DECIMAL)\s*\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?\)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString value = QStringLiteral("NEW.") + quoted(column.name, u'"');
    if (const auto match = text.match(column.declaredType); match.hasMatch())
        return QStringLiteral("ORA_TEXT_FITS(%1, %2, %3)")
            .arg(value, match.captured(1), quoted(oracleColumnName(table, column.name), u'\''));
    if (const auto match = number.match(column.declaredType); match.hasMatch())
        return QStringLiteral("ORA_NUMBER_FITS(%1, %2, %3)")
            .arg(value, match.captured(1),
                 match.captured(2).isEmpty() ? QStringLiteral("0") : match.captured(2));
    return {};
}

void run(sqlite3* connection, const QString& sql) {
    if (sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastError(connection, ErrorKind::Connection);
}

}  // namespace

void enforceColumnLimits(sqlite3* connection) {
    auto check = [connection](int status) {
        if (status != SQLITE_OK) throw lastError(connection, ErrorKind::Connection);
    };
    // Deterministic, since a result depends only on the arguments.
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    check(sqlite3_create_function_v2(connection, "ORA_TEXT_FITS", 3, kFlags, nullptr, textFits, nullptr,
                                     nullptr, nullptr));
    check(sqlite3_create_function_v2(connection, "ORA_NUMBER_FITS", 3, kFlags, nullptr, numberFits, nullptr,
                                     nullptr, nullptr));
    for (const QString& table : tablesOf(connection)) {
        // An update checks only the values it changes: a line updated for its message alone does not count
        // the characters of its twenty other columns again.
        QStringList inserted, updated;
        for (const Column& column : columnsOf(connection, table)) {
            const QString check = columnCheck(table, column);
            if (check.isEmpty()) continue;
            const QString name = quoted(column.name, u'"');
            inserted << check;
            // IS NOT compares NULLs as values, and a CASE without ELSE gives NULL, so an unchanged
            // column skips its function.
            updated << QStringLiteral("CASE WHEN NEW.%1 IS NOT OLD.%1 THEN %2 END").arg(name, check);
        }
        // A table without a limited column gets no triggers.
        if (inserted.isEmpty()) continue;
        const auto createTrigger = [&](const QString& event, const QStringList& checks) {
            // Temporary triggers belong to this connection only, which is why every connection
            // sets them up. IF NOT EXISTS keeps an existing trigger of the same name, so a second
            // call leaves the old checks in place. The single SELECT evaluates every check, and
            // the first one that fails aborts the statement.
            run(connection, QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 BEFORE %2 ON main.%3 "
                                           "BEGIN SELECT %4; END")
                                .arg(quoted(kTriggerPrefix + event + u' ' + table, u'"'), event,
                                     quoted(table, u'"'), checks.join(QStringLiteral(", "))));
        };
        createTrigger(QStringLiteral("INSERT"), inserted);
        createTrigger(QStringLiteral("UPDATE"), updated);
    }
}

void refreshColumnLimits(sqlite3* connection) {
    // Dropping first is needed because IF NOT EXISTS would otherwise keep a trigger built from the
    // table's earlier columns.
    const QStringList triggers = namesOf(
        connection,
        QStringLiteral("SELECT name FROM temp.sqlite_schema WHERE type = 'trigger' AND name LIKE '%1%'")
            .arg(kTriggerPrefix));
    for (const QString& trigger : triggers)
        run(connection, QStringLiteral("DROP TRIGGER temp.%1").arg(quoted(trigger, u'"')));
    enforceColumnLimits(connection);
}

bool changesTables(const QString& sqliteSql) {
    // Only a statement starting with CREATE TABLE or ALTER TABLE matches; CREATE TEMP TABLE does
    // not, since a temporary table is not one of the file's tables.
    static const QRegularExpression tableDefinition(QStringLiteral(R"(^\s*(?:CREATE|ALTER)\s+TABLE\b)"),
                                                    QRegularExpression::CaseInsensitiveOption);
    return tableDefinition.match(sqliteSql).hasMatch();
}

}  // namespace db::sqlite
