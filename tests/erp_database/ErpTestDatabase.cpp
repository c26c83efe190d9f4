/*
 * Sets up a demo ERP database for one backend and gives the tests thin helpers around the driver.
 * On SQLite the demo file is built once per process inside a static temporary folder, and each
 * object copies it into its own temporary folder. On PostgreSQL a database is created on the
 * server and the URI stands in as the path. connect hands that path and the user to the backend's
 * driver as SERVER NAME and USER NAME parameters. query and scalar go straight to execute, and
 * errorOf turns a DatabaseError into its message.
 */
#include "ErpTestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

#include "erp_database/ErpDatabase.h"
#include "erp_database/ErpServerDatabase.h"
#include "erp_database/Routines.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresDriver.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace {

// The demo database is built once per test program; every test works on a copy.
QString demoTemplate() {
    // Both statics live for the whole process. The lambda runs only on the first call, so the demo
    // file is created once and every later call reuses its path.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("demo.sqlite"));
        erp::createDemoDatabase(file, QLatin1String(ErpTestDatabase::kRolePassword));
        return file;
    }();
    return path;
}

}  // namespace

ErpTestDatabase::ErpTestDatabase(Backend backend) {
    if (backend == Backend::Postgres) {
        m_server.emplace();
        // On the server no routines are installed and no file is copied; the database is made from
        // the server's URI alone.
        erp::createServerDemoDatabase(m_server->uri(), m_dir.filePath(QStringLiteral("epta")));
        return;
    }
    erp::installRoutines();
    // Each object has its own fresh m_dir, so the destination does not exist yet and QFile::copy
    // can succeed. ADD_FAILURE marks the test failed without leaving the constructor.
    if (!QFile::copy(demoTemplate(), path())) ADD_FAILURE() << "cannot copy the demo database";
}

QString ErpTestDatabase::path() const {
    // When a server is present its URI is returned, otherwise the SQLite file inside m_dir.
    return m_server ? m_server->uri() : m_dir.filePath(QStringLiteral("erp.sqlite"));
}

std::unique_ptr<db::DriverConnection> ErpTestDatabase::connect(const QString& user) const {
    const db::ParameterList params(
        {QStringLiteral("SERVER NAME=") + path(), QStringLiteral("USER NAME=") + user});
    if (m_server) return db::postgres::PostgresDriver().connect(params);
    return db::sqlite::SqliteDriver().connect(params);
}

db::ResultSet query(db::DriverConnection& connection, const QString& sql,
                    const QList<db::BoundValue>& params) {
    return connection.execute(sql, params);
}

QVariant scalar(db::DriverConnection& connection, const QString& sql, const QList<db::BoundValue>& params) {
    const db::ResultSet result = connection.execute(sql, params);
    // A result with no rows gives a null QVariant rather than an error.
    return result.rows.isEmpty() ? QVariant() : result.rows.first().first();
}

db::BoundValue number(const QString& name, const QVariant& value) {
    return {name, value, db::ParamType::Number};
}

db::BoundValue text(const QString& name, const QVariant& value) {
    return {name, value, db::ParamType::Text};
}

// Only DatabaseError is turned into a message; any other exception goes on to the test.
QString errorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const db::DatabaseError& error) {
        return error.message();
    }
    return {};
}

void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}

void PrintTo(const QVariant& value, std::ostream* out) {
    // A null value prints as null, so gtest output can tell it apart from an empty string, which
    // prints with its type name.
    if (value.isNull())
        *out << "null";
    else
        *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}
