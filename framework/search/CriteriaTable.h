#pragma once

#include <array>

namespace db {
class Query;
class UpdateSql;
}  // namespace db

namespace forms {

// A column of the criteria table: its name and its width in characters. All are text.
struct CriteriaColumn {
    const char* name;
    int width;
};

// The criteria of a filter, one row each: connector ("E" or "OU"), field, operator word, first and second
// value.
inline constexpr std::array<CriteriaColumn, 5> kCriteriaColumns{{
    {"CONECTOR", 2},
    {"CAMPO", 30},
    {"OPERADOR", 15},
    {"VALOR1", 40},
    {"VALOR2", 40},
}};

// Makes `table` an in-memory criteria table on "Data_Base": opened from a statement on the dummy table that
// returns no rows (so every open starts it empty), edited through cached updates whose statements, in
// `updates`, are SQL comments: its rows never reach the database.
void prepareCriteriaTable(db::Query& table, db::UpdateSql& updates);

}  // namespace forms

// Empties `destino` (closing and re-opening it) and appends a copy of every row of `origem`, field by
// position, nulls kept.
void CopiaRegistros(db::Query& destino, db::Query& origem);
