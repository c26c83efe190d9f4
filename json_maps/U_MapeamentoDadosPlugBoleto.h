#pragma once

#include "json_maps/MapList.h"
#include "json_maps/MapListGroup.h"

// The field maps of PlugBoleto, the outside web API that registers bank slips (boletos) with the banks.
// Five map lists fix the API's JSON field names and types and, for the slip and its print type, the ERP
// dataset columns that feed them. The ERP's collection module reads them to build PlugBoleto payloads;
// nothing else in the library does.
//
//   ListaCamposTitulo         slip and payer; key = dataset column (empty where the ERP has no column)
//   ListaCamposTipoImpressao  print type; key = dataset column
//   ListaCamposCedente        beneficiary; key = API field, mappings hold empty names and the type
//   ListaCamposConta          beneficiary's account; as above
//   ListaCamposConvenio       collection agreement; as above
//
// Lifetime, driven by the library's load and unload sequence on the host's UI thread:
//   - at load, before the library's main block creates the shared dialogs and the data module, call
//     buildPlugBoletoMaps() once; it builds the five lists in the order above;
//   - at unload, after LibExit's work is done and nothing reads the lists any more, call
//     freePlugBoletoMaps(); it frees them in that same order and clears every reference.
// Between the two calls the accessors return the lists, read-only; before and after they return null.
// Building again replaces the lists, freeing twice does nothing, and lists still built when the
// library is unloaded are freed then. Nothing is locked: the library has no threads of its own.

namespace json_maps {

void buildPlugBoletoMaps();
void freePlugBoletoMaps();

// The five lists in build order, each under its name above; null when not built.
const MapListGroup* plugBoletoMaps();

const MapList* ListaCamposTitulo();
const MapList* ListaCamposTipoImpressao();
const MapList* ListaCamposCedente();
const MapList* ListaCamposConta();
const MapList* ListaCamposConvenio();

}  // namespace json_maps
