// The import's lines through the data-access layer as a screen uses it: queries with parameters, a cached
// query holding every line, whose insert and then message go through its update-statement set; one
// group-commit unit per line (a savepoint each, a commit every 250 ms).
#pragma once

#include "ImportWorkload.h"

namespace bench::import {

// Where a line's plate and employee come from: a query each per line, or the registers read once before the
// first line, as the integration's screens do (and then, as the screen's import, a group that runs its lost
// units again, so the connection may defer the writes).
enum class Lookups { PerLine, OncePerImport };

// On an embedded file (a path) or a server database (a postgresql:// URI).
ImportFigures layerImport(const QString& database, int lines, Lookups lookups = Lookups::PerLine);

}  // namespace bench::import
