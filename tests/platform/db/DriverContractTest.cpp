/*
 * Checks that both backends, the SQLite file and the PostgreSQL server, behave the same behind the
 * driver layer. Each case in DriverContract runs once per backend name, against a fresh
 * ScratchDatabase reached through connection(). The checks cover Oracle-style SQL, column names
 * and kinds, parameter binding, null and date handling, transactions, savepoints, sequences and
 * repeated runs. LargeResult first inserts 3000 extra rows in one transaction, then checks how a
 * large result reads and how a failure partway through it is reported.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DayNumber.h"
#include "platform/db/Driver.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

// What the screens rely on from any database behind the layer: the ERP's dialect, its values and its
// transactions, the same on the embedded file and on the server.

using namespace db;
using namespace Qt::Literals::StringLiterals;

namespace {

// The purchase date the scratch database's vehicle with ID 1 is expected to hold; later dates in
// the tests are derived from it.
const QDateTime kBought(QDate(2025, 12, 9), QTime(12, 0));

class DriverContract : public ::testing::TestWithParam<const char*> {
protected:
    // Built from the test parameter, so each test instance gets its own database of the named
    // backend.
    ScratchDatabase scratch{ScratchDatabase::backendOf(QString::fromLatin1(GetParam()))};

    bool onServer() const {
        // Decides the backend the same way the scratch database was built, so backend-specific
        // expectations follow the parameter.
        return ScratchDatabase::backendOf(QString::fromLatin1(GetParam())) ==
               ScratchDatabase::Backend::Postgres;
    }
    DriverConnection& connection() { return scratch.database().connection(); }
    ResultSet run(const char* sql, const QList<BoundValue>& params = {}) {
        return connection().execute(QString::fromUtf8(sql), params);
    }
    QVariant value(const char* sql, const QList<BoundValue>& params = {}) {
        const ResultSet result = run(sql, params);
        // Gives an invalid QVariant when the query returns no rows, rather than failing.
        return result.rows.isEmpty() ? QVariant() : result.rows.first().at(0);
    }
    void insertVehicle(int id, const char* plate) {
        run("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (:ID, :PLACA)",
            {{u"ID"_s, id}, {u"PLACA"_s, QString::fromLatin1(plate)}});
    }
    // Several tests rely on the scratch data starting with three vehicles, so this count is their
    // baseline.
    int vehicles() { return value("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO").toInt(); }
};

TEST_P(DriverContract, ReadsEachColumnAsItsKindUnderItsOracleName) {
    // Column names are written in mixed case and one column is aliased in lower case, to show that
    // names come back upper-cased as Oracle reports them.
    const ResultSet result =
        run("select Id, placa, CAPACIDADE, DATA_COMPRA, OBSERVACAO obs from NUBRA_FRO.VEICULO where ID = 1");
    ASSERT_EQ(result.columns.size(), 5);
    const QStringList names = {u"ID"_s, u"PLACA"_s, u"CAPACIDADE"_s, u"DATA_COMPRA"_s, u"OBS"_s};
    const QList<FieldKind> kinds = {FieldKind::Number, FieldKind::Text, FieldKind::Number,
                                    FieldKind::DateTime};
    // The loop is bounded by kinds, so it compares the name and kind of the first four columns
    // only.
    for (qsizetype column = 0; column < kinds.size(); ++column) {
        EXPECT_EQ(result.columns[column].name, names[column]);
        EXPECT_EQ(result.columns[column].kind, kinds[column]) << column;
    }
    const RowValues& row = result.rows.first();
    // An integer column reads as a qlonglong, not a double, even though its kind is Number.
    EXPECT_EQ(row.at(0), QVariant(qlonglong(1)));
    EXPECT_EQ(row.at(1).toString(), u"ABC 1D23"_s);
    EXPECT_DOUBLE_EQ(row.at(2).toDouble(), 30.5);
    EXPECT_EQ(row.at(3).toDateTime(), kBought);
    EXPECT_TRUE(row.at(4).isNull());
    // A date cell holds the platform's day number until it is read, and is bound back as that number.
    const BoundValue bound = row.boundAt(3, u"DATA"_s, db::ParamType::DateTime);
    // The DateTime type asked for is not kept: the cell is bound as a Number carrying
    // toDayNumber(kBought).
    EXPECT_EQ(bound.type, db::ParamType::Number);
    EXPECT_DOUBLE_EQ(bound.value.toDouble(), toDayNumber(kBought));
}

// A date comes back as a date-time cell whether a column stores it or an expression computes it, and a
// query's field of it is a date-time field.
TEST_P(DriverContract, ReadsStoredAndComputedDatesAsDateTimeCells) {
    const QDateTime christmas(QDate(2026, 12, 25), QTime(0, 0));
    const struct {
        const char* expression;
        QDateTime expected;
    } cases[] = {
        {"DATA_COMPRA", kBought},
        {"DATA_COMPRA - 1", kBought.addDays(-1)},
        {"DATA_COMPRA + 1", kBought.addDays(1)},
        {"MAX(DATA_COMPRA)", kBought},
        {"NVL(DATA_COMPRA, SYSDATE)", kBought},
        {"TO_DATE('25/12/2026', 'DD/MM/YYYY')", christmas},
        {"TO_DATE('25/12/2026','DD/MM/YYYY') - 1 AS VESPERA", christmas.addDays(-1)},
        {"TRUNC(TO_DATE('25/12/2026 18:30', 'DD/MM/YYYY HH24:MI')) DIA", christmas},
        {"CASE WHEN ID = 1 THEN DATA_COMPRA END", kBought},
    };
    // SCOPED_TRACE labels any failure with the expression that produced it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const ResultSet result =
            run(("SELECT " + QByteArray(c.expression) + " FROM NUBRA_FRO.VEICULO WHERE ID = 1").constData());
        EXPECT_EQ(result.columns.first().kind, FieldKind::DateTime);
        const QVariant cell = result.rows.first().at(0);
        EXPECT_EQ(cell.typeId(), QMetaType::QDateTime);
        EXPECT_EQ(cell.toDateTime(), c.expected);
    }

    // Vehicle 2 has no purchase date, so both the stored column and the computed DATA_COMPRA + 1
    // must still be DateTime columns, holding null.
    const ResultSet nullDate = run("SELECT DATA_COMPRA, DATA_COMPRA + 1 FROM NUBRA_FRO.VEICULO WHERE ID = 2");
    for (const ColumnInfo& column : nullDate.columns) EXPECT_EQ(column.kind, FieldKind::DateTime);
    EXPECT_TRUE(nullDate.rows.first().at(0).isNull());
    EXPECT_TRUE(nullDate.rows.first().at(1).isNull());

    const ResultSet now = run("SELECT SYSDATE AGORA, TRUNC(SYSDATE) HOJE, SYSDATE - 1 ONTEM FROM DUAL");
    for (const ColumnInfo& column : now.columns)
        EXPECT_EQ(column.kind, FieldKind::DateTime) << column.name.toStdString();
    const QDateTime sysdate = now.rows.first().at(0).toDateTime();
    // Allows up to 24 hours between the database's SYSDATE and the local clock.
    EXPECT_LT(qAbs(sysdate.secsTo(QDateTime::currentDateTime())), 24 * 3600);
    // TRUNC must drop the time of day and keep the date of SYSDATE.
    EXPECT_EQ(now.rows.first().at(1).toDateTime(), QDateTime(sysdate.date(), QTime(0, 0)));
    EXPECT_EQ(now.rows.first().at(2).toDateTime(), sysdate.addDays(-1));

    // Repeats the check through Query, so a query's fields, not only raw cells, report the
    // DateTime kind.
    Query query;
    query.setDatabaseName(scratch.database().databaseName());
    query.setSql(u"SELECT SYSDATE AGORA, DATA_COMPRA - 1 VESPERA FROM NUBRA_FRO.VEICULO WHERE ID = 1"_s);
    query.open();
    for (const char* name : {"AGORA", "VESPERA"})
        EXPECT_EQ(query.fieldByName(QString::fromLatin1(name)).kind(), FieldKind::DateTime) << name;
    EXPECT_EQ(query.fieldByName(u"VESPERA"_s).asDateTime(), kBought.addDays(-1));
}

TEST_P(DriverContract, FindsParametersByNameWhateverTheirCaseOrderOrRepetition) {
    // :MINIMO and :Minimo both take the one value bound as "minimo" (1), and :id takes "ID" (2).
    // With ORDER BY ID the first plate returned belongs to ID 1.
    EXPECT_EQ(value("SELECT PLACA FROM NUBRA_FRO.VEICULO WHERE CAPACIDADE > :MINIMO AND ID <> :id "
                    "AND CAPACIDADE < :Minimo + 100 ORDER BY ID",
                    {{u"ID"_s, 2}, {u"minimo"_s, 1}})
                  .toString(),
              u"ABC 1D23"_s);
    EXPECT_EQ(value("SELECT :VALOR RESPOSTA FROM DUAL", {{u"VALOR"_s, u"x"_s}}).toString(), u"x"_s);
    // A parameter left unbound must raise DatabaseError, not run as null.
    EXPECT_THROW(value("SELECT PLACA FROM NUBRA_FRO.VEICULO WHERE ID = :FALTA"), DatabaseError);
}

TEST_P(DriverContract, TakesAnEmptyTextForNullBothWays) {
    const ResultSet updated =
        run("UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = :D WHERE ID = 3", {{u"D"_s, QString()}});
    EXPECT_EQ(updated.rowsAffected, 1);
    run("UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = :D WHERE ID = 2", {{u"D"_s, u""_s}});
    // Vehicle 3 (bound with a null string) and vehicle 2 (bound with an empty string) both end up
    // NULL, so the count is 2.
    EXPECT_EQ(value("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO WHERE DESCRICAO IS NULL").toInt(), 2);
    EXPECT_TRUE(value("SELECT '' FROM DUAL").isNull());
}

// A record's text cell is bound where it lies, its bytes followed by the record's next cells.
TEST_P(DriverContract, BindsATextByItsLengthNotByWhatFollowsIt) {
    // Only the first 8 bytes are bound; the bytes after them stand in for a record's following
    // cells and must not reach the column.
    static const char cells[] = "OPERADOR\x01\xe4\x2d\xcdNEXT";
    run("UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = :D WHERE ID = 3",
        {{u"D"_s, QByteArray::fromRawData(cells, 8)}});
    EXPECT_EQ(value("SELECT DESCRICAO FROM NUBRA_FRO.VEICULO WHERE ID = 3").toString(), u"OPERADOR"_s);
}

TEST_P(DriverContract, BindsADateParameterAsADate) {
    const QDateTime morning(QDate(2026, 1, 2), QTime(10, 30));
    run("UPDATE NUBRA_FRO.VEICULO SET DATA_COMPRA = :D WHERE ID = 2",
        {{u"D"_s, morning, db::ParamType::DateTime}});
    // Bound with no type given, the QDateTime still round-trips exactly.
    run("UPDATE NUBRA_FRO.VEICULO SET DATA_COMPRA = :D WHERE ID = 3", {{u"D"_s, morning}});
    EXPECT_EQ(value("SELECT DATA_COMPRA FROM NUBRA_FRO.VEICULO WHERE ID = 3").toDateTime(), morning);
    // The last day of a period taken whole, as the screens' filters write it.
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM NUBRA_FRO.VEICULO WHERE DATA_COMPRA BETWEEN :INICIO AND :FIM + 0.99999",
              {{u"INICIO"_s, QDateTime(QDate(2026, 1, 2), QTime(0, 0)), db::ParamType::DateTime},
               {u"FIM"_s, QDateTime(QDate(2026, 1, 2), QTime(0, 0)), db::ParamType::DateTime}})
            .toInt(),
        2);
}

TEST_P(DriverContract, UndoesOnlyTheFailedStatementOfATransaction) {
    // The duplicate insert must fail alone: vehicle 10 before it and vehicle 12 after it stay in
    // the same transaction.
    connection().beginTransaction();
    insertVehicle(10, "AAA 0001");
    try {
        insertVehicle(11, "ABC 1D23");
        ADD_FAILURE() << "a duplicate plate was stored";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Constraint) << error.what();
        if (onServer()) {
            EXPECT_EQ(error.sqlState(), u"23505"_s);
            EXPECT_FALSE(error.detail().isEmpty());
        } else {
            EXPECT_NE(error.nativeCode(), 0);
        }
    }
    insertVehicle(12, "AAA 0002");
    connection().commit();
    // The 3 starting vehicles, plus 10 and 12, give 5; vehicle 11 was rejected.
    EXPECT_EQ(vehicles(), 5);
}

TEST_P(DriverContract, RunsABlockAsOneUnitUpToItsCommit) {
    // A failing block undoes its own earlier insert of vehicle 20, so the count stays 3.
    EXPECT_THROW(run("BEGIN INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (20, 'B 20'); "
                     "INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (21, 'ABC 1D23'); END;"),
                 DatabaseError);
    EXPECT_EQ(vehicles(), 3);
    // With a COMMIT inside the block, vehicle 20 is kept even though the next insert fails, so the
    // count becomes 4 and no transaction is left open.
    EXPECT_THROW(run("BEGIN INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (20, 'B 20'); COMMIT; "
                     "INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA) VALUES (21, 'ABC 1D23'); END;"),
                 DatabaseError);
    EXPECT_EQ(vehicles(), 4);
    EXPECT_FALSE(connection().inTransaction());
    // A block with no failure reports the rows it affected, and the delete brings the count back
    // to 3.
    EXPECT_EQ(run("BEGIN DELETE NUBRA_FRO.VEICULO WHERE ID = 20; END;").rowsAffected, 1);
    EXPECT_EQ(vehicles(), 3);
}

TEST_P(DriverContract, MakesAUnitOpenedBySavepointATransactionOfItsOwn) {
    {
        // This unit is left without commit in an open connection, so it owns the transaction and
        // leaving the scope discards vehicle 30.
        UnitOfWork unit(connection(), u"store_vehicle"_s, UnitOfWork::Opening::Savepoint);
        insertVehicle(30, "C 30");
    }
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(vehicles(), 3);
    UnitOfWork unit(connection(), u"store_vehicle"_s, UnitOfWork::Opening::Savepoint);
    insertVehicle(31, "C 31");
    {
        // Opened inside a running transaction, this inner unit's commit must not end the outer
        // transaction.
        UnitOfWork inner(connection(), u"store_vehicle"_s);
        insertVehicle(32, "C 32");
        inner.commit();
    }
    EXPECT_TRUE(connection().inTransaction());
    unit.commit();
    EXPECT_FALSE(connection().inTransaction());
    // Vehicles 31 and 32 are both kept by the outer commit, giving 3 + 2 = 5.
    EXPECT_EQ(vehicles(), 5);
}

TEST_P(DriverContract, NumbersASequenceConsecutively) {
    // Two NEXTVAL calls must differ by exactly 1; the test expects the first to be 101.
    const qlonglong first = value("SELECT NUBRA_FRO.SQ_VEICULO.NEXTVAL FROM DUAL").toLongLong();
    EXPECT_EQ(first, 101);
    EXPECT_EQ(value("SELECT NUBRA_FRO.SQ_VEICULO.NEXTVAL FROM DUAL").toLongLong(), first + 1);
}

// A query run repeatedly gives each run's own answer, in order, inside a transaction and outside one; a run
// that fails is reported and the transaction goes on with what it held.
TEST_P(DriverContract, RunsAQueryRepeatedlyWithEachRunsOwnAnswer) {
    // Collects the first value of each result returned by executeRepeatedly, one result per run,
    // in run order.
    const auto nextValues = [this](const char* sequence, int times) {
        QList<qlonglong> values;
        const QString sql = u"SELECT "_s + QLatin1String(sequence) + u".NEXTVAL SEQUENCIAL FROM DUAL"_s;
        for (const ResultSet& run : connection().executeRepeatedly(sql, {}, times))
            values.append(run.rows.first().at(0).toLongLong());
        return values;
    };
    QList<qlonglong> expected;
    for (qlonglong value = 101; value <= 140; ++value) expected.append(value);
    // 30 runs give 101 to 130, and the 10 runs inside the transaction continue with 131 to 140.
    EXPECT_EQ(nextValues("NUBRA_FRO.SQ_VEICULO", 30), expected.first(30));

    connection().beginTransaction();
    insertVehicle(10, "B 10");
    EXPECT_EQ(nextValues("NUBRA_FRO.SQ_VEICULO", 10), expected.sliced(30, 10));
    // A failing repeated run throws, yet vehicle 11 can still be inserted and committed with
    // vehicle 10, making 5.
    EXPECT_THROW(nextValues("NUBRA_FRO.SQ_NAO_EXISTE", 5), DatabaseError);
    insertVehicle(11, "B 11");
    connection().commit();
    EXPECT_EQ(vehicles(), 5);
    // Zero runs give an empty list.
    EXPECT_TRUE(nextValues("NUBRA_FRO.SQ_VEICULO", 0).isEmpty());
}

TEST_P(DriverContract, AnswersUserInCapitals) {
    const QString user = value("SELECT USER QUEM FROM DUAL").toString();
    EXPECT_FALSE(user.isEmpty());
    EXPECT_EQ(user, user.toUpper());
}

// Enough rows that the server sends them in many pieces, each with every kind of cell; the last plate is no
// number, so a statement reading the plates as numbers fails on the last row, after the others were sent.
class LargeResult : public DriverContract {
protected:
    // IDs 1000 to 3999 (kLast = 1000 + 3000 - 1), clear of the scratch vehicles' IDs.
    static constexpr int kFirst = 1000;
    static constexpr int kRows = 3000;
    static constexpr int kLast = kFirst + kRows - 1;

    // Only kLast's plate is non-numeric, so TO_NUMBER(PLACA) fails on the last row sent.
    static QString plate(int id) { return id == kLast ? u"SEM NUMERO"_s : QString::number(id); }
    // Each row's date moves 61 seconds per ID, e.g. ID 1000 is 61000 s after kBought, so every
    // row's date is distinct.
    static QDateTime bought(int id) { return kBought.addSecs(id * 61); }

    void SetUp() override {
        connection().beginTransaction();
        // All 3000 inserts share one transaction and commit at the end.
        for (int id = kFirst; id <= kLast; ++id)
            run("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA, DESCRICAO, CAPACIDADE, DATA_COMPRA, OBSERVACAO) "
                "VALUES (:ID, :PLACA, :DESCRICAO, :CAPACIDADE, :DATA, :OBS)",
                {{u"ID"_s, id},
                 {u"PLACA"_s, plate(id)},
                 {u"DESCRICAO"_s, u"Caminhão nº %1"_s.arg(id)},
                 {u"CAPACIDADE"_s, id + 0.25},
                 {u"DATA"_s, bought(id), db::ParamType::DateTime},
                 {u"OBS"_s, id % 2 ? u"nota %1"_s.arg(id) : QString(), db::ParamType::Text}});
        // Odd IDs get a note and even IDs a null typed as Text, so both kinds of cell appear
        // throughout the result.
        connection().commit();
    }
    // Every row and cell as stored, in order.
    void expectEveryRow(const ResultSet& result) {
        ASSERT_EQ(result.rows.size(), kRows);
        for (int id = kFirst; id <= kLast; ++id) {
            const RowValues& row = result.rows[id - kFirst];
            ASSERT_EQ(row.size(), 6);
            EXPECT_EQ(row.at(0).toInt(), id);
            EXPECT_EQ(row.at(1).toString(), plate(id));
            EXPECT_EQ(row.at(2).toString(), u"Caminhão nº %1"_s.arg(id));
            EXPECT_DOUBLE_EQ(row.at(3).toDouble(), id + 0.25);
            EXPECT_EQ(row.at(4).toDateTime(), bought(id));
            EXPECT_EQ(row.at(5).toString(), id % 2 ? u"nota %1"_s.arg(id) : QString());
            // Stops at the first row with a failure, so one bad cell does not produce thousands of
            // repeated failures.
            if (::testing::Test::HasFailure()) FAIL() << "at row " << id;
        }
    }
};

// Read in a transaction (the statement prepared there, then again prepared) and outside one.
TEST_P(LargeResult, ReadsEveryRowAndCellOfALargeResult) {
    const char* const select =
        "SELECT ID, PLACA, DESCRICAO, CAPACIDADE, DATA_COMPRA, OBSERVACAO FROM NUBRA_FRO.VEICULO "
        "WHERE ID >= 1000 ORDER BY ID";
    connection().beginTransaction();
    // The same select runs twice within one transaction, and then once more after the commit
    // outside it.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        expectEveryRow(run(select));
    }
    connection().commit();
    expectEveryRow(run(select));
}

// A statement failing after many of its rows were read reports its own error, gives no rows, and leaves the
// transaction going with what it held. The rows come in the order stored, each read as it is sent: a sort
// would read every plate before the first row went out.
TEST_P(LargeResult, ReportsAFailureAfterRowsAndTheTransactionGoesOn) {
    // No ORDER BY, so rows stream as stored and the failing last row comes after the earlier rows
    // were sent.
    const char* const plates = "SELECT ID, TO_NUMBER(PLACA) FROM NUBRA_FRO.VEICULO WHERE ID >= 1000";
    const auto expectInvalidNumber = [&] {
        try {
            run(plates);
            ADD_FAILURE() << "a plate that is no number was read as one";
        } catch (const DatabaseError& error) {
            // Both backends must report the error with this Oracle error code in the message.
            EXPECT_TRUE(error.message().contains(u"ORA-01722"_s)) << error.what();
        }
    };
    connection().beginTransaction();
    insertVehicle(10, "AAA 0001");
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        expectInvalidNumber();
        EXPECT_TRUE(connection().inTransaction());
        // 3 starting vehicles, 3000 large-result rows and vehicle 10 give 3004 while the
        // transaction is still open.
        EXPECT_EQ(vehicles(), 3 + kRows + 1);
    }
    insertVehicle(11, "AAA 0002");
    connection().commit();
    EXPECT_EQ(vehicles(), 3 + kRows + 2);
    expectInvalidNumber();
    // Vehicle 11, inserted after the two failed reads, was committed.
    EXPECT_EQ(value("SELECT PLACA FROM NUBRA_FRO.VEICULO WHERE ID = 11").toString(), u"AAA 0002"_s);
}

// Each LargeResult test runs once per backend name below.
INSTANTIATE_TEST_SUITE_P(EveryDriver, LargeResult, ::testing::Values("SQLITE", "POSTGRESQL"));

INSTANTIATE_TEST_SUITE_P(EveryDriver, DriverContract, ::testing::Values("SQLITE", "POSTGRESQL"));

}  // namespace
