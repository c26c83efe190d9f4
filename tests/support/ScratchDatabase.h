#pragma once

#include <QTemporaryDir>
#include <memory>

#include "platform/db/Database.h"

// A database file of its own per test, holding a small table of vehicles, and a database component
// named "Data_Base" that opens it.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const char* extraSchema = "");
    ~ScratchDatabase();

    QString path() const { return m_dir.filePath(QStringLiteral("scratch.sqlite")); }
    db::ParameterList params(const QString& user = QStringLiteral("TESTER")) const;
    db::Database& database() { return *m_database; }

    // Runs SQLite SQL on a connection of its own, outside the layer under test.
    void exec(const char* sql) const;
    int count(const char* table) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_database;
};
