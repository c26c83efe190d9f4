#pragma once

#include <libpq-fe.h>

#include <QByteArray>
#include <QVariant>

#include "../RowValues.h"
#include "../ValueTypes.h"
#include "PostgresTypes.h"

namespace db::postgres {

// A parameter's value as it travels to the server: text, or the raw bytes of a bytea.
struct WireValue {
    QByteArray bytes;
    bool isNull = false;
    bool isBinary = false;
};

// A value bound to a parameter the server typed as `serverType` (the layer's `declared` type decides when
// the server left it open). As on the embedded database, an empty text is null. A date-time goes to a date
// as a date, also when the layer holds it as the platform's day number, never as that number; a number as
// its shortest exact decimal; anything else as its text. Throws DatabaseError for a value that is not of a
// number's or a date's type.
WireValue wireValue(const QVariant& value, ParamType declared, Oid serverType, const OrafceTypes& orafce);

// Adds one cell of a result to a record, read from the server's text by its column's type. An empty text is
// null, as in the ERP's database.
void addCell(RowValues::Builder& record, const PGresult* result, int row, int column, FieldKind kind);

}  // namespace db::postgres
