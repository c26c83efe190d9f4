#include "GroupCommit.h"

#include "Database.h"
#include "Driver.h"
#include "FaultPoint.h"
#include "UnitOfWork.h"

namespace db {

namespace {

const QString kUnitSavepoint = QStringLiteral("group_commit_unit");

// While a unit runs, the connection may leave its writes' answers for later (on a server, for the next
// statement or the commit): a failing one loses the transaction, which a group that runs its lost units
// again can afford, and when the unit runs alone its failure is its own.
class DeferredWrites {
public:
    DeferredWrites(DriverConnection& connection, bool deferred) : m_connection(connection) {
        m_connection.setWritesDeferred(deferred);
    }
    ~DeferredWrites() { m_connection.setWritesDeferred(false); }
    DeferredWrites(const DeferredWrites&) = delete;
    DeferredWrites& operator=(const DeferredWrites&) = delete;

private:
    DriverConnection& m_connection;
};

}  // namespace

GroupCommit::GroupCommit(Database& database, std::chrono::milliseconds interval,
                         std::function<void()> beginCheck, LostGroup lostGroup, UnitFailure unitFailure)
    : m_database(database),
      m_interval(interval),
      m_beginCheck(std::move(beginCheck)),
      m_lostGroup(lostGroup),
      m_joined(database.inTransaction()),
      m_writesDeferred(!m_joined &&
                       (lostGroup == LostGroup::RunUnitsAlone || unitFailure == UnitFailure::MayLoseGroup)) {}

GroupCommit::~GroupCommit() {
    // Units are not run again from here: what they refer to may be gone with the caller's scope.
    m_lostGroup = LostGroup::Fail;
    try {
        commitGroup();
    } catch (...) {
        try {
            m_database.rollback();
        } catch (...) {  // nothing more can be done from a destructor
        }
    }
}

void GroupCommit::run(std::function<void()> unit) {
    if (m_joined) {
        runInSavepoint(unit);
        ++m_stored;
        return;
    }
    DriverConnection& connection = m_database.connection();
    if (!connection.inTransaction()) beginGroup();
    try {
        runInSavepoint(unit);
    } catch (...) {
        if (connection.inTransaction()) throw;  // the unit alone was undone: the group goes on
        if (m_uncommitted.empty() || m_lostGroup == LostGroup::Fail) {
            m_uncommitted.clear();
            throw;
        }
        // The unit may have failed only for the size of the group's transaction (a disk nearly full).
        recoverLostGroup();
        runAlone(unit);
        return;
    }
    m_uncommitted.push_back(std::move(unit));
    if (!connection.inTransaction()) {
        // The unit ended the transaction itself (an anonymous block's COMMIT): its work is final already.
        m_stored += int(m_uncommitted.size());
        m_uncommitted.clear();
    } else if (m_sinceBegin.elapsed() >= m_interval.count()) {
        commitGroup();
    }
}

void GroupCommit::finish() {
    commitGroup();
}

void GroupCommit::beginGroup() {
    DriverConnection& connection = m_database.connection();
    connection.beginTransaction();
    m_sinceBegin.start();
    if (!m_beginCheck) return;
    try {
        m_beginCheck();
    } catch (...) {
        connection.rollback();
        throw;
    }
}

// A savepoint inside the group's transaction (or the caller's): a unit that throws is undone alone.
void GroupCommit::runInSavepoint(const std::function<void()>& unit) {
    DriverConnection& connection = m_database.connection();
    UnitOfWork guard(connection, kUnitSavepoint);
    const DeferredWrites deferred(connection, m_writesDeferred);
    unit();
    guard.commit();
}

void GroupCommit::commitGroup() {
    if (m_joined || !m_database.inTransaction()) return;
    try {
        m_database.commit();
    } catch (...) {
        if (m_database.inTransaction()) m_database.rollback();
        if (m_lostGroup == LostGroup::Fail) {
            m_uncommitted.clear();
            throw;
        }
        recoverLostGroup();
        return;
    }
    m_stored += int(m_uncommitted.size());
    m_uncommitted.clear();
    faultPoint("group-committed");
}

void GroupCommit::recoverLostGroup() {
    const std::vector<std::function<void()>> lost = std::exchange(m_uncommitted, {});
    for (const std::function<void()>& unit : lost) runAlone(unit);
}

void GroupCommit::runAlone(const std::function<void()>& unit) {
    DriverConnection& connection = m_database.connection();
    UnitOfWork alone(connection, kUnitSavepoint);  // no transaction is open: it begins one
    if (m_beginCheck) m_beginCheck();
    const DeferredWrites deferred(connection, true);
    unit();
    alone.commit();
    ++m_stored;
}

}  // namespace db
