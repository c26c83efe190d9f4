#pragma once

#include <QString>

namespace erp {

// Creating the ERP database on a PostgreSQL server with orafce, in the database a libpq connection URI
// names (postgresql://user@host/database). All of it happens in one transaction: a failure leaves the
// database as it was. A database that already holds one of the ERP's schemas is refused and left untouched.
// Failures throw db::DatabaseError with a message for the user.

// Whether the database holds any of the ERP's schemas already.
bool holdsErpDatabase(const QString& uri);

// The schemas, tables, views, sequences, packages, the database's settings and the role NUBRA_USER.
void createServerDatabase(const QString& uri);

// The same plus the demo registers and logos of the embedded demo database, and the sample supply files in
// sampleFolder, which the integration's parameters point to.
void createServerDemoDatabase(const QString& uri, const QString& sampleFolder);

}  // namespace erp
