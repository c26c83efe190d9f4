/*
 * Builds the page frame that the framework's printed listings share: a page header holding the
 * title, the logo and a line under them, and a page footer holding fixed texts, the print date and
 * time, the page number and a line. Boxes are in millimetres from each band's top left. The
 * elements go into member pointers so that derived reports can move, resize or disable them after
 * this constructor runs. The logo is loaded before the report prints and again before each page
 * header, and a tag on the image element makes only the first request read it.
 */
#include "U_Relatorio_Default5.h"

#include "boundary/SharedRoutines.h"

using report::Element;
using report::ElementKind;
using report::reportFont;

namespace {

constexpr double kFooterTextTop = 2.0;

// Builds a plain footer label at the given left edge in millimetres, in the 10-point report font.
Element footerText(const char* name, const char* text, double left) {
    return {.name = name,
            .box = {left, kFooterTextTop, 0, 0},
            .text = QString::fromUtf8(text),
            .font = reportFont(10)};
}

}  // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5() : QRBand2(pageHeader()), QRBand4(pageFooter()) {
    setTitle(QStringLiteral("Visualização"));
    QRBand2.setHeight(14.8);
    QRBand4.setHeight(8.7);
    // The footer elements are kept as pointers because a derived report shifts some of them when
    // the page turns landscape.
    QRLabel4 = QRBand4.add(footerText("QRLabel4", " NUBRA - Sistemas Corporativos", 0));
    QRLabel5 = QRBand4.add(footerText("QRLabel5", "Emissão:", 104.0));
    QRSysData1 = QRBand4.add({.name = "QRSysData1",
                              .kind = ElementKind::PrintDateTime,
                              .box = {119.3, kFooterTextTop, 0, 0},
                              .text = "dd/MM/yyyy hh:mm:ss",
                              .font = reportFont(10)});
    QRLabel6 = QRBand4.add(footerText("QRLabel6", "Página:", 165.1));
    // Bound to the band's right edge, so the page number follows the footer's end when the band
    // widens.
    QRSysData2 = QRBand4.add({.name = "QRSysData2",
                              .kind = ElementKind::PageNumber,
                              .box = {177.8, kFooterTextTop, 0, 0},
                              .font = reportFont(10),
                              .alignment = Qt::AlignRight,
                              .alignToBandRight = true});
    QRLabel1 = QRBand2.add({.name = "QRLabel1",
                            .box = {60, 4.5, 0, 0},
                            .text = QStringLiteral("Título do Relatório"),
                            .font = reportFont(14),
                            .alignment = Qt::AlignRight,
                            .alignToBandRight = true});
    QRImage1 = QRBand2.add({.name = "QRImage1", .kind = ElementKind::Image, .box = {1.1, 0.5, 38.4, 13.8}});
    QRShape2 = QRBand2.add({.name = "QRShape2", .kind = ElementKind::Line, .box = {0, 14.3, 190, 0}});
    ShapeRodape = QRBand4.add({.name = "ShapeRodape", .kind = ElementKind::Line, .box = {0, 0.5, 190, 0}});
}

void TF_Relatorio_Default5::QuickRepBeforePrint() {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint() {
    CarregaLogotipo();
}

// Only the page header band triggers the logo load; every other band passes through without
// effect.
void TF_Relatorio_Default5::bandBeforePrint(report::Band& band) {
    if (&band == &QRBand2) QRBand2BeforePrint();
}

// The tag marks the logo as read: every page header asks again, the database answers once. A company
// without a logo, or a logo that cannot be read, leaves the picture empty (LogotipoEmpresa never fails).
void TF_Relatorio_Default5::CarregaLogotipo() {
    // A tag of 0 means not yet read, and a disabled image is never read. The tag is set before the
    // read, so even an empty logo is not asked for again.
    if (!QRImage1->enabled || QRImage1->tag != 0) return;
    QRImage1->tag = 1;
    QRImage1->image = LogotipoEmpresa();
}
