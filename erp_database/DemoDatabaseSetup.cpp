/*
 * Sets up the demo ERP database either in a local file or on a PostgreSQL server, and chooses by
 * whether the path is a connection URI. For a file, it makes sure the installation has a role
 * password first, generating and storing one when none is set, and then builds the file. For a
 * server, it builds there and tells the administrator which role to grant. Each path ends by
 * printing where the database and its sample supply files are.
 */
#include "DemoDatabaseSetup.h"

#include <QDir>
#include <QFileInfo>

#include "ErpDatabase.h"
#include "ErpServerDatabase.h"
#include "RolePassword.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/postgres/PostgresDriver.h"

namespace erp {

namespace {

// On a server no role password exists: the administrator grants the role to the workstations' users.
void setUpServerDemoDatabase(const QString& uri, QTextStream& out) {
    // A URI has no folder beside it, so the sample files go under the current folder instead.
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("epta"));
    createServerDemoDatabase(uri, folder);
    // Written in lower case, the way PostgreSQL folds the unquoted name in the GRANT the message
    // suggests.
    const QString role = QString::fromLatin1(kLibraryRole).toLower();
    out << "Banco de demonstração criado no servidor. Conceda o papel " << role
        << " aos usuários das estações (GRANT " << role << " TO <usuário>).\n"
        << "Arquivos de abastecimento de exemplo em " << folder << "\n";
}

}  // namespace

bool demoDatabaseExists(const QString& path) {
    return db::postgres::isConnectionUri(path) ? holdsErpDatabase(path) : QFileInfo::exists(path);
}

void setUpDemoDatabase(const QString& path, QTextStream& out) {
    if (db::postgres::isConnectionUri(path)) return setUpServerDemoDatabase(path, out);
    // The existing file is refused before any password is generated. A refusal therefore leaves
    // the installation's settings untouched.
    refuseExistingFile(path);
    QString password = db::rolePassword();
    if (password.isEmpty()) {
        password = generateRolePassword();
        db::setRolePassword(password);
        out << "Nenhuma senha do papel " << kLibraryRole
            << " estava configurada: uma senha aleatória foi gerada e gravada em "
            << db::installationSettingsPath() << "\n";
    }
    createDemoDatabase(path, password);
    out << "Banco de demonstração criado em " << path << "\n"
        << "Arquivos de abastecimento de exemplo em " << sampleSupplyFolder(path) << "\n";
}

}  // namespace erp
