#pragma once

#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "Backend.h"
#include "ServerDatabase.h"
#include "platform/db/Database.h"

// A database of its own per test, holding a small table of vehicles and a sequence of their ids, and a
// database component named "Data_Base" that opens it through the backend's driver: an embedded database
// file, or a database on the test run's PostgreSQL server.
class ScratchDatabase {
public:
    using Backend = ::Backend;

    // An embedded file; extraSchema is more SQLite SQL to run on it.
    explicit ScratchDatabase(const char* extraSchema = "");
    explicit ScratchDatabase(Backend backend);
    ~ScratchDatabase();

    // The backend a driver name of the engine stands for ("SQLITE", "POSTGRESQL").
    static Backend backendOf(const QString& driverName);

    QString path() const { return m_dir.filePath(QStringLiteral("scratch.sqlite")); }
    db::ParameterList params(const QString& user = QStringLiteral("TESTER")) const;
    db::Database& database() { return *m_database; }

    // Runs the backend's own SQL on a connection of its own, outside the layer under test.
    void exec(const char* sql) const;
    int count(const char* table) const;

private:
    QTemporaryDir m_dir;
    std::optional<ServerDatabase> m_server;
    std::unique_ptr<db::Database> m_database;
};
