#include "Engine.h"

#include "DatabaseError.h"
#include "sqlite/SqliteDriver.h"

namespace db {

// The connection behind a handle; the handle is its address, known to the engine until closed.
class EngineConnection {
public:
    explicit EngineConnection(std::unique_ptr<DriverConnection> connection) : m_connection(std::move(connection)) {}
    DriverConnection& connection() const { return *m_connection; }

private:
    std::unique_ptr<DriverConnection> m_connection;
};

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

Engine::Engine() {
    // The embedded database stands in for the ERP's Oracle server.
    registerDriver(QStringLiteral("ORACLE"), std::make_unique<sqlite::SqliteDriver>());
    registerDriver(QStringLiteral("SQLITE"), std::make_unique<sqlite::SqliteDriver>());
}

void Engine::registerDriver(const QString& driverName, std::unique_ptr<Driver> driver) {
    m_drivers.insert(driverName.toUpper(), std::shared_ptr<Driver>(std::move(driver)));
}

Driver& Engine::driver(const QString& driverName) {
    const auto found = m_drivers.constFind(driverName.toUpper());
    if (found == m_drivers.constEnd())
        throw DatabaseError(QStringLiteral("Driver not found: %1").arg(driverName));
    return **found;
}

DatabaseHandle Engine::openHandle(const QString& driverName, const ParameterList& params) {
    auto* handle = new EngineConnection(driver(driverName).connect(params));
    m_handles.insert(handle);
    return handle;
}

void Engine::closeHandle(DatabaseHandle handle) {
    if (m_handles.remove(handle)) delete handle;
}

DriverConnection& Engine::connection(DatabaseHandle handle) const {
    if (!m_handles.contains(handle))
        throw DatabaseError(QStringLiteral("Database handle owned by a different session"));
    return handle->connection();
}

}  // namespace db
