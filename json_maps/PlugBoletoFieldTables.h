#pragma once

#include <span>

#include "json_maps/TJSONTipoCampo.h"

namespace json_maps {

// A PlugBoleto field fed by an ERP dataset column; the column is empty where the ERP supplies none.
struct ColumnFieldRow {
    const char* column;
    const char* apiField;
    TJSONTipoCampo type;
};

// A PlugBoleto field whose map fixes only its name and type.
struct ApiFieldRow {
    const char* apiField;
    TJSONTipoCampo type;
};

// The rows of the five PlugBoleto maps, one row per entry, in list order.
std::span<const ColumnFieldRow> camposTitulo();
std::span<const ColumnFieldRow> camposTipoImpressao();
std::span<const ApiFieldRow> camposCedente();
std::span<const ApiFieldRow> camposConta();
std::span<const ApiFieldRow> camposConvenio();

}  // namespace json_maps
