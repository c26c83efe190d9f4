/*
 * Keeps the three QJsonValue constants in one heap object. Each accessor points into that object,
 * so a pointer taken earlier dangles once the constants are released or created again.
 */
#include "json_maps/JsonConstants.h"

#include <memory>

namespace json_maps {

namespace {

struct JsonConstants {
    const QJsonValue jsonFalse{false};
    const QJsonValue jsonTrue{true};
    const QJsonValue jsonNull{QJsonValue::Null};
};

// Null until createJsonConstants runs; each accessor tests it before taking a member's address.
std::unique_ptr<const JsonConstants> g_constants;

}  // namespace

void createJsonConstants() {
    g_constants = std::make_unique<const JsonConstants>();
}

void releaseJsonConstants() {
    g_constants.reset();
}

const QJsonValue* jsonFalse() {
    return g_constants ? &g_constants->jsonFalse : nullptr;
}

const QJsonValue* jsonTrue() {
    return g_constants ? &g_constants->jsonTrue : nullptr;
}

const QJsonValue* jsonNull() {
    return g_constants ? &g_constants->jsonNull : nullptr;
}

}  // namespace json_maps
