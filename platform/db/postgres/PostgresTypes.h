#pragma once

#include <libpq-fe.h>

#include "../ValueTypes.h"

namespace db::postgres {

// The server's type ids the driver reads values by: PostgreSQL's own never change; orafce's are the
// extension's, looked up on each connection.
namespace type {
inline constexpr Oid Bool = 16, Bytea = 17, Name = 19, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25,
                     ObjectId = 26;
inline constexpr Oid Float4 = 700, Float8 = 701, Unknown = 705, Bpchar = 1042, Varchar = 1043;
inline constexpr Oid Date = 1082, Timestamp = 1114, TimestampTz = 1184, Numeric = 1700;
}  // namespace type

struct OrafceTypes {
    Oid date = InvalidOid;  // oracle.date: a timestamp to the second
    Oid varchar2 = InvalidOid;
    Oid nvarchar2 = InvalidOid;
};

// What a column of that type holds.
FieldKind kindOfType(Oid type, const OrafceTypes& orafce);
// The type a parameter the server could not type by itself is declared as, from the layer's parameter type.
Oid typeOfParameter(ParamType type);

}  // namespace db::postgres
