/*
 * Turns the PlugBoleto field tables into five map lists held in one process-wide group. The
 * accessors look each list up by name in that group instead of keeping their own pointers, so all
 * of them go null together once the group is freed.
 */
#include "json_maps/U_MapeamentoDadosPlugBoleto.h"

#include <array>

#include "json_maps/PlugBoletoFieldTables.h"

namespace json_maps {

namespace {

// The entry key is the dataset column, empty where the ERP supplies none.
std::unique_ptr<MapList> keyedByColumn(std::span<const ColumnFieldRow> rows) {
    auto list = std::make_unique<MapList>();
    for (const ColumnFieldRow& row : rows) {
        // The same column string is both the entry key and the mapping's dataset name, so lookup
        // and mapping always agree.
        const QString column = QString::fromLatin1(row.column);
        list->add(column,
                  std::make_unique<TDeDadosParaJSON>(column, QString::fromLatin1(row.apiField), row.type));
    }
    return list;
}

// The entry key is the API field; the mapping carries only the type.
std::unique_ptr<MapList> keyedByApiField(std::span<const ApiFieldRow> rows) {
    auto list = std::make_unique<MapList>();
    for (const ApiFieldRow& row : rows)
        list->add(QString::fromLatin1(row.apiField),
                  std::make_unique<TDeDadosParaJSON>(QString(), QString(), row.type));
    return list;
}

// These names are both the group's slot names and the accessors' lookup keys; changing one string
// changes both.
constexpr QStringView kTitulo = u"ListaCamposTitulo";
constexpr QStringView kTipoImpressao = u"ListaCamposTipoImpressao";
constexpr QStringView kCedente = u"ListaCamposCedente";
constexpr QStringView kConta = u"ListaCamposConta";
constexpr QStringView kConvenio = u"ListaCamposConvenio";

std::unique_ptr<MapListGroup> g_maps;

const MapList* listNamed(QStringView name) {
    return g_maps ? g_maps->find(name) : nullptr;
}

}  // namespace

void buildPlugBoletoMaps() {
    const std::array<MapListDefinition, 5> definitions{{
        {kTitulo.toString(), [] { return keyedByColumn(camposTitulo()); }},
        {kTipoImpressao.toString(), [] { return keyedByColumn(camposTipoImpressao()); }},
        {kCedente.toString(), [] { return keyedByApiField(camposCedente()); }},
        {kConta.toString(), [] { return keyedByApiField(camposConta()); }},
        {kConvenio.toString(), [] { return keyedByApiField(camposConvenio()); }},
    }};
    // The new group is built in full before the assignment frees any old one, so on rebuild,
    // pointers from earlier accessor calls dangle.
    g_maps = std::make_unique<MapListGroup>(definitions);
}

void freePlugBoletoMaps() {
    g_maps.reset();
}

const MapListGroup* plugBoletoMaps() {
    return g_maps.get();
}

// Each accessor runs a linear, case-sensitive name search over the group's slots.
const MapList* ListaCamposTitulo() {
    return listNamed(kTitulo);
}
const MapList* ListaCamposTipoImpressao() {
    return listNamed(kTipoImpressao);
}
const MapList* ListaCamposCedente() {
    return listNamed(kCedente);
}
const MapList* ListaCamposConta() {
    return listNamed(kConta);
}
const MapList* ListaCamposConvenio() {
    return listNamed(kConvenio);
}

}  // namespace json_maps
