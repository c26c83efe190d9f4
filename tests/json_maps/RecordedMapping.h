#pragma once

#include <QStringList>

#include "json_maps/TDeDadosParaJSON.h"

// A mapping that writes its API field name to a log when destroyed, to see the order of freeing.
class RecordedMapping : public json_maps::TDeDadosParaJSON {
public:
    RecordedMapping(const QString& name, QStringList& log)
        : TDeDadosParaJSON(name, name, json_maps::TJSONTipoCampo::tpString), m_log(log) {}
    ~RecordedMapping() override { m_log.append(NomeColunaAPI()); }

private:
    QStringList& m_log;
};
