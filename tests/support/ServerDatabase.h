#pragma once

#include <QString>

// A database of its own on a PostgreSQL server (by default the test run's private server, started by CTest
// before the tests that need it; tools/test-postgres.sh), a copy of the server's template with orafce, set as
// the ERP's database is, and dropped when it goes. A test that cannot reach the server fails: it is never
// skipped.
class ServerDatabase {
public:
    ServerDatabase() : ServerDatabase(serverUri()) {}
    // On the server the URI names (its superuser, any of its databases), as the benchmarks are given it.
    explicit ServerDatabase(const QString& serverUri);
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    // The superuser's URI of the server whose socket is in `folder` (tools/test-postgres.sh start folder); by
    // default the test run's.
    static QString serverUri(const QString& folder = QStringLiteral(NUBRA_TEST_SERVER_DIR));

    // The libpq connection URI of the database, as the layer's "SERVER NAME" takes it.
    QString uri() const { return uriAs(QStringLiteral("postgres")); }
    QString name() const { return m_name; }
    // The same database as a workstation user of the run's server (ana, outro: granted the application
    // role, as an administrator grants it).
    QString uriAs(const QString& user) const;
    // Runs server SQL on a connection of its own, outside the layer under test.
    void exec(const char* sql) const;
    int count(const char* table) const;

private:
    QString m_serverUri;
    QString m_name;
};
