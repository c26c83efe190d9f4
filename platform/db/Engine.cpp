/*
 * Holds the process's single Engine, with a driver table keyed by upper-cased name and a table of
 * open connections keyed by increasing handle numbers. openHandle asks the driver to connect and
 * stores the connection under the next number. connection looks a handle up, and closeHandle
 * erases it, which destroys the connection.
 */
#include "Engine.h"

#include "DatabaseError.h"

namespace db {

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

void Engine::registerDriver(const QString& driverName, std::unique_ptr<Driver> driver) {
    // A second registration under the same name, in any case, replaces the first.
    m_drivers.insert(driverName.toUpper(), std::shared_ptr<Driver>(std::move(driver)));
}

Driver& Engine::driver(const QString& driverName) {
    const auto found = m_drivers.constFind(driverName.toUpper());
    if (found == m_drivers.constEnd())
        throw DatabaseError(QStringLiteral("Driver not found: %1").arg(driverName), ErrorKind::Connection);
    return **found;
}

DatabaseHandle Engine::openHandle(const QString& driverName, const ParameterList& params) {
    // Connecting comes before a number is taken, so a failing connect uses up no handle.
    std::unique_ptr<DriverConnection> connection = driver(driverName).connect(params);
    // Pre-increment makes the first handle 1, so None (0) is never handed out.
    const quintptr handle = ++m_lastHandle;
    m_connections.emplace(handle, std::move(connection));
    return static_cast<DatabaseHandle>(handle);
}

void Engine::closeHandle(DatabaseHandle handle) {
    // Erasing a handle that is unknown or already closed does nothing.
    m_connections.erase(static_cast<quintptr>(handle));
}

DriverConnection& Engine::connection(DatabaseHandle handle) const {
    const auto found = m_connections.find(static_cast<quintptr>(handle));
    if (found == m_connections.end())
        throw DatabaseError(QStringLiteral("Database handle owned by a different session"),
                            ErrorKind::Connection);
    return *found->second;
}

}  // namespace db
