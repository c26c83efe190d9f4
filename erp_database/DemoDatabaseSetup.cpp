#include "DemoDatabaseSetup.h"

#include "ErpDatabase.h"
#include "RolePassword.h"
#include "platform/db/InstallationSettings.h"

namespace erp {

void setUpDemoDatabase(const QString& path, QTextStream& out) {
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
