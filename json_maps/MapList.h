#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "json_maps/TDeDadosParaJSON.h"

namespace json_maps {

// One entry of a map list: its lookup key and the mapping attached to it (which may be missing).
class MapEntry {
public:
    MapEntry(QString key, std::unique_ptr<TDeDadosParaJSON> mapping)
        : m_key(std::move(key)), m_mapping(std::move(mapping)) {}

    const QString& key() const { return m_key; }
    const TDeDadosParaJSON* mapping() const { return m_mapping.get(); }

private:
    friend class MapList;
    QString m_key;
    std::unique_ptr<TDeDadosParaJSON> m_mapping;
};

// An ordered list of keyed mappings describing one API object. It keeps insertion order, allows duplicate
// and empty keys, and owns its mappings. Freeing the list (destroying it, or resetting the owning
// pointer, which also clears the reference) destroys the mappings from the first entry to the last and
// passes over entries without one; a mapping's destruction cannot fail, so no entry is ever left behind.
class MapList {
public:
    MapList() = default;
    ~MapList();
    MapList(const MapList&) = delete;
    MapList& operator=(const MapList&) = delete;

    void add(QString key, std::unique_ptr<TDeDadosParaJSON> mapping);

    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    const MapEntry& at(qsizetype index) const { return m_entries.at(static_cast<std::size_t>(index)); }
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

    // The first entry whose key matches, or -1. Keys are compared without regard to case, as the
    // database compares unquoted column names: a column aliased SacadoTelefone arrives as SACADOTELEFONE.
    qsizetype indexOf(QStringView key) const;

    // The mapping of the first entry whose key matches; null when there is none or it carries none.
    const TDeDadosParaJSON* find(QStringView key) const;

private:
    std::vector<MapEntry> m_entries;
};

}  // namespace json_maps
