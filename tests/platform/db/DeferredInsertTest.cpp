#include <gtest/gtest.h>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/GroupCommit.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

// Writes whose answers a connection may leave for later: a failing one is never lost and never taken for
// another's, and what was stored before it stays.

using namespace db;
using namespace Qt::Literals::StringLiterals;

namespace {

// As a screen posts a record: one that fails is cancelled, so it is not posted again with the next one.
void postOrCancel(Query& records) {
    try {
        records.post();
    } catch (...) {
        records.cancel();
        throw;
    }
}

class DeferredInsert : public ::testing::TestWithParam<Backend> {
protected:
    // As a screen stores its records: appended to its query, through the query's update-statement set.
    void insertVehicle(int id, const QString& plate) {
        if (!vehicles.isActive()) {
            update.setInsertSql(
                {QStringLiteral("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (:ID, :PLACA)")});
            vehicles.setDatabaseName(QStringLiteral("Data_Base"));
            vehicles.setSql(QStringLiteral("SELECT ID, PLACA FROM NUBRA_FRO.VEICULO WHERE ID < 0"));
            vehicles.setUpdateObject(&update);
            vehicles.open();
        }
        vehicles.append();
        vehicles.fieldByName(QStringLiteral("ID")).setAsInteger(id);
        vehicles.fieldByName(QStringLiteral("PLACA")).setAsString(plate);
        postOrCancel(vehicles);
    }
    QList<int> storedIds() {
        const ResultSet rows = scratch.database().connection().execute(
            QStringLiteral("SELECT ID FROM NUBRA_FRO.VEICULO ORDER BY ID"), {});
        QList<int> ids;
        for (const auto& row : rows.rows) ids.append(row.at(0).toInt());
        return ids;
    }

    ScratchDatabase scratch{GetParam()};
    UpdateSql update;
    Query vehicles;
};

}  // namespace

// A duplicate among deferred inserts fails at once or at the commit, and the transaction keeps nothing.
TEST_P(DeferredInsert, AFailingDeferredInsertIsNeverLostAndItsTransactionKeepsNothing) {
    DriverConnection& connection = scratch.database().connection();
    insertVehicle(9, QStringLiteral("X 9"));  // prepared once, as the statements of a long run are
    connection.beginTransaction();
    connection.setWritesDeferred(true);
    insertVehicle(10, QStringLiteral("B 10"));
    try {
        insertVehicle(11, QStringLiteral("ABC 1D23"));
        insertVehicle(12, QStringLiteral("B 12"));
        connection.commit();
        ADD_FAILURE() << "a duplicate plate was stored";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Constraint) << error.message().toStdString();
    }
    connection.setWritesDeferred(false);
    if (GetParam() == Backend::Postgres) EXPECT_FALSE(connection.inTransaction());
    if (connection.inTransaction()) connection.rollback();
    EXPECT_EQ(storedIds(), (QList<int>{1, 2, 3, 9}));
}

// A group whose lost units run again stops at the unit that cannot be stored, wherever its failure shows,
// with every unit before it stored once and none after it.
TEST_P(DeferredInsert, AGroupStopsAtTheUnitThatCannotBeStoredWithTheUnitsBeforeItKept) {
    const QStringList plates = {"B 10", "B 11", "ABC 1D23", "B 13", "B 14"};
    GroupCommit group(scratch.database(), std::chrono::hours(1), {}, GroupCommit::LostGroup::RunUnitsAlone);
    // As a long run does: the loop stops at the first failure, and what ran before it is committed.
    QList<ErrorKind> failures;
    try {
        for (int unit = 0; unit < plates.size(); ++unit)
            group.run([this, &plates, unit] {
                insertVehicle(10 + unit, plates[unit]);
                storedIds();  // a read after the insert, as a line reads its key before the next insert
            });
    } catch (const DatabaseError& error) {
        failures.append(error.kind());
    }
    try {
        group.finish();
    } catch (const DatabaseError& error) {
        failures.append(error.kind());
    }
    EXPECT_EQ(failures, QList<ErrorKind>{ErrorKind::Constraint});
    EXPECT_EQ(group.storedUnits(), 2);
    EXPECT_EQ(storedIds(), (QList<int>{1, 2, 3, 10, 11}));
}

// A long run whose writes are sent on while the next units are written: a failure the server found in a
// lot sent earlier still stops the group at its own unit, with every unit before it stored once.
TEST_P(DeferredInsert, AFailureFoundAfterLaterUnitsWereSentStopsTheGroupAtItsUnit) {
    insertVehicle(9, QStringLiteral("X 9"));  // prepared once, as the statements of a long run are
    GroupCommit group(scratch.database(), std::chrono::hours(1), {}, GroupCommit::LostGroup::RunUnitsAlone);
    constexpr int kFailing = 100;  // of 150: far enough for its lot to be answered only after later units
    QList<ErrorKind> failures;
    try {
        for (int unit = 0; unit < 150; ++unit)
            group.run([this, unit] {
                insertVehicle(10 + unit, unit == kFailing ? u"ABC 1D23"_s : u"B "_s + QString::number(unit));
            });
    } catch (const DatabaseError& error) {
        failures.append(error.kind());
    }
    group.finish();
    EXPECT_EQ(failures, QList<ErrorKind>{ErrorKind::Constraint});
    EXPECT_EQ(group.storedUnits(), kFailing);
    QList<int> expected = {1, 2, 3, 9};
    for (int unit = 0; unit < kFailing; ++unit) expected.append(10 + unit);
    EXPECT_EQ(storedIds(), expected);
}

// A group whose caller stops at the first failure lets the connection defer its record changes: a change
// whose row another workstation deleted still fails with the cached updates' words, and storedUnits() still
// names exactly the changes stored, whether the failure showed at its own unit or at the commit.
TEST_P(DeferredInsert, ARecordChangeWhoseRowIsGoneFailsAndOnlyTheUnitsCountedAsStoredAreStored) {
    UpdateSql update;
    update.setModifySql({QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET PLACA = :PLACA WHERE ID = :OLD_ID")});
    Query vehicles;
    vehicles.setDatabaseName(QStringLiteral("Data_Base"));
    vehicles.setSql(QStringLiteral("SELECT ID, PLACA FROM NUBRA_FRO.VEICULO ORDER BY ID"));
    vehicles.setUpdateObject(&update);
    vehicles.open();
    const auto renameCurrent = [&vehicles](const QString& plate) {
        vehicles.edit();
        vehicles.fieldByName(QStringLiteral("PLACA")).setAsString(plate);
        postOrCancel(vehicles);
    };
    renameCurrent(QStringLiteral("A 1"));  // prepared once, as the statements of a long run are
    scratch.database().connection().execute(QStringLiteral("DELETE FROM NUBRA_FRO.VEICULO WHERE ID = 2"), {});

    QStringList failures;
    {
        GroupCommit group(scratch.database(), std::chrono::hours(1), {}, GroupCommit::LostGroup::Fail,
                          GroupCommit::UnitFailure::MayLoseGroup);
        // As the validation does: the loop stops at the first failure, then the group is finished.
        try {
            for (vehicles.first(); !vehicles.eof(); vehicles.next())
                group.run([&] { renameCurrent(u"X "_s + vehicles.fieldByName(u"ID"_s).asString()); });
        } catch (const DatabaseError& error) {
            failures << error.message();
        }
        try {
            group.finish();
        } catch (const DatabaseError& error) {
            failures << error.message();
        }
        const ResultSet rows = scratch.database().connection().execute(
            QStringLiteral("SELECT ID, PLACA FROM NUBRA_FRO.VEICULO ORDER BY ID"), {});
        ASSERT_EQ(rows.rows.size(), 2);
        EXPECT_EQ(rows.rows[0].at(1).toString(), group.storedUnits() == 1 ? u"X 1"_s : u"A 1"_s);
        EXPECT_EQ(rows.rows[1].at(1).toString(), u"abc 1d24"_s) << "a change after the failing one was kept";
        if (GetParam() == Backend::Postgres)
            EXPECT_EQ(group.storedUnits(), 0) << "the change was not deferred";
    }
    EXPECT_EQ(failures, QStringList{u"Update failed"_s});
    EXPECT_FALSE(scratch.database().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Backends, DeferredInsert, ::testing::ValuesIn(kBothBackends), backendParamName);
