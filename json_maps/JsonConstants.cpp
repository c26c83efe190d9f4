#include "json_maps/JsonConstants.h"

namespace json_maps {

const QJsonValue& jsonFalse() {
    static const QJsonValue value(false);
    return value;
}

const QJsonValue& jsonTrue() {
    static const QJsonValue value(true);
    return value;
}

const QJsonValue& jsonNull() {
    static const QJsonValue value(QJsonValue::Null);
    return value;
}

}  // namespace json_maps
