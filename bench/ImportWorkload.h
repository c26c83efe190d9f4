// The per-line work of a supply-file import as the import benchmark runs it on every path: the 22 columns of
// a stored line (as data: the statements and the values come from this list), the lines of a file, and the
// statements in the ERP's dialect, with the forms the raw clients send.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <iterator>

#include "BenchSupport.h"

namespace bench::import {

// What a run of the import gives: its lines per second and their cost by tenth, and this process's growth of
// peak memory.
struct ImportFigures {
    Throughput lines;
    double memoryGrowth = 0;
};

constexpr int kPlates = 2000;
constexpr int kEmployees = 5000;

enum class Type { Integer, Number, Text, Date };
struct Column {
    const char* name;
    Type type;
};
inline constexpr Column kLineColumns[] = {
    {"ID", Type::Integer},
    {"IMPORTACAO", Type::Integer},
    {"LINHA", Type::Integer},
    {"PLACA", Type::Text},
    {"DATA_ABASTECIMENTO", Type::Date},
    {"HORA", Type::Text},
    {"POSTO", Type::Text},
    {"CNPJ_POSTO", Type::Text},
    {"PRODUTO", Type::Text},
    {"QUANTIDADE", Type::Number},
    {"VALOR_UNITARIO", Type::Number},
    {"VALOR_TOTAL", Type::Number},
    {"HODOMETRO", Type::Integer},
    {"MATRICULA", Type::Text},
    {"MOTORISTA", Type::Text},
    {"CODIGO_VEICULO", Type::Integer},
    {"CODIGO_FUNCIONARIO", Type::Integer},
    {"CODIGO_CENTRO_CUSTO", Type::Integer},
    {"CODIGO_PRODUTO", Type::Integer},
    {"SITUACAO", Type::Text},
    {"DATA_IMPORTACAO", Type::Date},
    {"MENSAGEM", Type::Text},
};
constexpr int kLineColumnCount = static_cast<int>(std::size(kLineColumns));
// The columns the lookups fill, in the order of the lookups' answers: vehicle, employee, cost centre,
// product.
constexpr int kVehicleColumn = 15, kEmployeeColumn = 16, kCostCentreColumn = 17, kProductColumn = 18;

// One part per column, joined by commas.
QString joined(const std::function<QString(const Column&)>& part);
QString columnNames();

// What the file gives for a line: the plate and registration to look up, and every column's value.
struct Line {
    QString plate;
    QString registration;
    QVariantList values;
};
Line lineAt(int number);

// The message a line gets from what its lookups found.
QString messageOf(bool vehicleFound, bool employeeFound);

// The statements, in the ERP's dialect with named parameters.
extern const QString kPlateView;
extern const QString kEmployee;
// The same registers whole, for a run that reads them once.
extern const QString kAllPlates;
extern const QString kAllEmployees;
extern const QString kMessage;
QString storedLinesSql();  // the cached query that keeps every line of the import
QString insertSql();

// The same statements as the raw clients send them: the parameters numbered in order of appearance ("?1" for
// SQLite, "$1" for the server), and for SQLite the schema-qualified names quoted as the driver translates
// them (one file is one database); the server has the schemas.
QByteArray forSqlite(const QString& sql);
QString withQuotedNames(const QString& sql);
QByteArray forServer(const QString& sql);

}  // namespace bench::import
