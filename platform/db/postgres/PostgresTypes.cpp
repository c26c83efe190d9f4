/*
 * Maps between the server's type ids and the layer's kinds in both directions: kindOfType tells
 * how a result column is read, and typeOfParameter tells what to declare for a parameter the
 * server left untyped.
 */
#include "PostgresTypes.h"

namespace db::postgres {

FieldKind kindOfType(Oid oid, const OrafceTypes& orafce) {
    switch (oid) {
        case type::Bool:
        case type::Int2:
        case type::Int4:
        case type::Int8:
        case type::ObjectId:
        case type::Float4:
        case type::Float8:
        case type::Numeric:
            return FieldKind::Number;
        case type::Date:
        case type::Timestamp:
        case type::TimestampTz:
            return FieldKind::DateTime;
        case type::Bytea:
            return FieldKind::Binary;
        default:
            // orafce's date has no fixed id, so it is compared against the id looked up on this
            // connection; every other id, orafce's varchar2 and nvarchar2 among them, reads as
            // text.
            return oid == orafce.date ? FieldKind::DateTime : FieldKind::Text;
    }
}

Oid typeOfParameter(ParamType parameterType) {
    switch (parameterType) {
        case ParamType::Number:
            return type::Numeric;
        case ParamType::DateTime:
            return type::Timestamp;
        case ParamType::Binary:
            return type::Bytea;
        case ParamType::Text:
        case ParamType::LargeText:
        case ParamType::Unknown:
            // These fall through to text, so Unknown is declared as text.
            break;
    }
    return type::Text;
}

}  // namespace db::postgres
