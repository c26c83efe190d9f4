#pragma once

namespace erp {

// Registers the ERP database's stored routines and session objects on every SQLite connection the driver
// opens from now on (idempotent). The host calls it once before connecting; tests likewise.
void installRoutines();

}  // namespace erp
