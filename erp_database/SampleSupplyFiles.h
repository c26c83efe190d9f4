#pragma once

#include <QString>
#include <QStringList>

namespace erp {

// The sample EPTA supply files of the demo database: ASCII text, one 202-character fixed-width record per
// line, every line ended by CR LF. Together they meet every outcome of an import (valid lines, each failing
// validation, a record the import cannot read, a quantity that only processing refuses).
// Writes them into folder (created when missing), replacing earlier copies; returns their file names.
QStringList writeSampleSupplyFiles(const QString& folder);

}  // namespace erp
