// nubra-create-demo-db <path | postgresql://...>: creates the demo ERP database at path and its sample supply
// files beside it, or on the PostgreSQL database of the URI with the sample files in ./epta.

#include <QFileInfo>
#include <QTextStream>

#include "erp_database/DemoDatabaseSetup.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresDriver.h"

int main(int argc, char* argv[]) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Uso: nubra-create-demo-db <arquivo do banco | postgresql://...>\n";
        return 2;
    }
    try {
        const QString target = QString::fromLocal8Bit(argv[1]);
        const bool onServer = db::postgres::isConnectionUri(target);
        erp::setUpDemoDatabase(onServer ? target : QFileInfo(target).absoluteFilePath(), out);
        return 0;
    } catch (const db::DatabaseError& error) {
        err << error.message() << "\n";
        return 1;
    }
}
