#pragma once

#include <QMap>
#include <QString>
#include <memory>
#include <unordered_map>

#include "DatabaseHandle.h"
#include "DbExport.h"
#include "Driver.h"

namespace db {

// The process-wide database engine: it owns the drivers and every connection a program opened through it.
// Host and plug-in link the same shared library, so they see the same engine and the same handles. It knows
// no driver of its own: each driver is a library that registers itself (db::sqlite::registerDriver,
// db::postgres::registerDriver), called by the programs that link it.
class NUBRA_DB_EXPORT Engine {
public:
    static Engine& instance();

    // Drivers are chosen by the "DriverName" of a database component, without regard to case.
    void registerDriver(const QString& driverName, std::unique_ptr<Driver> driver);
    Driver& driver(const QString& driverName);

    // Opens a connection owned by the caller until closeHandle.
    [[nodiscard]] DatabaseHandle openHandle(const QString& driverName, const ParameterList& params);
    void closeHandle(DatabaseHandle handle);

    // The connection behind a handle; throws "Database handle owned by a different session" for a handle
    // this engine did not hand out (or has closed).
    DriverConnection& connection(DatabaseHandle handle) const;

private:
    Engine() = default;
    QMap<QString, std::shared_ptr<Driver>> m_drivers;
    std::unordered_map<quintptr, std::unique_ptr<DriverConnection>> m_connections;
    quintptr m_lastHandle = 0;
};

}  // namespace db
