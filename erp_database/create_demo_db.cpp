// nubra-create-demo-db [--if-missing] <path | postgresql://...>: creates the demo ERP database at path and
// its sample supply files beside it, or on the PostgreSQL database of the URI with the sample files in
// ./epta. With --if-missing a database that is already there is left as it is, and that is no failure.

#include <QFileInfo>
#include <QTextStream>
#include <cstring>

#include "erp_database/DemoDatabaseSetup.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresDriver.h"

int main(int argc, char* argv[]) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool ifMissing = argc == 3 && std::strcmp(argv[1], "--if-missing") == 0;
    if (argc != 2 && !ifMissing) {
        err << "Uso: nubra-create-demo-db [--if-missing] <arquivo do banco | postgresql://...>\n";
        return 2;
    }
    try {
        const QString given = QString::fromLocal8Bit(argv[argc - 1]);
        const QString target =
            db::postgres::isConnectionUri(given) ? given : QFileInfo(given).absoluteFilePath();
        if (ifMissing && erp::demoDatabaseExists(target)) return 0;
        erp::setUpDemoDatabase(target, out);
        return 0;
    } catch (const db::DatabaseError& error) {
        err << error.message() << "\n";
        return 1;
    }
}
