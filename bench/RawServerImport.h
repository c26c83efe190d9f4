// The import's per-line work on raw libpq, as a straightforward client writes it: the four statements of a
// line prepared once and run one round trip at a time, each waited for, no savepoints, a commit every 100
// lines.
#pragma once

#include "ImportWorkload.h"

namespace bench::import {

ImportFigures rawServerImport(const QString& uri, int lines);

}  // namespace bench::import
