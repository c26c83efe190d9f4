#pragma once

#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <vector>

#include "DbExport.h"

namespace db {

class Database;

// Runs a long series of independent units of work (the lines of an import) so that each unit is final on
// its own while the disk is flushed only every few hundred milliseconds, not once per unit. Each unit runs
// inside a savepoint of its own: a unit that throws is undone alone and the units before it stay. The
// transaction around the units is committed once the interval has passed since it began, and at finish().
// A process killed in the middle loses at most the units since the last commit, never part of a unit.
//
//     db::GroupCommit group(database, db::GroupCommit::kDefaultInterval, [&] { checkStillPending(); });
//     for (int line = 0; line < lines.size(); ++line) {
//         try {
//             group.run([&lines, line] { storeLine(lines[line]); });
//         } catch (const db::DatabaseError& error) {
//             report(group.storedUnits(), error);  // the units stored before the one that failed
//             break;
//         }
//     }
//     group.finish();
//
// Every transaction the group begins first runs the caller's check, inside it: the units are written only
// while the check holds, and no other connection's commit fits between the check and the units' writes.
//
// A group can be lost whole: a statement that ends the transaction itself (a full disk, a trigger raising
// with ROLLBACK) or a commit that fails takes every unit since the last commit with it. With
// LostGroup::RunUnitsAlone the group then runs those units again, each in a transaction of its own, so every
// unit before the one that cannot be stored is kept; the units must then be able to run twice (capture
// values, not references to a loop's locals). With LostGroup::Fail the loss is reported as it is.
// storedUnits() always says how many of the units, counted from the first, are final. Such a group also lets
// the connection defer its units' writes (DriverConnection::setWritesDeferred): on a server the units' record
// changes then go without waiting for their answers, and a write that fails loses the group and is found
// again when its unit runs alone. A caller that stops at its first failing unit anyway may let a
// LostGroup::Fail group defer its writes too (UnitFailure::MayLoseGroup): a unit's failing write then loses
// the group as a failing commit does.
//
// Joining a transaction the caller already began, the group still gives each unit its savepoint but leaves
// committing (and the check) to the caller, and a lost transaction is the caller's to report.
// The database must outlive the group.
class NUBRA_DB_EXPORT GroupCommit {
public:
    static constexpr std::chrono::milliseconds kDefaultInterval{250};
    enum class LostGroup { Fail, RunUnitsAlone };
    enum class UnitFailure { UndoneAlone, MayLoseGroup };

    explicit GroupCommit(Database& database, std::chrono::milliseconds interval = kDefaultInterval,
                         std::function<void()> beginCheck = {}, LostGroup lostGroup = LostGroup::Fail,
                         UnitFailure unitFailure = UnitFailure::UndoneAlone);
    // Commits the units that finished, so an error leaving the caller's loop never undoes them; a failure
    // of that last commit cannot be reported from here: call finish() to hear of it.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Runs one unit; what it throws goes on to the caller after the unit's own work is undone.
    void run(std::function<void()> unit);
    // Commits the units run so far. The group may go on with more units afterwards.
    void finish();
    // How many units, from the first, are final (committed, or part of the caller's transaction).
    int storedUnits() const { return m_stored; }

private:
    void beginGroup();
    void runInSavepoint(const std::function<void()>& unit);
    void commitGroup();
    // The group's transaction is gone with its units: runs them again one transaction each, or reports.
    void recoverLostGroup();
    void runAlone(const std::function<void()>& unit);

    Database& m_database;
    std::chrono::milliseconds m_interval;
    std::function<void()> m_beginCheck;
    LostGroup m_lostGroup;
    bool m_joined;               // the caller's transaction: never committed here
    bool m_writesDeferred;       // the units' writes may be answered with a later statement or the commit
    QElapsedTimer m_sinceBegin;  // since the group's open transaction began
    int m_stored = 0;
    std::vector<std::function<void()>> m_uncommitted;  // the units of the open transaction, to run again
};

}  // namespace db
