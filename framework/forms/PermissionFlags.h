#pragma once

namespace forms {

// What the ERP database lets the current user do on a screen. Each flag is set exactly when the database's
// function answers 1; anything else, a null included, means allowed.
struct PermissionFlags {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the three flags from the ERP package on "Data_Base"; a database error goes to the caller.
PermissionFlags LePermissoes();

}  // namespace forms
