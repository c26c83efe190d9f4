#pragma once

#include "DbExport.h"

namespace db {

// Test hooks for the moments a run can be cut short, named after what has just happened
// ("group-committed", "processing-written"), so a drill says "right after the second group of lines was
// committed" without any timing:
// - NUBRA_FAULT_POINT=NAME (or NAME:N) stops the process dead, as a kill or a power cut would, the first (or
//   N-th) time it passes the point;
// - NUBRA_PAUSE_POINT=NAME (or NAME:N) stops it there (SIGSTOP) until it is continued (SIGCONT), so a drill
//   can let another workstation act at exactly that moment.
// Without the variables a point costs two comparisons.
NUBRA_DB_EXPORT void faultPoint(const char* name);

}  // namespace db
