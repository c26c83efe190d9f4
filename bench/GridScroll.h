// Open and scroll on an embedded file: a query of 100 000 rows of 25 columns opened and its cursor moved
// through every row, reading the key as a loop over the data set does (a grid reads only the cells it shows),
// against stepping them raw and reading every column as SQLite holds it.
#pragma once

#include <QString>

namespace bench::grid {

constexpr int kGridRows = 100000;

struct ScrollFigures {
    double milliseconds = 0;
    double memoryGrowth = 0;
};

// The grid's table in the file: an id, then 24 columns of texts, numbers and dates in turn.
void createGrid(const QString& path);

ScrollFigures layerScroll(const QString& path);
ScrollFigures rawScroll(const QString& path);

}  // namespace bench::grid
