// nubra-create-demo-db <path>: creates the demo ERP database at path and its sample supply files beside it.

#include <QFileInfo>
#include <QTextStream>

#include "erp_database/DemoDatabaseSetup.h"
#include "platform/db/DatabaseError.h"

int main(int argc, char* argv[]) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Uso: nubra-create-demo-db <arquivo do banco>\n";
        return 2;
    }
    try {
        erp::setUpDemoDatabase(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(), out);
        return 0;
    } catch (const db::DatabaseError& error) {
        err << error.message() << "\n";
        return 1;
    }
}
