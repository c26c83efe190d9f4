// The import's lines through the data-access layer as a screen uses it: queries with parameters, a cached
// query holding every line applied through its update-statement set, execSql; one group-commit unit per line
// (a savepoint each, a commit every 250 ms).
#pragma once

#include "ImportWorkload.h"

namespace bench::import {

// On an embedded file (a path) or a server database (a postgresql:// URI).
ImportFigures layerImport(const QString& database, int lines);

}  // namespace bench::import
