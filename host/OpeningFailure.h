#pragma once

#include <QString>

namespace db {
class DatabaseError;
}

// What the host says, in the workstation's language (1 Portuguese, 2 Spanish, 3 English), when it cannot
// open the ERP database `shownDatabase` (a file's path, or a server's URI without its password). A server
// that refused the user (no such role, a wrong password, no right to the database or to the ERP's schemas) is
// told apart from a database that could not be opened; the database's own words follow, which never hold the
// password.
QString openingFailureText(const db::DatabaseError& error, const QString& shownDatabase, int language);
