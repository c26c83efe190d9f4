/*
 * Builds the whole layout of the inconsistencies report in its constructor, with every position
 * and size in millimetres inside the margins. The three bands come from the base report, and
 * addTexts and addLines fill each of them from tables of designs; the print date and the page
 * number are then added to the footer. After that, the public element pointers are looked up by
 * name, so the names in the tables and in those lookups must match. Data texts and the memo show
 * fields of whatever dataset the owner sets.
 */
#include "InconsistencyReport.h"

namespace errors {

using report::Band;
using report::Element;
using report::ElementKind;
using report::reportFont;

namespace {

// A4 as the report was designed for it, with its margins, in millimetres.
constexpr double kLeftMargin = 6.35;
constexpr double kTopMargin = 6.35;
constexpr double kRightMargin = 6.35;
constexpr double kBottomMargin = 19.05;
// Every line in the three bands has this same length.
constexpr double kLineLength = 202.1;

// Bold and italic are passed to reportFont as two flags, so each design can be at most one of
// them.
enum class Style { Plain, Bold, Italic };

struct TextDesign {
    const char* name;
    const char* text;  // the field of a data text
    double pointSize;
    Style style;
    double left;
    double top;
    double width;  // 0: as wide as the text
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct LineDesign {
    const char* name;
    double left;
    double top;
};

// Makes one element per design. The kind decides where the string goes: a caption for
// ElementKind::Text, or the name of a dataset field for any other kind.
void addTexts(Band& band, ElementKind kind, std::initializer_list<TextDesign> designs) {
    for (const TextDesign& design : designs) {
        Element element{
            .name = design.name,
            .kind = kind,
            .box = {design.left, design.top, design.width, 0},
            .font = reportFont(design.pointSize, design.style == Style::Bold, design.style == Style::Italic),
            .alignment = design.alignment};
        (kind == ElementKind::Text ? element.text : element.field) = QString::fromUtf8(design.text);
        band.add(std::move(element));
    }
}

// Each line starts at the design's left and top, runs kLineLength wide and has a height of 0.
void addLines(Band& band, std::initializer_list<LineDesign> designs) {
    for (const LineDesign& design : designs)
        band.add({.name = design.name,
                  .kind = ElementKind::Line,
                  .box = {design.left, design.top, kLineLength, 0}});
}

}  // namespace

// The band references are bound to the base report's own bands, which already exist because the
// base is built before these members are.
InconsistencyReport::InconsistencyReport()
    : ppHeaderBand1(pageHeader()), ppDetailBand1(detail()), ppFooterBand1(pageFooter()) {
    setTitle(QStringLiteral("Relação Inconsistências Contabilização"));
    setMargins(QMarginsF(kLeftMargin, kTopMargin, kRightMargin, kBottomMargin));

    ppHeaderBand1.setHeight(38.1);
    addTexts(ppHeaderBand1, ElementKind::Text,
             {
                 {"ppLabel1", "Relação Inconsistências Contabilização", 14, Style::Bold, 99.7, 11.4, 97.1,
                  Qt::AlignRight},
                 {"ppLabel2", "Empresa:", 9, Style::Italic, 0.8, 20.6, 14.0},
                 {"pplbEmpresa", "", 9, Style::Italic, 15.6, 20.6, 113.2},
                 {"ppLabel3", "Período:", 9, Style::Italic, 2.1, 25.4, 12.7},
                 {"pplbPeriodo", "", 9, Style::Italic, 15.6, 25.4, 67.7},
                 {"ppLabel5", "Empresa", 8, Style::Plain, 0.8, 33.3, 11.1},
                 {"ppLabel4", "Data", 8, Style::Plain, 13.2, 33.3, 5.8},
                 {"ppLabel8", "Chave", 8, Style::Plain, 40.2, 33.3, 8.2},
                 {"ppLabel6", "Espécie", 8, Style::Plain, 49.5, 33.3, 10.1},
                 {"ppLabel7", "Documento", 8, Style::Plain, 86.5, 33.3, 14.3},
                 {"ppLabel9", "Descrição", 8, Style::Plain, 108.0, 33.3, 13.0},
             });
    // The lines at 32.8 and 37.3 frame the column captions, which sit at 33.3; the line at 18.3
    // runs under the title.
    addLines(ppHeaderBand1, {{"ppLine1", 0.3, 18.3}, {"ppLine2", 0, 32.8}, {"ppLine3", 0, 37.3}});

    ppDetailBand1.setHeight(3.7);
    // The detail columns reuse the left edges of the captions (Documento, for example, at 86.5);
    // the company and key columns are right-aligned.
    addTexts(ppDetailBand1, ElementKind::DataText,
             {
                 {"ppDBText5", "CODIGO_EMPRESA", 8, Style::Plain, 0.5, 0, 11.1, Qt::AlignRight},
                 {"ppDBText4", "DATA", 8, Style::Plain, 13.2, 0, 16.9},
                 {"ppDBText8", "CHAVE", 8, Style::Plain, 31.0, 0, 17.5, Qt::AlignRight},
                 {"ppDBText6", "ESPECIE", 8, Style::Plain, 49.2, 0, 36.0},
                 {"ppDBText12", "DOCUMENTO", 8, Style::Plain, 86.5, 0, 20.6},
             });
    // The memo starts at 108.0, under Descrição, and is 85.5 wide, so it ends at 193.5.
    addTexts(ppDetailBand1, ElementKind::Memo,
             {{"ppDBMemo1", "DESCRICAO_ERRO", 8, Style::Plain, 108.0, 0, 85.5}});

    ppFooterBand1.setHeight(5.0);
    addLines(ppFooterBand1, {{"ppLine6", 0, 0}});
    addTexts(ppFooterBand1, ElementKind::Text,
             {
                 {"ppLabel28", "Nubra - Sistemas Corporativos - RB", 9, Style::Plain, 0, 0.5, 0},
                 {"ppLabel29", "Emissão:", 9, Style::Plain, 138.4, 0.5, 0},
                 {"ppLabel30", "Pag.:", 9, Style::Plain, 178.9, 0.5, 0},
             });
    // add returns the element it added, and that is what the public pointer keeps; the text holds
    // the date format.
    ppSystemVariable5 = ppFooterBand1.add({.name = "ppSystemVariable5",
                                           .kind = ElementKind::PrintDateTime,
                                           .box = {153.7, 0.5, 0, 0},
                                           .text = "dd/MM/yyyy",
                                           .font = reportFont(9)});
    ppSystemVariable6 = ppFooterBand1.add({.name = "ppSystemVariable6",
                                           .kind = ElementKind::PageNumber,
                                           .box = {195.0, 0.5, 0, 0},
                                           .font = reportFont(9),
                                           .alignment = Qt::AlignRight,
                                           .alignToBandRight = true});

    // Looked up by the names used in the tables above, so renaming an entry there means renaming
    // it here as well.
    ppLabel1 = ppHeaderBand1.find(QStringLiteral("ppLabel1"));
    pplbEmpresa = ppHeaderBand1.find(QStringLiteral("pplbEmpresa"));
    pplbPeriodo = ppHeaderBand1.find(QStringLiteral("pplbPeriodo"));
    ppDBMemo1 = ppDetailBand1.find(QStringLiteral("ppDBMemo1"));
}

}  // namespace errors
