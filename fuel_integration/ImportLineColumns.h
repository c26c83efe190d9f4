#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// The columns of an import line (NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM and the names shown beside it), one row
// each: where a supply record holds its value, what the statements write, and how the detail grid shows it
// in the three languages. The record layout, the lines' statements, the grid and its captions all come from
// this table, so a column is added or renamed here only.
namespace epta {

enum class SupplyFieldKind {
    Text,      // stored as the slice
    Number,    // a decimal number, ',' or '.' as its separator, blanks around it ignored
    Integer,   // digits only, up to 19 of them, read as a 64-bit integer
    DateTime,  // dd/mm/yyyy, one space, hh:mm:ss (the date slice and the time slice joined)
};

// Where a supply record holds a column's value: positions counted from 1. No length: not read from a file.
struct SupplySlice {
    int first = 0;
    int length = 0;  // DATA_ABASTECIMENTO: the date's; the time follows it
    SupplyFieldKind kind = SupplyFieldKind::Text;
};

// The detail grid's bands, left to right; a column of no band is not shown.
enum class LineBand { None = -1, Posto, Abastecimento, Veiculo, Requisicao, Erro };

// What a cell shows, to measure the width its values need.
enum class CellText { Digits, Capitals, Sentence };

// Portuguese, Spanish, English.
using Captions = std::array<const char*, 3>;

struct ImportLineColumn {
    const char* name;
    // A name shown beside the line: its expression in the lines' statement. None: a column of the table.
    const char* joined = nullptr;
    SupplySlice slice{};
    LineBand band = LineBand::None;
    int characters = 0;  // the longest value the cell shows in full
    CellText text = CellText::Digits;
    Captions caption{};
};

// The bands in the order of LineBand, each with the numbered string that holds its caption.
struct LineBandCaption {
    const char* string;
    Captions caption;
};

inline constexpr LineBandCaption kLineBands[] = {
    {"IDS_BandaPosto", {"", "", ""}},
    {"IDS_BandaAbastecimento", {"Informações Abastecimento", "Informaciones Abastecimiento", "Refuelling"}},
    {"IDS_BandaVeiculo", {"Informações do Veículo", "Informaciones del Vehículo", "Vehicle"}},
    {"IDS_BandaRequisicao", {"Requisição", "Requisición", "Requisition"}},
    {"IDS_BandaErro", {"Erro", "Error", "Error"}},
};

// In the grid's order; the columns it does not show sit beside their neighbours in the file.
inline constexpr ImportLineColumn kImportLineColumns[] = {
    {.name = "ID_IMPORTACAO_DADOS_EPTA_ITEM"},
    {.name = "ID_IMPORTACAO_DADOS_EPTA"},
    {.name = "CODIGO_EMPRESA",
     .slice = {52, 3, SupplyFieldKind::Number},
     .band = LineBand::Posto,
     .characters = 3,
     .caption = {"Empresa", "Empresa", "Company"}},
    {.name = "CODIGO_FILIAL",
     .slice = {55, 3},
     .band = LineBand::Posto,
     .characters = 3,
     .caption = {"Filial", "Sucursal", "Branch"}},
    {.name = "NUMERO_POSTO",
     .slice = {58, 5},
     .band = LineBand::Posto,
     .characters = 5,
     .caption = {"Número Posto", "Número Estación", "Station"}},
    {.name = "NUMERO_TANQUE",
     .slice = {63, 5},
     .band = LineBand::Abastecimento,
     .characters = 5,
     .caption = {"Tanque", "Tanque", "Tank"}},
    {.name = "NUMERO_BOMBA",
     .slice = {68, 5},
     .band = LineBand::Abastecimento,
     .characters = 5,
     .caption = {"Bomba", "Bomba", "Pump"}},
    {.name = "NUMERO_BICO",
     .slice = {73, 5},
     .band = LineBand::Abastecimento,
     .characters = 5,
     .caption = {"Bico", "Pico", "Nozzle"}},
    {.name = "IDENTIFICADOR_PRODUTO",
     .slice = {78, 3},
     .band = LineBand::Abastecimento,
     .characters = 3,
     .caption = {"Identificador", "Identificador", "Identifier"}},
    {.name = "DESCRICAO_MATERIAL_DE",
     .joined = "DM.DESCRICAO_MATERIAL_DE",
     .band = LineBand::Abastecimento,
     .characters = 24,
     .text = CellText::Capitals,
     .caption = {"Produto", "Producto", "Product"}},
    {.name = "DATA_ABASTECIMENTO",
     .slice = {81, 10, SupplyFieldKind::DateTime},
     .band = LineBand::Abastecimento,
     .characters = 19,  // dd/mm/yyyy hh:mm:ss
     .caption = {"Data e Hora", "Fecha y Hora", "Date and Time"}},
    {.name = "CODIGO_FRENTISTA", .slice = {99, 19, SupplyFieldKind::Integer}},
    {.name = "NOME_FRENTISTA",
     .joined = "F.NOME",
     .band = LineBand::Abastecimento,
     .characters = 30,
     .text = CellText::Capitals,
     .caption = {"Frentista", "Playero", "Attendant"}},
    {.name = "QUANTIDADE",
     .slice = {118, 11},
     .band = LineBand::Abastecimento,
     .characters = 11,
     .caption = {"Quantidade", "Cantidad", "Quantity"}},
    {.name = "CPF_CNPJ_FRENTISTA", .slice = {129, 14}},
    {.name = "VALOR_UNITARIO",
     .slice = {157, 6},
     .band = LineBand::Abastecimento,
     .characters = 6,
     .caption = {"Valor Unitário", "Valor Unitario", "Unit Price"}},
    {.name = "VALOR_TOTAL_ABASTECIMENTO",
     .slice = {163, 10},
     .band = LineBand::Abastecimento,
     .characters = 10,
     .caption = {"Valor Total", "Valor Total", "Total"}},
    {.name = "NUMERO_CUPOM",
     .slice = {173, 10},
     .band = LineBand::Abastecimento,
     .characters = 10,
     .caption = {"Cupom", "Cupón", "Receipt"}},
    {.name = "ENCERRANTE_BOMBA",
     .slice = {183, 20},
     .band = LineBand::Abastecimento,
     .characters = 20,
     .caption = {"Encerrante Bomba", "Totalizador Bomba", "Pump Totaliser"}},
    {.name = "IDENTIFICACAO_VEICULO",
     .slice = {2, 10},
     .band = LineBand::Veiculo,
     .characters = 10,
     .text = CellText::Capitals,
     .caption = {"Placa", "Placa", "Plate"}},
    {.name = "IDENTIFICADOR_CUSTOMIZADO", .slice = {32, 20}},
    {.name = "CPF_CNPJ_MOTORISTA",
     .slice = {143, 14},
     .band = LineBand::Veiculo,
     .characters = 14,
     .caption = {"Motorista", "Conductor", "Driver"}},
    {.name = "NOME_MOTORISTA",
     .joined = "M.NOME",
     .band = LineBand::Veiculo,
     .characters = 30,
     .text = CellText::Capitals,
     .caption = {"Nome Motorista", "Nombre Conductor", "Driver Name"}},
    {.name = "HODOMETRO",
     .slice = {12, 10},
     .band = LineBand::Veiculo,
     .characters = 10,
     .caption = {"Hodômetro", "Odómetro", "Odometer"}},
    {.name = "HORIMETRO",
     .slice = {22, 10},
     .band = LineBand::Veiculo,
     .characters = 10,
     .caption = {"Horímetro", "Horómetro", "Hour Meter"}},
    {.name = "ANO_REQUISICAO",
     .band = LineBand::Requisicao,
     .characters = 4,
     .caption = {"Ano", "Año", "Year"}},
    {.name = "NUMERO_REQUISICAO",
     .band = LineBand::Requisicao,
     .characters = 8,
     .caption = {"Número", "Número", "Number"}},
    {.name = "MENSAGEM_ERRO",
     .band = LineBand::Erro,
     .characters = 70,
     .text = CellText::Sentence,
     .caption = {"Mensagem", "Mensaje", "Message"}},
};

constexpr bool isSupplyField(const ImportLineColumn& column) {
    return column.slice.length > 0;
}

inline constexpr int kSupplyFieldCount = int(std::ranges::count_if(kImportLineColumns, isSupplyField));

// The column of `name`; the build fails on a name the table does not hold.
consteval const ImportLineColumn& importLineColumn(std::string_view name) {
    for (const ImportLineColumn& column : kImportLineColumns)
        if (name == column.name) return column;
    throw "no such column of an import line";
}

}  // namespace epta
