/*
 * Builds the ERP database a library test runs on and points the library's data module at it as
 * ANA. The constructor sets the process environment and the role password, then creates either a
 * file in the session's temporary folder or a database on the PostgreSQL server. It then fills the
 * module's connection parameters. exec and scalar go through the module's own connection, found by
 * its data-base name.
 */
#include "LibrarySession.h"

#include "erp_database/ErpDatabase.h"
#include "erp_database/ErpServerDatabase.h"
#include "erp_database/Routines.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/Query.h"
#include "platform/db/postgres/PostgresDriver.h"

namespace {

// Server login names. The module itself is given the upper-case ANA, and params() the upper-case
// OUTRO.
const QString kUser = QStringLiteral("ana");
const QString kOtherUser = QStringLiteral("outro");

}  // namespace

LibrarySession::LibrarySession(Contents contents, const QString& serverUri) {
    // This is set before any database is created, and it names a settings file inside this
    // session's temporary folder. The destructor clears the variable again.
    qputenv("NUBRA_INSTALLATION_SETTINGS", m_dir.filePath(QStringLiteral("installation.ini")).toLocal8Bit());
    db::setRolePassword(QLatin1String(kRolePassword));
    erp::installRoutines();
    if (!serverUri.isEmpty()) {
        // The server branch switches the module to the PostgreSQL driver. The embedded branches
        // leave the driver name as the module has it.
        m_server.emplace(serverUri);
        db::postgres::registerDriver();
        m_module.Database1.setDriverName(QString::fromLatin1(db::postgres::kDriverName));
        if (contents == Contents::Demo)
            erp::createServerDemoDatabase(m_server->uri(), m_dir.filePath(QStringLiteral("epta")));
        else
            erp::createServerDatabase(m_server->uri());
    } else if (contents == Contents::Demo) {
        erp::createDemoDatabase(path(), QLatin1String(kRolePassword));
    } else {
        erp::createDatabase(path(), QLatin1String(kRolePassword));
    }
    // Both backends end here. path() gives the file, or the server URI as ana, so the module
    // connects as the session's own user.
    m_module.Database1.params().setValue(QStringLiteral("SERVER NAME"), path());
    m_module.Database1.params().setValue(QStringLiteral("USER NAME"), QStringLiteral("ANA"));
}

LibrarySession::~LibrarySession() {
    qunsetenv("NUBRA_INSTALLATION_SETTINGS");
}

QString LibrarySession::path() const {
    return m_server ? m_server->uriAs(kUser) : m_dir.filePath(QStringLiteral("erp.sqlite"));
}

db::ParameterList LibrarySession::params() const {
    // On SQLite the other workstation opens the same file. On the server it opens the same
    // database as outro.
    const QString database = m_server ? m_server->uriAs(kOtherUser) : path();
    return db::ParameterList({QStringLiteral("SERVER NAME=") + database, QStringLiteral("USER NAME=OUTRO")});
}

void LibrarySession::exec(const QString& sql, const QList<db::BoundValue>& params) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(sql);
    // Each value is bound to its named parameter, in the order given.
    for (const db::BoundValue& param : params)
        query.paramByName(param.name).setValue(param.value, param.type);
    query.execSql();
}

QVariant LibrarySession::scalar(const QString& sql) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(sql);
    query.open();
    // The first column of the first row.
    return query.field(0).value();
}

db::BoundValue number(const QString& name, const QVariant& value) {
    return {name, value, db::ParamType::Number};
}

db::BoundValue text(const QString& name, const QVariant& value) {
    return {name, value, db::ParamType::Text};
}
