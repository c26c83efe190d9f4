#include "json_maps/MapList.h"

namespace json_maps {

MapList::~MapList() {
    // The language leaves a vector's destruction order open; the mappings go first to last.
    for (MapEntry& entry : m_entries) entry.m_mapping.reset();
}

void MapList::add(QString key, std::unique_ptr<TDeDadosParaJSON> mapping) {
    m_entries.emplace_back(std::move(key), std::move(mapping));
}

qsizetype MapList::indexOf(QStringView key) const {
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).key().compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

const TDeDadosParaJSON* MapList::find(QStringView key) const {
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : at(index).mapping();
}

}  // namespace json_maps
