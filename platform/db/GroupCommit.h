#pragma once

#include <QElapsedTimer>
#include <chrono>
#include <functional>

#include "DbExport.h"

namespace db {

class Database;

// Runs a long series of independent units of work (the lines of an import) so that each unit is final on
// its own while the disk is flushed only every few hundred milliseconds, not once per unit. Each unit runs
// inside a savepoint of its own: a unit that throws is undone alone and the units before it stay. The
// transaction around the units is committed once the interval has passed since it began, and at finish().
// A process killed in the middle loses at most the units since the last commit, never part of a unit.
//
//     db::GroupCommit group(database);
//     for (const Line& line : lines) {
//         try {
//             group.run([&] { storeLine(line); });
//         } catch (const db::DatabaseError& error) {
//             reportLine(line, error);  // this line left nothing behind; the others are kept
//         }
//     }
//     group.finish();
//
// Joining a transaction the caller already began, the group still gives each unit its savepoint but leaves
// committing to the caller. A unit whose statement ends the whole transaction itself (a trigger raising with
// ROLLBACK, a full disk) takes the units since the last commit with it: SQLite leaves nothing to keep.
// The database must outlive the group.
class NUBRA_DB_EXPORT GroupCommit {
public:
    static constexpr std::chrono::milliseconds kDefaultInterval{250};

    explicit GroupCommit(Database& database, std::chrono::milliseconds interval = kDefaultInterval);
    // Commits the units that finished, so an error leaving the caller's loop never undoes them; a failure
    // of that last commit cannot be reported from here: call finish() to hear of it.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Runs one unit; what it throws goes on to the caller after the unit's own work is undone.
    void run(const std::function<void()>& unit);
    // Commits the units run so far. The group may go on with more units afterwards.
    void finish();

private:
    void commitGroup();

    Database& m_database;
    std::chrono::milliseconds m_interval;
    bool m_joined;               // the caller's transaction: never committed here
    QElapsedTimer m_sinceBegin;  // since the group's open transaction began
};

}  // namespace db
