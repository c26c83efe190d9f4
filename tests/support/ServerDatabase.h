#pragma once

#include <QString>

// A database of its own on the test run's private PostgreSQL server (started by CTest before the tests that
// need it; tools/test-postgres.sh), a copy of the server's template with orafce, set as the ERP's database
// is, and dropped when the test ends. A test that cannot reach the server fails: it is never skipped.
class ServerDatabase {
public:
    // On the run's server, or on the server of `serverFolder` (started by tools/test-postgres.sh there).
    explicit ServerDatabase(const QString& serverFolder = QStringLiteral(NUBRA_TEST_SERVER_DIR));
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    // The libpq connection URI of the database, as the layer's "SERVER NAME" takes it.
    QString uri() const { return uriOf(m_name); }
    QString name() const { return m_name; }
    // The same database as a workstation user of the run's server (ana, outro: granted the application
    // role, as an administrator grants it).
    QString uriAs(const QString& user) const { return uriOf(m_name, user); }
    // Runs server SQL on a connection of its own, outside the layer under test.
    void exec(const char* sql) const;
    int count(const char* table) const;

private:
    QString uriOf(const QString& database, const QString& user = QStringLiteral("postgres")) const;
    QString m_serverFolder;
    QString m_name;
};
