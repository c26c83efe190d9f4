#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

#include "DbExport.h"
#include "ValueTypes.h"

namespace db {

// How every driver reads a value it binds, so that both databases store the same thing for it.

NUBRA_DB_EXPORT bool isDateTime(const QVariant& value);
// A date is its midnight, also where the local clock skipped it (QDate::startOfDay would give 01:00).
NUBRA_DB_EXPORT QDateTime asDateTime(const QVariant& value);
// Null, an empty text, or a date-time without a date (a cleared date edit): nothing to store, as in the
// ERP's database, where an empty text is null.
NUBRA_DB_EXPORT bool isEmptyValue(const QVariant& value);
// The UTF-8 to bind for a value taken as text. Bytes that are UTF-8 already (a stored file's text) go as
// they are, without a decoded copy of twice their size on the way.
NUBRA_DB_EXPORT QByteArray boundUtf8Of(const QVariant& value);
NUBRA_DB_EXPORT bool isWholeNumber(const QVariant& value);
// The type a value of no declared type is bound as: dates as date-times, bytes as binary, texts as texts,
// anything else (numbers, booleans) as a number.
NUBRA_DB_EXPORT ParamType typeOf(const QVariant& value);
// Throws DatabaseError "'x' is not a valid number" for a value that is none.
NUBRA_DB_EXPORT double numberOf(const QVariant& value);

}  // namespace db
