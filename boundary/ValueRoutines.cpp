// The shared routines that work on values already in memory.

#include "LibraryError.h"
#include "SharedRoutines.h"
#include "platform/db/Query.h"

namespace {

// Picks the type name the message shows: "Null" for a null variant, "String" for text, and
// otherwise Qt's own type name. It never returns.
[[noreturn]] void cannotConvertToBoolean(const QVariant& value) {
    const QString type = value.isNull()                         ? QStringLiteral("Null")
                         : value.typeId() == QMetaType::QString ? QStringLiteral("String")
                                                                : QString::fromLatin1(value.typeName());
    throw LibraryError(
        QStringLiteral("Could not convert variant of type (%1) into type (Boolean)").arg(type));
}

// Reads a bool as it is, and the words True or False in any case, with blanks around them ignored.
// Any other value must read as a number, which is true when it is not zero: " 0.0 " gives false
// and 2 gives true. A null, or text that is neither word nor number, throws.
bool variantToBoolean(const QVariant& value) {
    if (value.isNull()) cannotConvertToBoolean(value);
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    bool isNumber = false;
    // Text is trimmed before it is parsed, so " 5 " counts as a number. Other types use QVariant's
    // own conversion, which fails for a type that has none.
    const double number = value.typeId() == QMetaType::QString
                              ? value.toString().trimmed().toDouble(&isNumber)
                              : value.toDouble(&isNumber);
    if (!isNumber) cannotConvertToBoolean(value);
    return number != 0;
}

// Whether one field of the current record counts as changed in the query's state.
bool fieldChanged(const db::Field& field, db::DataSetState state) {
    // A blob is judged by its modified flag alone and is never compared.
    if (field.isBlob()) return field.isModified();
    switch (state) {
        case db::DataSetState::Edit:
            // Old and new values are compared through their text, so two values that print alike
            // count as unchanged.
            return db::variantText(field.newValue()) != db::variantText(field.oldValue());
        case db::DataSetState::Insert:
            return !field.isNull();
        default:
            return false;
    }
}

}  // namespace

bool RegistroAlterado(db::Query* query) {
    // A missing, closed or empty query has no current record to read, so it reports no change.
    if (!query || !query->isActive() || query->isEmpty()) return false;
    for (int i = 0; i < query->fieldCount(); ++i)
        if (fieldChanged(query->field(i), query->state())) return true;
    return false;
}

QString SubstituiTexto(const QString& text, const QString& search, const QString& replacement) {
    // An empty search would match between every pair of characters, so the text comes back as it
    // was.
    if (search.isEmpty()) return text;
    // QString::replace scans left to right, never overlaps and never rescans what it put in.
    return QString(text).replace(search, replacement, Qt::CaseSensitive);
}

QVariant Iif(const QVariant& condition, const QVariant& whenTrue, const QVariant& whenFalse) {
    // Both branches arrive already evaluated; only the condition is converted, and a condition
    // that cannot become a boolean throws instead of choosing one.
    return variantToBoolean(condition) ? whenTrue : whenFalse;
}
