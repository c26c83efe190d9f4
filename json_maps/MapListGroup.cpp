/*
 * Calls each definition's build function in order, keeps the results in named slots, and frees
 * them front to back by resetting each slot.
 */
#include "json_maps/MapListGroup.h"

namespace json_maps {

MapListGroup::MapListGroup(std::span<const MapListDefinition> definitions) {
    m_lists.reserve(definitions.size());
    for (const MapListDefinition& definition : definitions)
        m_lists.push_back({definition.name, definition.build()});
}

MapListGroup::~MapListGroup() {
    for (Slot& slot : m_lists) slot.list.reset();
}

// Names match exactly, with case, unlike MapList keys; with repeated names the first slot wins.
const MapList* MapListGroup::find(QStringView name) const {
    for (const Slot& slot : m_lists) {
        if (slot.name == name) return slot.list.get();
    }
    return nullptr;
}

}  // namespace json_maps
