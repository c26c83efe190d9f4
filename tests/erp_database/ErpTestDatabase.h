#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "Backend.h"
#include "ServerDatabase.h"
#include "platform/db/Driver.h"

// A fresh demo ERP database per test, opened through the backend's driver exactly as the host and the
// library open it: a copy of the embedded demo file (with the ERP's routines installed), or a database of
// the test run's PostgreSQL server made by the demo's server creation.
class ErpTestDatabase {
public:
    using Backend = ::Backend;
    static constexpr const char* kRolePassword = "SENHA0DE0TESTE0DO0PAPEL0NUBRA";

    explicit ErpTestDatabase(Backend backend = Backend::Sqlite);
    // The file, or the server database's connection URI.
    QString path() const;
    // On the server the connection's database user is the URI's, whatever user is given.
    std::unique_ptr<db::DriverConnection> connect(const QString& user = QStringLiteral("NUBRA")) const;
    // The server database, for SQL outside the layer under test; on the Postgres backend only.
    const ServerDatabase& server() const { return *m_server; }

private:
    QTemporaryDir m_dir;
    std::optional<ServerDatabase> m_server;
};

// Statements as the library sends them.
db::ResultSet query(db::DriverConnection& connection, const QString& sql,
                    const QList<db::BoundValue>& params = {});
QVariant scalar(db::DriverConnection& connection, const QString& sql,
                const QList<db::BoundValue>& params = {});
db::BoundValue number(const QString& name, const QVariant& value);
db::BoundValue text(const QString& name, const QVariant& value);

// The database error a piece of work raises; empty when it raises none.
QString errorOf(const std::function<void()>& work);

// Readable failure output for Qt's values.
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
