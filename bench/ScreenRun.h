// A supply file imported and then validated through the real detail screen, headless (log, grid and bar
// included), then processed into requisitions and undone, on the database of a library session (an embedded
// file or a server database) with a fleet of 2,000 more plates.
#pragma once

#include <QString>

#include "BenchSupport.h"

class LibrarySession;

namespace bench::screen {

struct ScreenFigures {
    QString file;  // the supply file imported
    double fileMegabytes = 0;
    Throughput import;
    Throughput validation;
    double memoryGrowth = 0;  // of this process, over import and validation
    double processing = 0;    // seconds, the whole run: the routine, the log and the lines reopened
    double undo = 0;
};

// The demo's valid records over and over, each with its own customised identifier, in the folder the
// integration's parameters name; the screen imports it on the session's database.
ScreenFigures measureScreen(LibrarySession& session, int lines);

}  // namespace bench::screen
