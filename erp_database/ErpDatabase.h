#pragma once

#include <QString>

namespace erp {

// Creating the ERP database file. Both make it in the write-ahead log journal mode (kept in the file, as the
// driver's connections use it), refuse an existing file and leave nothing behind when they fail; failures
// throw db::DatabaseError with a message for the user.

// Every table, view and sequence the library uses, with the role NUBRA_USER identified by rolePassword.
void createDatabase(const QString& path, const QString& rolePassword);

// The same plus the demo registers, the companies' logos, and the sample supply files in the folder
// "epta" beside the database file, which the integration's parameters point to.
void createDemoDatabase(const QString& path, const QString& rolePassword);

// Throws the creation functions' refusal when path already exists.
void refuseExistingFile(const QString& path);

// The folder of the demo's sample supply files for a database at path.
QString sampleSupplyFolder(const QString& path);

}  // namespace erp
