/*
 * Frees the objects a Value owns, including those in nested lists, and then leaves the value nil.
 */
#include "platform/soap/Value.h"

namespace soap {

void freeValue(Value& value) {
    if (auto* object = std::get_if<TRemotable*>(&value)) {
        delete *object;
    } else if (auto* items = std::get_if<ValueList>(&value)) {
        for (auto& item : *items) freeValue(item);
    }
    value = std::monostate{};
}

}  // namespace soap
