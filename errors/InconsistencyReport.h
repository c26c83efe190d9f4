#pragma once

#include <functional>

#include "platform/report/BandReport.h"

namespace errors {

// The printed list of the accounting inconsistencies: A4 portrait, a header with the title, the company and
// the period and the column captions; one detail per inconsistency with its whole description wrapped over
// as many lines as it needs; a footer with the issue date and the page number.
//
// The screen of the inconsistencies owns one, points it at its query and fills the company and period
// texts before it prints:
//   Relatorio.setDataSet(&Q_Inconsistencia);
//   Relatorio.onBeforePrint = [this] { RelatorioBeforePrint(); };
class InconsistencyReport : public report::BandReport {
public:
    InconsistencyReport();

    report::Band& ppHeaderBand1;
    report::Band& ppDetailBand1;
    report::Band& ppFooterBand1;

    report::Element* ppLabel1;  // the title
    report::Element* pplbEmpresa;
    report::Element* pplbPeriodo;
    report::Element* ppDBMemo1;          // DESCRICAO_ERRO, the whole text
    report::Element* ppSystemVariable5;  // the print date
    report::Element* ppSystemVariable6;  // the page number

    // Runs before the report prints.
    std::function<void()> onBeforePrint;

protected:
    void beforePrint() override {
        if (onBeforePrint) onBeforePrint();
    }
};

}  // namespace errors
