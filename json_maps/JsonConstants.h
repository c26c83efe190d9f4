#pragma once

#include <QJsonValue>

namespace json_maps {

// The shared JSON constants for Boolean fields and absent values of the API objects the maps describe.
// They live from the library's load to its unload, as the field maps do: the load sequence calls
// createJsonConstants() and the unload releaseJsonConstants(). In between the accessors return them; before
// and after they return null. Creating again replaces them, releasing twice does nothing.
void createJsonConstants();
void releaseJsonConstants();

const QJsonValue* jsonFalse();
const QJsonValue* jsonTrue();
const QJsonValue* jsonNull();

}  // namespace json_maps
