#pragma once

#include <QtGlobal>

namespace json_maps {

// How the value of a mapped column is typed in the API's JSON object. Stored as one byte, values 0 to 6
// in this order.
enum class TJSONTipoCampo : quint8 {
    tpString,    // JSON string
    tpNumeric,   // JSON number with decimals
    tpInteger,   // JSON integer
    tpBoolean,   // JSON true or false
    tpDate,      // date
    tpDateTime,  // date and time
    tpMoney,     // money amount
};

static_assert(sizeof(TJSONTipoCampo) == 1);

}  // namespace json_maps
