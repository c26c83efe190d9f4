// nubra-create-demo-db <path>: creates the demo ERP database at path and its sample supply files beside it.
// The role password comes from the installation settings; when none is set, a random one is generated and
// stored there. The password itself is never printed.

#include <QFileInfo>
#include <QTextStream>

#include "erp_database/ErpDatabase.h"
#include "erp_database/RolePassword.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/InstallationSettings.h"

int main(int argc, char* argv[]) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Uso: nubra-create-demo-db <arquivo do banco>\n";
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    try {
        erp::refuseExistingFile(path);
        QString password = db::rolePassword();
        if (password.isEmpty()) {
            password = erp::generateRolePassword();
            db::setRolePassword(password);
            out << "Nenhuma senha do papel " << erp::kLibraryRole
                << " estava configurada: uma senha aleatória foi gerada e gravada em "
                << db::installationSettingsPath() << "\n";
        }
        erp::createDemoDatabase(path, password);
        out << "Banco de demonstração criado em " << path << "\n"
            << "Arquivos de abastecimento de exemplo em " << erp::sampleSupplyFolder(path) << "\n";
        return 0;
    } catch (const db::DatabaseError& error) {
        err << error.message() << "\n";
        return 1;
    }
}
