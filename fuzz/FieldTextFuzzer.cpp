// Typed text into a field of every kind: the field takes it or refuses it with the database's error, and
// what a field shows after taking a text it takes again as the same value (shown the same way).
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace {

// One row of a table with a column of each kind, edited in the query's cache and never written.
struct EditedRow {
    QTemporaryDir dir;
    db::Database database;
    db::UpdateSql update;
    db::Query query;

    EditedRow() {
        const QString path = dir.filePath(QStringLiteral("fields.sqlite"));
        sqlite3* connection = nullptr;
        sqlite3_open(path.toUtf8().constData(), &connection);
        sqlite3_exec(
            connection,
            "CREATE TABLE \"NUBRA_FRO.CAMPOS\" (TEXTO VARCHAR2(4000), NUMERO NUMBER, DATA DATE, MEMO CLOB);"
            "INSERT INTO \"NUBRA_FRO.CAMPOS\" VALUES ('a', 1, 46000.5, 'b');",
            nullptr, nullptr, nullptr);
        sqlite3_close(connection);
        db::sqlite::registerDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.params().setValue(QStringLiteral("SERVER NAME"), path);
        database.params().setValue(QStringLiteral("USER NAME"), QStringLiteral("FUZZ"));
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSql({QStringLiteral("SELECT TEXTO, NUMERO, DATA, MEMO FROM NUBRA_FRO.CAMPOS")});
        query.setUpdateObject(&update);
        query.setCachedUpdates(true);
        query.open();
        query.edit();
    }
};

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static EditedRow row;
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int index = 0; index < row.query.fieldCount(); ++index) {
        db::Field& field = row.query.field(index);
        try {
            field.setAsString(typed);
        } catch (const db::DatabaseError&) {
            continue;
        }
        const QString shown = field.asString();
        field.setAsString(shown);  // refused: the field showed what it does not take
        require(field.asString() == shown);
    }
    return 0;
}
