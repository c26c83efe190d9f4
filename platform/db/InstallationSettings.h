#pragma once

#include <QString>

#include "DbExport.h"

namespace db {

// The settings of this installation, kept outside the program and the repository: an INI file at the path
// of the environment variable NUBRA_INSTALLATION_SETTINGS, else $XDG_CONFIG_HOME (or ~/.config) followed by
// /nubra/installation.ini.
NUBRA_DB_EXPORT QString installationSettingsPath();

// The password of the database role the library runs under (key Database/RolePassword); empty when unset.
NUBRA_DB_EXPORT QString rolePassword();

// Stores the role password; the file is readable by its owner only. Throws DatabaseError when it cannot.
NUBRA_DB_EXPORT void setRolePassword(const QString& password);

}  // namespace db
