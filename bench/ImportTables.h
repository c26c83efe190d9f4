// The tables the import benchmark's lines are stored in and looked up from, with the fleet and the staff, on
// an embedded file or on a server database.
#pragma once

#include <QString>

namespace bench {
class RawServer;
}

namespace bench::import {

void createSqliteTables(const QString& path);
void createServerTables(RawServer& server);

// Empties the stored lines, so a run starts as the one before it did.
void emptyServerLines(RawServer& server);
// How many stored lines found their vehicle and their driver.
int checkedServerLines(RawServer& server);

}  // namespace bench::import
