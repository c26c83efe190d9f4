// The import's per-line work on SQLite's C API with prepared statements, committing on the layer's schedule
// (a savepoint per line, a commit every 250 ms).
#pragma once

#include "BenchSupport.h"
#include "ImportWorkload.h"

namespace bench::import {

// Set up with the file settings alone, or as the driver sets up its connections (with the database's column
// checks).
ImportFigures rawSqliteImport(const QString& path, int lines, RawDatabase::Setup setup);

}  // namespace bench::import
