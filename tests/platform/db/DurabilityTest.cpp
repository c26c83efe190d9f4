#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>

#include "ScratchDatabase.h"
#include "platform/db/sqlite/SqliteDriver.h"

using namespace db;

namespace {

// A connection of SQLite's own, outside the layer, as a second workstation on the same file would hold.
class RawConnection {
public:
    explicit RawConnection(const QString& path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~RawConnection() { sqlite3_close(m_db); }
    QString text(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        const QString value =
            sqlite3_step(statement) == SQLITE_ROW
                ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
                : QString();
        sqlite3_finalize(statement);
        return value;
    }
    int exec(const char* sql) const { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};

QString scalarText(DriverConnection& connection, const QString& sql) {
    return connection.execute(sql, {}).rows.value(0).value(0).toString();
}

}  // namespace

// Whether the file was made a moment ago (empty) or has long held data in SQLite's default rollback-journal
// mode, the driver's connection writes through the write-ahead log with a flush per commit, the file stays
// in that mode for every later connection, and a reader in the middle of a read does not block a commit.
TEST(Durability, EveryConnectionWritesThroughTheLogWithAFullFlushOnAFreshAndAnExistingFile) {
    ScratchDatabase existing;
    ScratchDatabase fresh;
    QFile::remove(fresh.path());
    QFile(fresh.path()).open(QIODevice::WriteOnly);  // an empty file, as a new installation starts from
    ASSERT_EQ(RawConnection(existing.path()).text("PRAGMA journal_mode"), QStringLiteral("delete"));

    for (ScratchDatabase* scratch : {&existing, &fresh}) {
        SCOPED_TRACE(scratch == &fresh ? "fresh file" : "existing file");
        std::unique_ptr<DriverConnection> connection = sqlite::SqliteDriver().connect(scratch->params());
        EXPECT_EQ(scalarText(*connection, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        EXPECT_EQ(scalarText(*connection, QStringLiteral("PRAGMA synchronous")),
                  QStringLiteral("2"));  // FULL
        connection->execute(QStringLiteral("CREATE TABLE NUBRA_FRO.MARCA (ID INTEGER)"), {});

        RawConnection reader(scratch->path());
        EXPECT_EQ(reader.text("PRAGMA journal_mode"), QStringLiteral("wal"))
            << "the mode is kept in the file";
        ASSERT_EQ(reader.exec("BEGIN; SELECT COUNT(*) FROM \"NUBRA_FRO.MARCA\";"), SQLITE_OK);
        connection->beginTransaction();
        connection->execute(QStringLiteral("INSERT INTO NUBRA_FRO.MARCA VALUES (1)"), {});
        EXPECT_NO_THROW(connection->commit()) << "a reader never blocks the writer";
        EXPECT_EQ(reader.text("SELECT COUNT(*) FROM \"NUBRA_FRO.MARCA\""), QStringLiteral("0"))
            << "the reader keeps the snapshot it began with";
        reader.exec("COMMIT");
        EXPECT_EQ(reader.text("SELECT COUNT(*) FROM \"NUBRA_FRO.MARCA\""), QStringLiteral("1"));
        EXPECT_TRUE(QFileInfo::exists(scratch->path() + QStringLiteral("-wal")));
    }
}
