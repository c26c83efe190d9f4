/*
 * Converts between QVariant and SQLite values in both directions. bind puts a parameter on a
 * statement, readStored hands a stored value to a reader that either builds a QVariant or writes
 * straight into a row record, and the result functions set what a SQL function returns. Dates
 * travel as the platform's day number, stored as a double. An empty text becomes null on the bind,
 * read and result paths alike, and a bad date or a refused bind ends as DatabaseError.
 */
#include "SqliteValues_p.h"

#include <QDateTime>

#include "../DayNumber.h"
#include "../Utf8.h"
#include "../ValueRules.h"
#include "SqliteError_p.h"

namespace db::sqlite {

namespace {

// Throws instead of binding a non-date as a number, so a text that is no date fails the bind of a
// date parameter.
double dayNumberOf(const QVariant& value) {
    if (!isDateTime(value))
        throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(value.toString()));
    return toDayNumber(asDateTime(value));
}

// Returns SQLite's status and leaves turning it into an error to bindValue. A parameter of unknown
// type takes the value's own type.
int bind(sqlite3_stmt* statement, int index, const QVariant& value, ParamType type, BoundTexts* texts) {
    if (isEmptyValue(value)) return sqlite3_bind_null(statement, index);
    if (type == ParamType::Unknown) type = typeOf(value);
    switch (type) {
        case ParamType::Number:
            // A whole number is bound as a 64-bit integer so it stays exact; any other number is
            // bound as a double.
            if (isWholeNumber(value)) return sqlite3_bind_int64(statement, index, value.toLongLong());
            return sqlite3_bind_double(statement, index, numberOf(value));
        case ParamType::DateTime:
            return sqlite3_bind_double(statement, index, dayNumberOf(value));
        case ParamType::Binary: {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local
            // QByteArray is destroyed when this case returns.
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(statement, index, bytes.constData(),
                                       static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        }
        case ParamType::Text:
        case ParamType::LargeText:
        case ParamType::Unknown:
            break;
    }
    // Text, large text and unknown types all end here and are bound as the value's UTF-8.
    QByteArray utf8 = boundUtf8Of(value);
    if (utf8.isEmpty()) return sqlite3_bind_null(statement, index);  // a value whose text is empty
    const char* bytes = utf8.constData();
    const auto size = static_cast<sqlite3_uint64>(utf8.size());
    // Without a holder, SQLite copies the text, because `utf8` dies when this function returns.
    if (!texts) return sqlite3_bind_text64(statement, index, bytes, size, SQLITE_TRANSIENT, SQLITE_UTF8);
    // Moving a QByteArray hands over its buffer, so `bytes`, taken before the move, still points
    // into the holder's element. That lets SQLITE_STATIC skip the copy. A later reallocation of
    // the vector also moves the arrays and keeps the buffers.
    texts->push_back(std::move(utf8));  // the bytes stay where they are
    return sqlite3_bind_text64(statement, index, bytes, size, SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// lastError reads the statement's own connection, so the error carries SQLite's message for this
// bind.
void bindValue(sqlite3_stmt* statement, int index, const QVariant& value, ParamType type, BoundTexts* texts) {
    if (bind(statement, index, value, type, texts) != SQLITE_OK)
        throw lastError(sqlite3_db_handle(statement), ErrorKind::Statement);
}

namespace {

// Hands a value SQLite holds to the reader's member for its type. An empty text is null, as in the ERP's
// database; a text is read before its size, as SQLite asks.
template <typename Reader>
auto readStored(sqlite3_value* value, Reader&& reader) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return reader.null();
        case SQLITE_INTEGER:
            return reader.integer(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return reader.real(sqlite3_value_double(value));
        case SQLITE_BLOB:
            return reader.bytes(QByteArrayView(static_cast<const char*>(sqlite3_value_blob(value)),
                                               sqlite3_value_bytes(value)));
        // SQLITE_TEXT lands here. A zero-byte text returns null, so an empty string written by any
        // other client still reads as null.
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            const int bytes = sqlite3_value_bytes(value);
            if (bytes == 0) return reader.null();
            return reader.text(QByteArrayView(text, bytes));
        }
    }
}

// Builds the QVariant form: integers always as qlonglong, whatever their size, and texts decoded
// from UTF-8.
struct VariantReader {
    QVariant null() const { return {}; }
    QVariant integer(qint64 number) const { return qlonglong(number); }
    QVariant real(double number) const { return number; }
    QVariant bytes(QByteArrayView bytes) const { return bytes.toByteArray(); }
    QVariant text(QByteArrayView utf8) const { return QString::fromUtf8(utf8); }
};

// Writes each value into the record builder with no QVariant in between. It holds a reference, so
// it lives only for one call.
struct RecordWriter {
    RowValues::Builder& record;
    void null() const { record.addNull(); }
    void integer(qint64 number) const { record.addInteger(number); }
    void real(double number) const { record.addDouble(number); }
    void bytes(QByteArrayView bytes) const { record.addBytes(bytes); }
    void text(QByteArrayView utf8) const { record.addText(utf8); }
};

}  // namespace

QVariant storedValue(sqlite3_value* value) {
    return readStored(value, VariantReader{});
}

// The column's value as SQLite keeps it, read once: the connection is used by one thread at a time, which is
// all SQLite asks of a value read this way.
void addColumnValue(RowValues::Builder& record, sqlite3_stmt* statement, int column, FieldKind kind) {
    sqlite3_value* value = sqlite3_column_value(statement, column);
    const int type = sqlite3_value_type(value);
    // A number in a date-time column is taken as a day number. A text in such a column goes the
    // ordinary way and stays a text.
    if (kind == FieldKind::DateTime && (type == SQLITE_INTEGER || type == SQLITE_FLOAT))
        return record.addDateTime(sqlite3_value_double(value));
    readStored(value, RecordWriter{record});
}

// Matches the empty-text rule of readStored, so NVL and the other built-ins treat '' as null too.
bool isNull(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(value) == 0);
}

// Mirrors bind for a function's result, but always by the value's own type and always with SQLite
// copying the data.
void setResult(sqlite3_context* context, const QVariant& result) {
    if (isEmptyValue(result)) return sqlite3_result_null(context);
    switch (typeOf(result)) {
        case ParamType::Number:
            if (isWholeNumber(result)) return sqlite3_result_int64(context, result.toLongLong());
            return sqlite3_result_double(context, result.toDouble());
        case ParamType::DateTime:
            return sqlite3_result_double(context, dayNumberOf(result));
        case ParamType::Binary: {
            const QByteArray bytes = result.toByteArray();
            return sqlite3_result_blob64(context, bytes.constData(),
                                         static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        }
        default:
            // Text and every other type are returned as their UTF-8, and an empty one as null.
            return resultUtf8Text(context, utf8Of(result.toString()));
    }
}

void resultText(sqlite3_context* context, const QString& text) {
    resultUtf8Text(context, utf8Of(text));
}

// SQLITE_TRANSIENT because the view's bytes belong to the caller, often a temporary that utf8Of
// returned.
void resultUtf8Text(sqlite3_context* context, QByteArrayView utf8) {
    if (utf8.isEmpty()) return sqlite3_result_null(context);
    sqlite3_result_text64(context, utf8.data(), static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

// sqlite3_result_value copies the argument, so the result does not depend on how long the argument
// lives.
void resultValue(sqlite3_context* context, sqlite3_value* value) {
    if (isNull(value)) return sqlite3_result_null(context);
    sqlite3_result_value(context, value);
}

}  // namespace db::sqlite
