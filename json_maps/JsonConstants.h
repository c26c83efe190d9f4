#pragma once

#include <QJsonValue>

namespace json_maps {

// The shared JSON constants for Boolean fields and absent values of the API objects the maps describe.
// They are created on first use and released when the library is unloaded.
const QJsonValue& jsonFalse();
const QJsonValue& jsonTrue();
const QJsonValue& jsonNull();

}  // namespace json_maps
