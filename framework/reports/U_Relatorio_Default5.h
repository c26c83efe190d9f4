#pragma once

#include "platform/report/BandReport.h"

// The page frame every printed listing of the framework shares: A4 portrait with 10-mm margins, the
// company's logo and the report's title in the page header, and a footer with the product's name, the
// moment of issue and the page number. The company's logo is read once, before the first page.
//
// A report derives from it, adds its bands' elements and sets the title:
//   TF_Listagem5 listing;
//   listing.CriaRelatorio(*grid);
//   listing.QRLabel1->text = QStringLiteral("Listagem Veículos");
//   ui::desktop().previewReport(listing);
class TF_Relatorio_Default5 : public report::BandReport {
public:
    TF_Relatorio_Default5();

    report::Band& QRBand2;         // page header
    report::Band& QRBand4;         // page footer
    report::Element* QRLabel4;     // " NUBRA - Sistemas Corporativos"
    report::Element* QRLabel5;     // "Emissão:"
    report::Element* QRSysData1;   // date and time of printing
    report::Element* QRLabel6;     // "Página:"
    report::Element* QRSysData2;   // page number, at the footer's right edge
    report::Element* QRLabel1;     // the title, at the header's right edge
    report::Element* QRImage1;     // the company's logo
    report::Element* QRShape2;     // line under the header
    report::Element* ShapeRodape;  // line in the footer

    // Before the report prints: loads the logo.
    virtual void QuickRepBeforePrint();
    // Before each page header prints: loads the logo (once per report).
    virtual void QRBand2BeforePrint();

protected:
    void beforePrint() override { QuickRepBeforePrint(); }
    void bandBeforePrint(report::Band& band) override;

private:
    void CarregaLogotipo();
};
