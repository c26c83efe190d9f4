#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "json_maps/MapList.h"

namespace json_maps {

// How one list of a group is named and built.
struct MapListDefinition {
    QString name;
    std::function<std::unique_ptr<MapList>()> build;
};

// Map lists that live together: built in the order of their definitions and freed in that same order
// (not in reverse, as members or a vector of owners would be), each by the map list's freeing rule.
class MapListGroup {
public:
    explicit MapListGroup(std::span<const MapListDefinition> definitions);
    ~MapListGroup();
    MapListGroup(const MapListGroup&) = delete;
    MapListGroup& operator=(const MapListGroup&) = delete;

    qsizetype size() const { return static_cast<qsizetype>(m_lists.size()); }
    const QString& name(qsizetype index) const { return slot(index).name; }
    const MapList* list(qsizetype index) const { return slot(index).list.get(); }

    // The list of that name, or null.
    const MapList* find(QStringView name) const;

private:
    struct Slot {
        QString name;
        std::unique_ptr<MapList> list;
    };
    const Slot& slot(qsizetype index) const { return m_lists.at(static_cast<std::size_t>(index)); }

    std::vector<Slot> m_lists;
};

}  // namespace json_maps
