#pragma once

#include <QTemporaryDir>
#include <QVariant>
#include <optional>

#include "Backend.h"
#include "ServerDatabase.h"

#include "boundary/U_Datamodule_Library.h"
#include "platform/db/Driver.h"

// A fresh ERP database (schema only, or with the demo registers and sample supply files) and the library's
// data module pointed at it as the workstation user ANA, as after a host handed over its parameters: an
// embedded file with an installation whose setting holds its role password, or a database on the test
// run's server, where the user is granted the application role.
class LibrarySession {
public:
    static constexpr const char* kRolePassword = "9SENHA0DO0PAPEL0NUBRA0USER0X1";  // begins with a digit
    enum class Contents { Schema, Demo };

    explicit LibrarySession(Contents contents = Contents::Schema, Backend backend = Backend::Sqlite)
        : LibrarySession(contents, backend == Backend::Postgres ? ServerDatabase::serverUri() : QString()) {}
    // On the PostgreSQL server the URI names (its superuser), or an embedded file when the URI is empty.
    LibrarySession(Contents contents, const QString& serverUri);
    ~LibrarySession();

    // The file, or the server database's connection URI as ANA.
    QString path() const;
    TDataModule_Library& module() { return m_module; }
    db::Database& database() { return m_module.Database1; }

    // Connection parameters of another workstation (user OUTRO) on the same database.
    db::ParameterList params() const;

    // Runs a statement on the library's connection (opening it if needed); values bound by name in order.
    void exec(const QString& sql, const QList<db::BoundValue>& params = {});
    QVariant scalar(const QString& sql);

private:
    QTemporaryDir m_dir;
    std::optional<ServerDatabase> m_server;
    TDataModule_Library m_module;
};

db::BoundValue number(const QString& name, const QVariant& value);
db::BoundValue text(const QString& name, const QVariant& value);
