/*
 * Keeps a process-wide registry of database components, found by name without regard to case, and
 * manages each one's engine handle. The handle is either the component's own, opened on demand
 * through the engine and closed by it, or a host's, adopted by attach and only ever let go.
 * Queries register through addDataSet so close can close them before the handle goes. Statement
 * and transaction calls go through connection(), which opens first.
 */
#include "Database.h"

#include "DatabaseError.h"
#include "Driver.h"
#include "Engine.h"
#include "Query.h"

namespace db {

namespace {
QList<Database*>& registry() {
    // A function-local static, so the list exists before the first component's constructor appends
    // to it.
    static QList<Database*> databases;
    return databases;
}
}  // namespace

Database::Database(QObject* parent) : QObject(parent) {
    registry().append(this);
}

Database::~Database() {
    close();
    for (Query* query : std::as_const(m_dataSets)) query->forgetDatabase();
    registry().removeOne(this);
}

Database* Database::find(const QString& databaseName) {
    // When two components share a name without regard to case, the first one created wins.
    for (Database* database : std::as_const(registry()))
        if (database->m_databaseName.compare(databaseName, Qt::CaseInsensitive) == 0) return database;
    return nullptr;
}

Database& Database::named(const QString& databaseName) {
    if (Database* database = find(databaseName)) return *database;
    throw DatabaseError(QStringLiteral("Unknown database: %1").arg(databaseName));
}

void Database::attach(DatabaseHandle handle) {
    // The check runs before close, so a foreign handle throws while the current connection is
    // still intact.
    Engine::instance().connection(handle);  // refuses a handle the engine did not hand out
    close();
    m_handle = handle;
    m_ownsHandle = false;
}

void Database::detach() {
    if (isAttached()) close();
}

void Database::open() {
    if (isConnected()) return;
    m_handle = Engine::instance().openHandle(m_driverName, m_params);
    m_ownsHandle = true;
    // Only a connection opened here runs the handler; attach never does.
    if (!m_afterConnect) return;
    try {
        m_afterConnect(*this);
    } catch (...) {
        // No statement may ever run on a connection that did not finish its set-up.
        releaseHandle();
        // The same exception goes on, after the half-set-up connection is gone.
        throw;
    }
}

void Database::close() {
    closeDataSets();
    releaseHandle();
}

void Database::releaseHandle() {
    // An attached handle has m_ownsHandle false, so it is only forgotten here, never closed.
    if (isConnected() && m_ownsHandle) Engine::instance().closeHandle(m_handle);
    m_handle = DatabaseHandle::None;
    m_ownsHandle = false;
}

DriverConnection& Database::connection() {
    open();
    return Engine::instance().connection(m_handle);
}

ResultSet Database::execute(const QString& sql, const QList<BoundValue>& params) {
    return connection().execute(sql, params);
}

QList<ResultSet> Database::executeRepeatedly(const QString& sql, int times) {
    return connection().executeRepeatedly(sql, {}, times);
}

bool Database::inTransaction() {
    // Checks isConnected first, so asking never opens a connection; rollback below does the same.
    return isConnected() && connection().inTransaction();
}

void Database::startTransaction() {
    connection().beginTransaction();
}

void Database::commit() {
    connection().commit();
}

void Database::rollback() {
    if (isConnected()) connection().rollback();
}

void Database::closeDataSets() {
    // The loop runs over a copy, so it stays valid even if closing a query changes m_dataSets.
    const QList<Query*> open = m_dataSets;
    for (Query* query : open) query->close();
}

void Database::addDataSet(Query* query) {
    // A query registered twice is still listed once.
    if (!m_dataSets.contains(query)) m_dataSets.append(query);
}

void Database::removeDataSet(Query* query) {
    m_dataSets.removeOne(query);
}

}  // namespace db
