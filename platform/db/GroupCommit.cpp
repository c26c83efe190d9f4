#include "GroupCommit.h"

#include "Database.h"
#include "Driver.h"
#include "UnitOfWork.h"

namespace db {

namespace {
const QString kUnitSavepoint = QStringLiteral("group_commit_unit");
}  // namespace

GroupCommit::GroupCommit(Database& database, std::chrono::milliseconds interval)
    : m_database(database), m_interval(interval), m_joined(database.inTransaction()) {}

GroupCommit::~GroupCommit() {
    try {
        commitGroup();
    } catch (...) {
        try {
            m_database.rollback();
        } catch (...) {  // nothing more can be done from a destructor
        }
    }
}

void GroupCommit::run(const std::function<void()>& unit) {
    DriverConnection& connection = m_database.connection();
    if (!m_joined && !connection.inTransaction()) {
        connection.beginTransaction();
        m_sinceBegin.start();
    }
    // A savepoint inside the group's transaction (or the caller's): a unit that throws is undone alone.
    UnitOfWork guard(connection, kUnitSavepoint);
    unit();
    guard.commit();
    // A unit may end the transaction itself (an anonymous block's COMMIT): its work is final already.
    if (connection.inTransaction() && m_sinceBegin.elapsed() >= m_interval.count()) commitGroup();
}

void GroupCommit::finish() {
    commitGroup();
}

void GroupCommit::commitGroup() {
    if (!m_joined && m_database.inTransaction()) m_database.commit();
}

}  // namespace db
