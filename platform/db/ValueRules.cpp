/*
 * Classifies and converts bound values the same way for every driver. heldText reads a QString in
 * place, and the empty-value, UTF-8 and type checks build on it and on isDateTime and asDateTime,
 * so a QDate is treated as a midnight date-time throughout. numberOf turns a failed conversion
 * into a DatabaseError.
 */
#include "ValueRules.h"

#include "DatabaseError.h"
#include "Utf8.h"

namespace db {

namespace {

// The text a value holds, read in place; null for a value of another type.
const QString* heldText(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
}

}  // namespace

bool isDateTime(const QVariant& value) {
    return value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
}

QDateTime asDateTime(const QVariant& value) {
    return value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
}

bool isEmptyValue(const QVariant& value) {
    if (value.isNull()) return true;
    if (const QString* text = heldText(value)) return text->isEmpty();
    // A date-time with no valid date counts as empty; a valid date at any time of day does not.
    return isDateTime(value) && !asDateTime(value).date().isValid();
}

QByteArray boundUtf8Of(const QVariant& value) {
    if (const QString* text = heldText(value)) return utf8Of(*text);
    if (value.typeId() == QMetaType::QByteArray) {
        const auto* bytes = static_cast<const QByteArray*>(value.constData());
        // Bytes that are not valid UTF-8 fall to the text conversion below instead of being bound
        // as they are.
        if (bytes->isValidUtf8()) return *bytes;
    }
    // Other types go through QVariant's text form; one with no such form binds an empty text.
    return utf8Of(value.toString());
}

bool isWholeNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

ParamType typeOf(const QVariant& value) {
    // A QDate is caught here first; an invalid QVariant and doubles end as Number.
    if (isDateTime(value)) return ParamType::DateTime;
    if (value.typeId() == QMetaType::QByteArray) return ParamType::Binary;
    if (value.typeId() == QMetaType::QString) return ParamType::Text;
    return ParamType::Number;
}

double numberOf(const QVariant& value) {
    bool ok = false;
    // For example '12.5' gives 12.5, while 'abc' sets ok false and throws "'abc' is not a valid
    // number".
    const double number = value.toDouble(&ok);
    if (!ok) throw DatabaseError(QStringLiteral("'%1' is not a valid number").arg(value.toString()));
    return number;
}

}  // namespace db
