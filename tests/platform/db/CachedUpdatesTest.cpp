#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

using namespace db;

namespace {

// A cached-update list of vehicles saved through an update-statement set keyed by the old key.
class CachedUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        update.setInsertSql(
            {QStringLiteral("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA, DESCRICAO, DATA_COMPRA)"),
             QStringLiteral("VALUES (:ID, :PLACA, :DESCRICAO, :DATA_COMPRA)")});
        update.setModifySql(
            {QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET ID = :ID, PLACA = :PLACA,"),
             QStringLiteral("DESCRICAO = :DESCRICAO, DATA_COMPRA = :DATA_COMPRA WHERE ID = :OLD_ID")});
        update.setDeleteSql({QStringLiteral("DELETE FROM NUBRA_FRO.VEICULO WHERE ID = :OLD_ID")});
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSql(
            QStringLiteral("SELECT ID, PLACA, DESCRICAO, DATA_COMPRA FROM NUBRA_FRO.VEICULO ORDER BY ID"));
        query.setCachedUpdates(true);
        query.setUpdateObject(&update);
        query.open();
    }

    void appendVehicle(int id, const char* plate) {
        query.append();
        query.fieldByName(QStringLiteral("ID")).setAsInteger(id);
        query.fieldByName(QStringLiteral("PLACA")).setAsString(QLatin1String(plate));
        query.post();
    }

    QStringList stored(const char* column) {
        Query check;
        check.setDatabaseName(QStringLiteral("Data_Base"));
        check.setSql(
            QStringLiteral("SELECT %1 FROM NUBRA_FRO.VEICULO ORDER BY ID").arg(QLatin1String(column)));
        check.open();
        QStringList values;
        for (; !check.eof(); check.next()) values << check.field(0).asString();
        return values;
    }
    QStringList storedPlates() { return stored("PLACA"); }

    ScratchDatabase scratch;
    UpdateSql update;
    Query query;
};

}  // namespace

TEST_F(CachedUpdatesTest, PostedChangesStayInTheCacheUntilApplied) {
    query.edit();
    query.fieldByName(QStringLiteral("ID")).setAsInteger(11);  // a changed key: the old one finds the row
    query.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("NÉW 1A11"));
    query.post();
    query.locate(QStringLiteral("ID"), {2});
    query.deleteRecord();
    appendVehicle(20, "ADD 2B22");
    EXPECT_TRUE(query.updatesPending());
    EXPECT_EQ(storedPlates(), (QStringList{QStringLiteral("ABC 1D23"), QStringLiteral("XYZ 9K87"),
                                           QStringLiteral("abc 1d24")}));

    query.applyUpdates();
    EXPECT_EQ(storedPlates(), (QStringList{QStringLiteral("abc 1d24"), QStringLiteral("NÉW 1A11"),
                                           QStringLiteral("ADD 2B22")}));
    // The cells the change left alone are written back as they were read.
    EXPECT_EQ(stored("DESCRICAO"),
              (QStringList{QStringLiteral("Utilitário"), QStringLiteral("Caminhão"), QString()}));
    EXPECT_TRUE(query.updatesPending()) << "applied, not yet committed";
    query.commitUpdates();
    EXPECT_FALSE(query.updatesPending());
    // After the commit the applied values are the old ones: a second change is keyed by the new key.
    query.locate(QStringLiteral("ID"), {11});
    query.edit();
    query.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Bitrem"));
    query.post();
    query.applyUpdates();
    EXPECT_EQ(scratch.count("NUBRA_FRO.VEICULO"), 3);
}

// Committing the cache clears what was applied, nothing else: a change never applied, or made after the
// apply, stays to be applied rather than pass for saved.
TEST_F(CachedUpdatesTest, CommitUpdatesKeepsWhatWasNotAppliedPending) {
    const auto changePlate = [this](const char* plate) {
        query.edit();
        query.fieldByName(QStringLiteral("PLACA")).setAsString(QLatin1String(plate));
        query.post();
    };
    changePlate("APL 1A11");
    query.next();
    changePlate("APL 2B22");
    query.applyUpdates();
    query.deleteRecord();  // the second row, applied as changed, then deleted
    changePlate("DPS 3C33");
    appendVehicle(60, "NOV 6F66");
    query.commitUpdates();
    EXPECT_TRUE(query.updatesPending());

    query.applyUpdates();
    query.commitUpdates();
    EXPECT_FALSE(query.updatesPending());
    EXPECT_EQ(storedPlates(), (QStringList{QStringLiteral("APL 1A11"), QStringLiteral("DPS 3C33"),
                                           QStringLiteral("NOV 6F66")}));
}

TEST_F(CachedUpdatesTest, AFailingStatementLeavesNothingAppliedAndTheCacheIntact) {
    query.edit();
    query.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("CHG 0A00"));
    query.post();
    appendVehicle(30, "XYZ 9K87");  // the plate is unique: this insert fails after the update ran
    EXPECT_THROW(query.applyUpdates(), DatabaseError);
    EXPECT_EQ(storedPlates().first(), QStringLiteral("ABC 1D23"));
    EXPECT_TRUE(query.updatesPending());

    // Corrected, the same cache applies whole.
    query.fieldByName(QStringLiteral("PLACA"));
    query.last();
    query.edit();
    query.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("OK 3C33"));
    query.applyUpdates();
    query.commitUpdates();
    EXPECT_EQ(storedPlates().first(), QStringLiteral("CHG 0A00"));
    EXPECT_EQ(storedPlates().last(), QStringLiteral("OK 3C33"));
}

// A trigger that raises with ROLLBACK (like a full disk) ends the whole transaction, savepoint included:
// the user must still read the database's own message, and the cache stays to be applied again.
TEST_F(CachedUpdatesTest, AStatementThatRollsTheTransactionBackKeepsItsMessage) {
    scratch.exec(
        R"sql(CREATE TRIGGER BLOQUEIO BEFORE UPDATE ON "NUBRA_FRO.VEICULO" WHEN NEW.PLACA = 'BLQ 0A00'
                       BEGIN SELECT RAISE(ROLLBACK, 'Placa bloqueada'); END;)sql");
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "on its own");
        if (inTransaction) scratch.database().startTransaction();
        query.edit();
        query.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("BLQ 0A00"));
        try {
            query.applyUpdates();
            FAIL() << "the trigger did not stop the update";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message().toStdString(), "Placa bloqueada");
        }
        EXPECT_FALSE(scratch.database().inTransaction());
        EXPECT_TRUE(query.updatesPending());
        query.cancelUpdates();
    }
}

// An update statement may be an anonymous block (several statements, a routine of the ERP's database): as the
// ERP's database reports for a block, it counts as having done its work; a COMMIT in it makes the work final.
TEST_F(CachedUpdatesTest, AnUpdateStatementMayBeAnAnonymousBlock) {
    const struct {
        const char* commit;
        bool inTransaction;
        const char* plate;
    } cases[] = {{"", true, "BLK 1A11"}, {"COMMIT;", false, "BLK 2B22"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate);
        update.setModifySql(
            {QStringLiteral("BEGIN"),
             QStringLiteral("  UPDATE NUBRA_FRO.VEICULO SET PLACA = :PLACA WHERE ID = :OLD_ID;"),
             QStringLiteral("  UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = :DESCRICAO WHERE ID = :OLD_ID;"),
             QLatin1String(c.commit), QStringLiteral("END;")});
        if (c.inTransaction) scratch.database().startTransaction();
        query.first();
        query.edit();
        query.fieldByName(QStringLiteral("PLACA")).setAsString(QLatin1String(c.plate));
        query.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Bloco"));
        query.applyUpdates();
        if (c.inTransaction) scratch.database().commit();
        query.commitUpdates();
        EXPECT_EQ(storedPlates().first(), QLatin1String(c.plate));
    }
}

TEST_F(CachedUpdatesTest, ApplyInsideATransactionIsUndoneByItsRollback) {
    appendVehicle(40, "TRX 4D44");
    scratch.database().startTransaction();
    query.applyUpdates();
    scratch.database().rollback();
    EXPECT_EQ(scratch.count("NUBRA_FRO.VEICULO"), 3);
    EXPECT_TRUE(query.updatesPending()) << "the cache still holds the change to apply again";
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresTheRecordsAsRead) {
    query.edit();
    query.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("CHG 0A00"));
    query.post();
    query.last();
    query.deleteRecord();
    appendVehicle(50, "NEW 5E55");
    query.first();
    query.deleteRecord();
    query.cancelUpdates();
    EXPECT_FALSE(query.updatesPending());
    QStringList plates;
    for (query.first(); !query.eof(); query.next())
        plates << query.fieldByName(QStringLiteral("PLACA")).asString();
    EXPECT_EQ(plates, (QStringList{QStringLiteral("ABC 1D23"), QStringLiteral("XYZ 9K87"),
                                   QStringLiteral("abc 1d24")}))
        << "every record back in its place";
}

TEST_F(CachedUpdatesTest, WithoutCacheAPostIsSavedAtOnceAndAVanishedRowIsNotReportedAsSaved) {
    query.setCachedUpdates(false);
    query.edit();
    query.fieldByName(QStringLiteral("DATA_COMPRA"))
        .setAsDateTime(QDateTime(QDate(2026, 1, 2), QTime(8, 30)));
    query.post();
    Query check;
    check.setDatabaseName(QStringLiteral("Data_Base"));
    check.setSql(QStringLiteral("SELECT DATA_COMPRA FROM NUBRA_FRO.VEICULO WHERE ID = 1"));
    check.open();
    EXPECT_EQ(check.field(0).asDateTime(), QDateTime(QDate(2026, 1, 2), QTime(8, 30)));

    scratch.exec(R"sql(DELETE FROM "NUBRA_FRO.VEICULO" WHERE ID = 2)sql");
    query.next();
    query.edit();
    query.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Fantasma"));
    EXPECT_THROW(query.post(), DatabaseError);
    EXPECT_EQ(query.state(), DataSetState::Edit);
}

namespace {

// Thousands of records read, then a long mixed run of edits, inserts (in the middle, many at one spot, and
// at the end) and deletes, some of them of records added or changed in the same run, mirrored on a plain
// list of (ID, PLACA) that says what the query and the table must hold.
class ManyCachedChangesTest : public ::testing::Test {
protected:
    using Record = std::pair<qint64, QString>;
    void SetUp() override {
        scratch.exec(R"sql(WITH RECURSIVE N(I) AS (SELECT 10 UNION ALL SELECT I + 1 FROM N WHERE I < 3009)
                           INSERT INTO "NUBRA_FRO.VEICULO" (ID, PLACA) SELECT I, 'P' || I FROM N;)sql");
        update.setInsertSql(
            {QStringLiteral("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (:ID, :PLACA)")});
        update.setModifySql(
            {QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET ID = :ID, PLACA = :PLACA WHERE ID = :OLD_ID")});
        update.setDeleteSql({QStringLiteral("DELETE FROM NUBRA_FRO.VEICULO WHERE ID = :OLD_ID")});
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSql(QStringLiteral("SELECT ID, PLACA FROM NUBRA_FRO.VEICULO ORDER BY ID"));
        query.setCachedUpdates(true);
        query.setUpdateObject(&update);
        query.open();
    }

    QList<Record> held() {
        QList<Record> records;
        for (query.first(); !query.eof(); query.next())
            records.append({query.field(0).asInteger(), query.field(1).asString()});
        return records;
    }

    QList<Record> stored() {
        Query check;
        check.setDatabaseName(QStringLiteral("Data_Base"));
        check.setSql(QStringLiteral("SELECT ID, PLACA FROM NUBRA_FRO.VEICULO ORDER BY ID"));
        check.open();
        QList<Record> records;
        for (; !check.eof(); check.next())
            records.append({check.field(0).asInteger(), check.field(1).asString()});
        return records;
    }

    static QList<Record> sortedById(QList<Record> records) {
        std::sort(records.begin(), records.end());
        return records;
    }

    void write(const Record& record) {
        query.field(0).setAsInteger(record.first);
        query.field(1).setAsString(record.second);
        query.post();
    }

    enum class Step { Edit, Delete, InsertHere, InsertAtOneSpot, Append };

    // Runs the steps, cycling through them with the row chosen by a fixed pseudo-random sequence.
    void change(const QList<Step>& steps, int count) {
        std::mt19937 random(7);
        int spot = -1;
        const qint64 base = 1000000 * ++round;  // keys and plates never met before, not even in another round
        for (int i = 0; i < count; ++i) {
            const int row = static_cast<int>(random() % static_cast<unsigned>(expected.size()));
            const Record added{base + i, QStringLiteral("N%1-%2").arg(round).arg(i)};
            switch (steps[i % steps.size()]) {
                case Step::Edit: {
                    query.moveTo(row);
                    query.edit();
                    const Record changed{base + 500000 + i, QStringLiteral("E%1-%2").arg(round).arg(i)};
                    write(changed);
                    expected[row] = changed;
                    break;
                }
                case Step::Delete:
                    query.moveTo(row);
                    query.deleteRecord();
                    expected.removeAt(row);
                    break;
                case Step::InsertHere:
                    query.moveTo(row);
                    query.insert();
                    write(added);
                    expected.insert(row, added);
                    break;
                case Step::InsertAtOneSpot:  // always before the record inserted last: no room left between
                    if (spot < 0) spot = row;
                    query.moveTo(spot);
                    query.insert();
                    write(added);
                    expected.insert(spot, added);
                    break;
                case Step::Append:
                    query.append();
                    write(added);
                    expected.append(added);
                    break;
            }
        }
    }

    ScratchDatabase scratch;
    UpdateSql update;
    Query query;
    QList<Record> expected;
    int round = 0;
};

}  // namespace

TEST_F(ManyCachedChangesTest, ApplyCommitAndCancelDoExactlyWhatChanged) {
    using S = Step;
    const struct {
        const char* name;
        QList<Step> steps;
        int count;
    } cases[] = {
        {"edits only", {S::Edit}, 400},
        {"appends only", {S::Append}, 400},
        {"mixed", {S::Edit, S::InsertHere, S::Delete, S::Append, S::Edit, S::Delete}, 900},
        {"inserts at one spot among deletes",
         {S::InsertAtOneSpot, S::Delete, S::InsertAtOneSpot, S::Edit},
         400},
    };
    for (const auto& c : cases) {
        for (const bool commit : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (commit ? ", committed" : ", cancelled"));
            query.close();
            query.open();
            expected = held();
            const QList<Record> before = stored();
            change(c.steps, c.count);
            ASSERT_EQ(held(), expected);
            EXPECT_TRUE(query.updatesPending());
            if (!commit) {
                query.cancelUpdates();
                EXPECT_FALSE(query.updatesPending());
                EXPECT_EQ(held(), before) << "every record back in its place with its values as read";
                EXPECT_EQ(stored(), before);
                continue;
            }
            query.applyUpdates();
            EXPECT_TRUE(query.updatesPending());
            EXPECT_EQ(stored(), sortedById(expected));
            query.commitUpdates();
            EXPECT_FALSE(query.updatesPending());
            EXPECT_EQ(held(), expected);
            // What was committed is what a later cancel goes back to.
            query.first();
            query.deleteRecord();
            query.cancelUpdates();
            EXPECT_EQ(held(), expected);
        }
    }
}
