#pragma once

#include <QString>
#include <QTextStream>

namespace erp {

// Creates the demo ERP database at `path` with the installation's role password (a random one, stored in
// the installation's settings, when none is set) and tells `out` where it and its sample supply files are.
// The password itself is never printed. Refuses an existing file; throws db::DatabaseError.
void setUpDemoDatabase(const QString& path, QTextStream& out);

}  // namespace erp
