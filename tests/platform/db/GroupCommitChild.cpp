// The writer of GroupCommitTest: runs numbered units of three rows each, every fifth unit failing after its
// first two rows, until it is killed. Argument: the database file.
#include <QCoreApplication>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/GroupCommit.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    db::sqlite::registerDriver();
    db::Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.params().setValue(QStringLiteral("SERVER NAME"), QString::fromLocal8Bit(argv[1]));
    db::Query insert;
    insert.setDatabaseName(QStringLiteral("Data_Base"));
    insert.setSql(QStringLiteral("INSERT INTO NUBRA_FRO.UNIDADE (NUMERO, PARTE) VALUES (:NUMERO, :PARTE)"));
    db::GroupCommit group(database, std::chrono::milliseconds(20));
    for (int unit = 1;; ++unit) {
        try {
            group.run([&] {
                for (int part = 1; part <= 3; ++part) {
                    if (unit % 5 == 0 && part == 3) throw db::DatabaseError(QStringLiteral("a failing unit"));
                    insert.paramByName(QStringLiteral("NUMERO")).setAsInteger(unit);
                    insert.paramByName(QStringLiteral("PARTE")).setAsInteger(part);
                    insert.execSql();
                }
            });
        } catch (const db::DatabaseError&) {
        }
    }
}
