#pragma once

#include <QString>
#include <utility>

#include "json_maps/TJSONTipoCampo.h"

namespace json_maps {

// Ties one dataset column to one field of an outside API's JSON object and says how its value is typed.
// Either name may be empty: a field the ERP has no column for, or a map keyed by the API field alone.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(std::move(ANomeColunaDataSet)),
          FNomeColunaAPI(std::move(ANomeColunaAPI)),
          FTipoDoCampoJSON(ATipoDoCampoJSon) {}

    // Map lists own their mappings through this type, so a descendant is destroyed whole.
    virtual ~TDeDadosParaJSON() = default;

    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void setNomeColunaDataSet(const QString& value) { FNomeColunaDataSet = value; }

    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    void setNomeColunaAPI(const QString& value) { FNomeColunaAPI = value; }

    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void setTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

}  // namespace json_maps
