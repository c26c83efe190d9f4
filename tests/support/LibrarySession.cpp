#include "LibrarySession.h"

#include "erp_database/ErpDatabase.h"
#include "erp_database/Routines.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/Query.h"

LibrarySession::LibrarySession(Contents contents) {
    qputenv("NUBRA_INSTALLATION_SETTINGS", m_dir.filePath(QStringLiteral("installation.ini")).toLocal8Bit());
    db::setRolePassword(QLatin1String(kRolePassword));
    erp::installRoutines();
    if (contents == Contents::Demo)
        erp::createDemoDatabase(path(), QLatin1String(kRolePassword));
    else
        erp::createDatabase(path(), QLatin1String(kRolePassword));
    m_module.Database1.params().setValue(QStringLiteral("SERVER NAME"), path());
    m_module.Database1.params().setValue(QStringLiteral("USER NAME"), QStringLiteral("ANA"));
}

LibrarySession::~LibrarySession() {
    qunsetenv("NUBRA_INSTALLATION_SETTINGS");
}

db::ParameterList LibrarySession::params() const {
    return db::ParameterList({QStringLiteral("SERVER NAME=") + path(), QStringLiteral("USER NAME=OUTRO")});
}

void LibrarySession::exec(const QString& sql, const QList<db::BoundValue>& params) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(sql);
    for (const db::BoundValue& param : params)
        query.paramByName(param.name).setValue(param.value, param.type);
    query.execSql();
}

QVariant LibrarySession::scalar(const QString& sql) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(sql);
    query.open();
    return query.field(0).value();
}

db::BoundValue number(const QString& name, const QVariant& value) {
    return {name, value, db::ParamType::Number};
}

db::BoundValue text(const QString& name, const QVariant& value) {
    return {name, value, db::ParamType::Text};
}
