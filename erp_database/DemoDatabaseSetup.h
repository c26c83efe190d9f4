#pragma once

#include <QString>
#include <QTextStream>

namespace erp {

// Creates the demo ERP database at `path` with the installation's role password (a random one, stored in
// the installation's settings, when none is set) and tells `out` where it and its sample supply files are.
// The password itself is never printed. Refuses an existing file; throws db::DatabaseError.
// A PostgreSQL connection URI (postgresql://...) in place of the path creates the demo on that server's
// database, with the sample supply files in the folder "epta" of the current folder; no role password is
// involved there, and a database that already holds the ERP's schemas is refused unchanged.
void setUpDemoDatabase(const QString& path, QTextStream& out);

// Whether the file exists, or the server's database holds the ERP's schemas already.
bool demoDatabaseExists(const QString& path);

}  // namespace erp
