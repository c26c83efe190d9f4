#pragma once

#include <QDateTime>
#include <QVariant>

#include "DbExport.h"

namespace db {

// The platform's date-time: days since 30 December 1899, the fraction being the time of day.
// DATE columns are stored this way so that date arithmetic and ordering work as in the ERP's database.
NUBRA_DB_EXPORT double toDayNumber(const QDateTime& dateTime);
NUBRA_DB_EXPORT QDateTime fromDayNumber(double days);

}  // namespace db
