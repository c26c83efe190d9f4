/*
 * Exercises Query against the scratch SQLite database that the query reaches through the database
 * name Data_Base. It covers field kinds from column types, parameter binding, navigation flags,
 * locate, event order, cached edits and date handling. The fixture gives each test a query over
 * NUBRA_FRO.VEICULO ordered by ID, and makeEditable adds an UpdateSql whose changes stay cached,
 * so edits alter only the query's rows unless a test applies them. Expected values rest on the
 * three stored rows, whose plates in ID order are ABC 1D23, XYZ 9K87 and abc 1d24.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "ScratchDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DayNumber.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

using namespace db;

namespace {

class QueryTest : public ::testing::Test {
protected:
    // Every test starts from this three-line statement unless it sets its own. The statement is
    // given as a list of lines, as the screens hold it.
    void SetUp() override {
        query.setObjectName(QStringLiteral("qryVeiculo"));
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSql(
            QStringList{QStringLiteral("SELECT ID, PLACA, DESCRICAO, CAPACIDADE, DATA_COMPRA, OBSERVACAO"),
                        QStringLiteral("FROM NUBRA_FRO.VEICULO"), QStringLiteral("ORDER BY ID")});
    }

    // Walks from first() until eof(), so it leaves the query on the last row with eof set. The
    // navigation test relies on that position afterwards.
    QStringList plates() {
        QStringList result;
        for (query.first(); !query.eof(); query.next())
            result << query.fieldByName(QStringLiteral("PLACA")).asString();
        return result;
    }

    // Edits stay in the query's cache (the update statements are never run).
    void makeEditable() {
        // Without an update object the query refuses edit, delete and field writes, as the
        // read-only test shows.
        query.setUpdateObject(&update);
        // With cached updates on, post keeps each change in the query until applyUpdates, and
        // cancelUpdates can still take every change back.
        query.setCachedUpdates(true);
    }

    // Declared before query so that the database exists before the query opens and outlives it,
    // since members are destroyed in reverse order.
    ScratchDatabase scratch;
    UpdateSql update;
    Query query;
};

}  // namespace

// Each field's kind follows the declared type of its column: DATE gives DateTime, a large text
// column gives LargeText, and the stored day number reads back as a date-time.
TEST_F(QueryTest, FieldsTakeTheirKindFromTheDeclaredColumnType) {
    query.open();
    const QList<std::pair<const char*, FieldKind>> expected = {
        {"ID", FieldKind::Number},
        {"PLACA", FieldKind::Text},
        {"DESCRICAO", FieldKind::Text},
        {"CAPACIDADE", FieldKind::Number},
        {"DATA_COMPRA", FieldKind::DateTime},
        {"OBSERVACAO", FieldKind::LargeText},
    };
    // fieldCount must match the six selected columns exactly, so no hidden column is added to the
    // query.
    ASSERT_EQ(query.fieldCount(), expected.size());
    for (const auto& [name, kind] : expected)
        EXPECT_EQ(query.fieldByName(QLatin1String(name)).kind(), kind) << name;

    // Day 46000.5 after 30/12/1899 is noon of 9 December 2025.
    EXPECT_EQ(query.fieldByName(QStringLiteral("DATA_COMPRA")).asDateTime(),
              QDateTime(QDate(2025, 12, 9), QTime(12, 0)));
    EXPECT_EQ(query.fieldByName(QStringLiteral("DATA_COMPRA")).asString(),
              QStringLiteral("09/12/2025 12:00:00"));
    // The first row's capacity of 30.5 shows with '.' as the decimal point.
    EXPECT_EQ(query.fieldByName(QStringLiteral("CAPACIDADE")).asString(), QStringLiteral("30.5"));
    // fieldByName throws for an unknown name, while findField returns nullptr, as a later test
    // shows.
    EXPECT_THROW(query.fieldByName(QStringLiteral("NOPE")), DatabaseError);
}

// A named marker (:MINIMO) and a numbered one (:1) both become parameters looked up by name, case
// ignored, with :1 found under the text "1".
TEST_F(QueryTest, NamedAndNumberedParametersAreBoundByName) {
    query.setSql(QStringList{QStringLiteral("SELECT PLACA FROM NUBRA_FRO.VEICULO"),
                             QStringLiteral("WHERE CAPACIDADE >= :MINIMO AND PLACA <> :1 ORDER BY PLACA")});
    ASSERT_EQ(query.params().size(), 2);
    query.paramByName(QStringLiteral("minimo")).setAsFloat(30);
    query.paramByName(QStringLiteral("1")).setAsString(QStringLiteral("XYZ 9K87"));
    query.open();
    // With a minimum of 30 and XYZ 9K87 excluded, only ABC 1D23 remains.
    EXPECT_EQ(plates(), QStringList{QStringLiteral("ABC 1D23")});

    // Changing the statement keeps the values of the parameters still named in it.
    query.close();
    // setSql rebuilds the parameter list from the new text, MINIMO keeps its 30, and the dropped
    // :1 no longer filters, so both plates of capacity 30 or more come back.
    query.setSql(
        QStringLiteral("SELECT PLACA FROM NUBRA_FRO.VEICULO WHERE CAPACIDADE >= :MINIMO ORDER BY PLACA"));
    query.open();
    EXPECT_EQ(plates(), (QStringList{QStringLiteral("ABC 1D23"), QStringLiteral("XYZ 9K87")}));
}

TEST_F(QueryTest, AParameterWithoutValueIsAnError) {
    query.setSql(QStringLiteral("SELECT * FROM NUBRA_FRO.VEICULO WHERE ID = :ID"));
    // A parameter with no value is refused when the query opens, not when it is declared.
    EXPECT_THROW(query.open(), DatabaseError);
    EXPECT_FALSE(query.isActive());
}

TEST_F(QueryTest, NavigationKeepsBofAndEofAsTheScreensLoopOnThem) {
    query.open();
    // Right after open the cursor is on the first row with bof set.
    EXPECT_TRUE(query.bof());
    EXPECT_FALSE(query.eof());
    EXPECT_EQ(plates(), (QStringList{QStringLiteral("ABC 1D23"), QStringLiteral("XYZ 9K87"),
                                     QStringLiteral("abc 1d24")}));
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(query.recNo(), 3) << "next at the last row stays there";
    query.prior();
    EXPECT_EQ(query.recNo(), 2);
    query.first();
    // prior on the first row sets bof and stays on record 1 instead of leaving the data set.
    query.prior();
    EXPECT_TRUE(query.bof());
    EXPECT_EQ(query.recNo(), 1);

    query.close();
    query.setSql(QStringLiteral("SELECT * FROM NUBRA_FRO.VEICULO WHERE ID < 0"));
    query.open();
    EXPECT_TRUE(query.isEmpty());
    // An empty result has both flags set at once, which ends the screens' while-not-eof loops at
    // once.
    EXPECT_TRUE(query.bof() && query.eof());
    // Reading a field of an empty set gives null instead of throwing.
    EXPECT_TRUE(query.fieldByName(QStringLiteral("PLACA")).isNull());
}

// Each case reopens the query, so the three stored rows return because cached deletions were never
// applied. It then runs one of the loops the screens write and checks the row count and both flags
// left behind.
TEST_F(QueryTest, RemovingRowsLeavesBofAndEofAsTheScreensLoopOnThem) {
    makeEditable();
    const auto id = [](Query& q) { return q.fieldByName(QStringLiteral("ID")).asInteger(); };
    struct Case {
        const char* loop;
        std::function<void(Query&)> run;
        int rowsLeft;
        bool bof, eof;
    } cases[] = {
        {"delete while not eof",
         [](Query& q) {
             while (!q.eof()) q.deleteRecord();
         },
         0, true, true},
        {"delete or next",
         [&id](Query& q) {
             // Deletes IDs 2 and 3 and steps past ID 1. After the last delete, eof is set while
             // bof stays false because row 1 remains before it.
             while (!q.eof()) {
                 if (id(q) >= 2)
                     q.deleteRecord();
                 else
                     q.next();
             }
         },
         1, false, true},
        {"append and cancel on an empty set",
         [](Query& q) {
             while (!q.eof()) q.deleteRecord();
             // Appending to an empty set and cancelling must leave it empty with both flags set
             // again, not a phantom row.
             q.append();
             q.cancel();
         },
         0, true, true},
        {"delete everything, then cancel the cache",
         [](Query& q) {
             while (!q.eof()) q.deleteRecord();
             // cancelUpdates brings back all three cached deletions and clears both flags.
             q.cancelUpdates();
         },
         3, false, false},
    };
    for (const Case& c : cases) {
        query.close();
        query.open();
        // Events are not hooked here, so only the data-set state is compared.
        c.run(query);
        EXPECT_EQ(query.recordCount(), c.rowsLeft) << c.loop;
        EXPECT_EQ(query.bof(), c.bof) << c.loop;
        EXPECT_EQ(query.eof(), c.eof) << c.loop;
    }
}

TEST_F(QueryTest, LocateFindsByOneOrMoreFieldsWithItsOptions) {
    query.open();
    struct Case {
        const char* fields;
        QVariantList values;
        LocateOptions options;
        int expectedRecNo;  // 0: not found
    } cases[] = {
        {"ID", {2}, {}, 2},
        {"ID", {QStringLiteral("3")}, {}, 3},
        {"PLACA", {QStringLiteral("abc 1d23")}, {}, 0},
        {"PLACA", {QStringLiteral("abc 1d23")}, LocateOption::CaseInsensitive, 1},
        {"DESCRICAO", {QStringLiteral("Carr")}, LocateOption::PartialKey, 2},
        {"PLACA;CAPACIDADE", {QStringLiteral("XYZ 9K87"), 45}, {}, 2},
        {"DATA_COMPRA", {QVariant()}, {}, 2},
    };
    // Values compare exactly by default, so 'abc 1d23' misses ABC 1D23 until CaseInsensitive is
    // set. PartialKey lets 'Carr' match a longer description, fields joined by ';' take one value
    // each, a null QVariant finds the row with no date, and the text "3" finds the numeric ID 3.
    for (const Case& c : cases) {
        // Each search starts from the first row. A search that fails is checked only for its false
        // result, not for where it leaves the cursor.
        query.first();
        EXPECT_EQ(query.locate(QLatin1String(c.fields), c.values, c.options), c.expectedRecNo != 0)
            << c.fields;
        if (c.expectedRecNo) {
            EXPECT_EQ(query.recNo(), c.expectedRecNo) << c.fields;
        }
    }
}

TEST_F(QueryTest, EventsRunInTheDataSetsOrderAndABeforeHandlerCanStopTheOperation) {
    update.setModifySql(
        {QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = :DESCRICAO WHERE ID = :OLD_ID")});
    query.setUpdateObject(&update);
    QStringList log;
    // Makes a handler that appends the given name to the log, so each hooked event leaves one
    // entry.
    auto record = [&log](const char* name) { return [&log, name](Query&) { log << QLatin1String(name); }; };
    query.events().afterOpen = record("afterOpen");
    query.events().afterScroll = record("afterScroll");
    query.events().beforeEdit = record("beforeEdit");
    // Throwing from beforePost is how a handler refuses the post. The exception reaches the caller
    // of post and the record stays in edit.
    query.events().beforePost = [&log](Query& q) {
        log << QStringLiteral("beforePost");
        if (q.fieldByName(QStringLiteral("DESCRICAO")).asString().isEmpty())
            throw DatabaseError(QStringLiteral("Descrição obrigatória"));
    };
    query.events().afterPost = record("afterPost");

    query.open();
    query.edit();
    query.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QString());
    EXPECT_THROW(query.post(), DatabaseError);
    EXPECT_EQ(query.state(), DataSetState::Edit) << "a refused post leaves the record in edit";
    query.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Bitrem"));
    query.post();
    query.next();
    // Opening logs afterOpen and then afterScroll for landing on the first row. The refused post
    // logs beforePost alone, the accepted one logs beforePost and afterPost, and next logs
    // afterScroll.
    EXPECT_EQ(log, (QStringList{QStringLiteral("afterOpen"), QStringLiteral("afterScroll"),
                                QStringLiteral("beforeEdit"), QStringLiteral("beforePost"),
                                QStringLiteral("beforePost"), QStringLiteral("afterPost"),
                                QStringLiteral("afterScroll")}));
}

// A screen keeps its buttons in step with the current record in AfterScroll ("enabled exactly when the list
// has a current row"): every operation that changes which record is current must fire it.
TEST_F(QueryTest, EveryChangeOfTheCurrentRecordFiresAfterScroll) {
    makeEditable();
    struct Case {
        const char* operation;
        std::function<void(Query&)> run;
        const char* events;
    } cases[] = {
        {"append", [](Query& q) { q.append(); }, "afterInsert afterScroll"},
        {"insert, cancel",
         [](Query& q) {
             q.insert();
             q.cancel();
         },
         "afterInsert afterScroll afterCancel afterScroll"},
        {"edit, cancel",
         [](Query& q) {
             // Cancelling an edit leaves the same record current, so only afterCancel fires.
             q.edit();
             q.cancel();
         },
         "afterCancel"},
        {"delete down to an empty list",
         [](Query& q) {
             while (!q.isEmpty()) q.deleteRecord();
         },
         "afterDelete afterScroll afterDelete afterScroll afterDelete afterScroll"},
    };
    QStringList log;
    auto record = [&log](const char* name) { return [&log, name](Query&) { log << QLatin1String(name); }; };
    query.events().afterInsert = record("afterInsert");
    query.events().afterCancel = record("afterCancel");
    query.events().afterDelete = record("afterDelete");
    query.events().afterScroll = record("afterScroll");
    for (const Case& c : cases) {
        query.close();
        query.open();
        // The log is cleared after open so that the afterScroll fired by opening does not count
        // against the operation.
        log.clear();
        c.run(query);
        EXPECT_EQ(log.join(QLatin1Char(' ')).toStdString(), c.events) << c.operation;
    }
}

TEST_F(QueryTest, EditingKeepsOldValuesAndCancelRestoresThem) {
    makeEditable();
    query.open();
    Field& description = query.fieldByName(QStringLiteral("DESCRICAO"));
    query.edit();
    description.setAsString(QStringLiteral("Bitrem"));
    EXPECT_TRUE(description.isModified());
    // oldValue keeps the value as read while newValue holds the typed one, until the edit is
    // posted or cancelled.
    EXPECT_EQ(description.oldValue().toString(), QStringLiteral("Caminhão"));
    EXPECT_EQ(description.newValue().toString(), QStringLiteral("Bitrem"));
    query.cancel();
    EXPECT_EQ(description.asString(), QStringLiteral("Caminhão"));
    EXPECT_FALSE(description.isModified());
    // Cancel leaves no cached change behind.
    EXPECT_FALSE(query.updatesPending());
}

// A record is unpacked while it is edited and packed again when posted: its values, its old values and
// whether it changed must read the same through every step.
TEST_F(QueryTest, APostedEditKeepsItsValuesThroughTheNextEdit) {
    makeEditable();
    query.open();
    Field& description = query.fieldByName(QStringLiteral("DESCRICAO"));
    Field& capacity = query.fieldByName(QStringLiteral("CAPACIDADE"));
    const QVariant oldCapacity = capacity.value();

    query.edit();
    // Writing back the same value is no change, so the post leaves nothing pending.
    description.setAsString(description.asString());  // the same value: nothing changes
    query.post();
    EXPECT_FALSE(query.updatesPending());

    query.edit();
    description.setAsString(QStringLiteral("Bitrem"));
    capacity.setAsFloat(31.5);
    query.post();
    EXPECT_TRUE(query.updatesPending());
    EXPECT_EQ(description.asString(), QStringLiteral("Bitrem"));
    EXPECT_EQ(capacity.asFloat(), 31.5);
    EXPECT_EQ(description.oldValue().toString(), QStringLiteral("Caminhão"));  // as read

    query.edit();
    capacity.setAsFloat(7);
    // A second edit takes its old values from the posted record, 31.5, while the value as read
    // stays in the cache.
    EXPECT_EQ(capacity.oldValue().toDouble(), 31.5);  // as the edit began
    query.cancel();
    EXPECT_EQ(description.asString(), QStringLiteral("Bitrem"));
    EXPECT_EQ(capacity.asFloat(), 31.5);
    // valueAt reads the query's row store directly and must agree with the field after the cancel.
    EXPECT_EQ(query.valueAt(query.currentRow(), capacity.index()).toDouble(), 31.5);

    // cancelUpdates undoes the posted edit too, back to the values the database returned.
    query.cancelUpdates();
    EXPECT_EQ(description.asString(), QStringLiteral("Caminhão"));
    EXPECT_EQ(capacity.value(), oldCapacity);
}

TEST_F(QueryTest, EditingAnEmptyDataSetBeginsAnInsert) {
    makeEditable();
    query.setSql(QStringLiteral("SELECT * FROM NUBRA_FRO.VEICULO WHERE ID < 0"));
    query.open();
    // Editing a set with no rows begins an insert of a new row instead of failing.
    query.edit();
    EXPECT_EQ(query.state(), DataSetState::Insert);
    EXPECT_EQ(query.recordCount(), 1);
    query.cancel();
    // Cancelling that insert removes the row, so the set is empty again.
    EXPECT_TRUE(query.isEmpty());
}

TEST_F(QueryTest, TypedTextIsCheckedAgainstTheFieldKind) {
    makeEditable();
    query.open();
    query.edit();
    Field& capacity = query.fieldByName(QStringLiteral("CAPACIDADE"));
    Field& bought = query.fieldByName(QStringLiteral("DATA_COMPRA"));
    // Typed text is parsed by the field's kind: "12,5" is read as 12.5, and "doze" is not a number
    // and throws.
    capacity.setAsString(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(capacity.asFloat(), 12.5);
    EXPECT_THROW(capacity.setAsString(QStringLiteral("doze")), DatabaseError);
    // Dates are read day first, so "1/2/2026" is 1 February 2026 at midnight, and 31/02 does not
    // exist and throws.
    bought.setAsString(QStringLiteral("1/2/2026"));
    EXPECT_EQ(bought.asDateTime(), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    EXPECT_THROW(bought.setAsString(QStringLiteral("31/02/2026")), DatabaseError);
    // Empty text makes a number or date field null.
    bought.setAsString(QString());
    EXPECT_TRUE(bought.isNull());

    // Blanks are not an empty text: a number or date field refuses them and keeps its value.
    EXPECT_THROW(capacity.setAsString(QStringLiteral("   ")), DatabaseError);
    EXPECT_THROW(bought.setAsString(QStringLiteral(" ")), DatabaseError);
    EXPECT_DOUBLE_EQ(capacity.asFloat(), 12.5);
    EXPECT_TRUE(bought.isNull());
}

// Whatever a screen writes to a date field, the field then holds a date-time (or nothing) that reads, shows
// and is saved as that date.
TEST_F(QueryTest, ADateFieldHoldsADateTimeWhateverItIsGiven) {
    makeEditable();
    query.open();
    query.edit();
    Field& bought = query.fieldByName(QStringLiteral("DATA_COMPRA"));
    struct Case {
        QVariant written;
        const char* shown;  // empty: the field is null
    } cases[] = {
        {QDateTime(), ""},
        {QDate(), ""},
        {QDate(2025, 12, 9), "09/12/2025"},
        {46000.5, "09/12/2025 12:00:00"},
        {QDateTime(QDate(2025, 12, 9), QTime(12, 0)), "09/12/2025 12:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toString().toStdString());
        bought.setValue(c.written);
        EXPECT_EQ(bought.asString().toStdString(), c.shown);
        // An empty expected text means the field is null: an invalid QDateTime or QDate clears it.
        EXPECT_EQ(bought.isNull(), *c.shown == 0);
        if (!bought.isNull()) {
            // Any value kept is held as a QDateTime. A QDate shows without a time, and day number
            // 46000.5 becomes noon of 9 December 2025.
            EXPECT_EQ(bought.value().typeId(), QMetaType::QDateTime);
        }
    }
}

// Dates stay as the database holds them until a cell is read: whoever reads, the field, its old value, a
// grid's cell or locate, gets a date-time, and writing back the date as read is no change at all.
TEST_F(QueryTest, ADateReadFromTheDatabaseIsADateTimeToEveryReader) {
    makeEditable();
    query.open();
    const QDateTime noon(QDate(2025, 12, 9), QTime(12, 0));
    const int column = query.fieldByName(QStringLiteral("DATA_COMPRA")).index();
    // valueAt on row 0 already gives a QDateTime, though the row holds the database's day number.
    EXPECT_EQ(query.valueAt(0, column), QVariant(noon));
    EXPECT_EQ(query.fieldByName(QStringLiteral("DATA_COMPRA")).oldValue(), QVariant(noon));
    // locate compares against the same converted value, so a QDateTime finds the row read from the
    // database.
    EXPECT_TRUE(query.locate(QStringLiteral("DATA_COMPRA"), {noon}));

    query.edit();
    query.fieldByName(QStringLiteral("DATA_COMPRA")).setAsDateTime(noon);
    EXPECT_EQ(query.fieldByName(QStringLiteral("DATA_COMPRA")).oldValue(), QVariant(noon));
    query.post();
    // The message states the rule being checked.
    EXPECT_FALSE(query.updatesPending()) << "the same date written back changes nothing";
}

// Daylight saving in São Paulo began at midnight (until 2018): 04/11/2018 had no local hour from 00:00 to
// 00:59. A date typed for that day, or a time in that hour, is still that date and time.
TEST_F(QueryTest, ADateWhoseMidnightTheLocalClockSkippedKeepsItsValue) {
    // Saves TZ, switches to São Paulo, and calls tzset so the C runtime reads the new zone.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    // The guard restores the saved zone, or unsets TZ if there was none, on every way out of the
    // test, a failed ASSERT included.
    const auto restoreZone = qScopeGuard([&zone] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    makeEditable();
    query.open();
    query.edit();
    Field& bought = query.fieldByName(QStringLiteral("DATA_COMPRA"));
    // A second query runs TO_DATE in the database, so the date the field parses and the one SQL
    // computes must give the same day number.
    Query toDate;
    toDate.setDatabaseName(QStringLiteral("Data_Base"));
    toDate.setSql(QStringLiteral("SELECT TO_DATE(:TEXTO, :FORMATO) FROM DUAL"));
    struct Case {
        const char* text;
        const char* oracleFormat;
        const char* shown;
        double dayNumber;
    } cases[] = {
        {"4/11/2018", "DD/MM/YYYY", "04/11/2018", 43408.0},
        {"04/11/2018 00:30:00", "DD/MM/YYYY HH24:MI:SS", "04/11/2018 00:30:00", 43408.0 + 0.5 / 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bought.setAsString(QLatin1String(c.text));
        EXPECT_EQ(bought.asString().toStdString(), c.shown);
        EXPECT_NEAR(toDayNumber(bought.asDateTime()), c.dayNumber, 1e-9);

        // The query is closed before its parameters change and is opened again for each case.
        toDate.close();
        toDate.paramByName(QStringLiteral("TEXTO")).setAsString(QLatin1String(c.text));
        toDate.paramByName(QStringLiteral("FORMATO")).setAsString(QLatin1String(c.oracleFormat));
        toDate.open();
        EXPECT_NEAR(toDate.field(0).asFloat(), c.dayNumber, 1e-9);
    }

    Query boundDate;
    boundDate.setDatabaseName(QStringLiteral("Data_Base"));
    // Adding 0 makes the database return the bound date as a number, so the test can compare it
    // with a day number.
    boundDate.setSql(QStringLiteral("SELECT :DIA + 0 FROM DUAL"));
    boundDate.paramByName(QStringLiteral("DIA")).setValue(QDate(2018, 11, 4), ParamType::DateTime);
    boundDate.open();
    // The bound QDate must be midnight of 4 November 2018, the day whose local midnight the clock
    // skipped.
    EXPECT_NEAR(boundDate.field(0).asFloat(), 43408.0, 1e-9) << "a date bound as a parameter is its midnight";
}

TEST_F(QueryTest, AQueryWithoutUpdateStatementsIsReadOnly) {
    query.open();
    // Without an update object, edit, delete and any field write throw, and the state stays
    // Browse.
    EXPECT_THROW(query.edit(), DatabaseError);
    EXPECT_THROW(query.deleteRecord(), DatabaseError);
    EXPECT_THROW(query.fieldByName(QStringLiteral("PLACA")).setAsString(QStringLiteral("X")), DatabaseError);
    EXPECT_EQ(query.state(), DataSetState::Browse);
}

// A lookup reopened line after line keeps its fields, but each opening sees them as new, and a closed query
// has none.
TEST_F(QueryTest, AReopenedQueryHasFieldsAsNewForItsColumns) {
    query.open();
    Field& plate = query.fieldByName(QStringLiteral("PLACA"));
    plate.setDisplayLabel(QStringLiteral("Placa"));
    // These settings belong to this opening only, and closing discards the fields with them.
    plate.setReadOnly(true);
    plate.setVisible(false);
    query.close();
    EXPECT_EQ(query.findField(QStringLiteral("PLACA")), nullptr);
    EXPECT_EQ(query.fieldCount(), 0);

    query.open();
    const Field& again = query.fieldByName(QStringLiteral("PLACA"));
    // Reopening creates fresh fields with their defaults: the label is the field name, the field
    // is visible and writable, and nothing is modified.
    EXPECT_EQ(again.displayLabel(), QStringLiteral("PLACA"));
    EXPECT_FALSE(again.isReadOnly());
    EXPECT_TRUE(again.isVisible());
    EXPECT_FALSE(again.isModified());
    EXPECT_EQ(again.asString(), QStringLiteral("ABC 1D23"));

    query.close();
    query.setSql(QStringLiteral("SELECT DESCRICAO, ID FROM NUBRA_FRO.VEICULO ORDER BY ID"));
    query.open();
    EXPECT_EQ(query.fieldCount(), 2);
    EXPECT_EQ(query.findField(QStringLiteral("PLACA")), nullptr);
    // Fields follow the new statement's column order, so ID now has index 1.
    EXPECT_EQ(query.fieldByName(QStringLiteral("ID")).index(), 1);
}

TEST_F(QueryTest, JoinedColumnsOfTheSameNameGetDistinctFieldNames) {
    query.setSql(
        QStringLiteral("SELECT A.ID, B.ID FROM NUBRA_FRO.VEICULO A JOIN NUBRA_FRO.VEICULO B ON B.ID = A.ID"));
    query.open();
    EXPECT_EQ(query.field(0).fieldName(), QStringLiteral("ID"));
    // The second column of the same name is suffixed _1 so that both can be found by name.
    EXPECT_EQ(query.field(1).fieldName(), QStringLiteral("ID_1"));
}

// Names are found whatever their case, accented letters included, by the query, by its update statements
// and by the driver binding values that come in an order of their own.
TEST_F(QueryTest, NamesDifferingOnlyInCaseFindTheSameFieldOrParameter) {
    query.setSql(
        QStringLiteral("SELECT ID, PLACA \"Código\", DESCRICAO descrição FROM NUBRA_FRO.VEICULO"
                       " WHERE ID >= :Mínimo AND ID <= :máximo ORDER BY ID"));
    query.paramByName(QStringLiteral("MÍNIMO")).setAsInteger(2);
    query.paramByName(QStringLiteral("MÁXIMO")).setAsInteger(3);
    // findParam and paramByName return the same parameter object for any letter case of the name.
    EXPECT_EQ(query.findParam(QStringLiteral("mínimo")), &query.paramByName(QStringLiteral("Mínimo")));
    query.open();
    const struct {
        const char* spelling;
        int index;
    } fields[] = {{"id", 0}, {"Id", 0}, {"CÓDIGO", 1}, {"código", 1}, {"DESCRIÇÃO", 2}, {"Descrição", 2}};
    for (const auto& f : fields)
        EXPECT_EQ(query.fieldByName(QString::fromUtf8(f.spelling)).index(), f.index) << f.spelling;
    // The message states the rule being checked.
    EXPECT_EQ(query.findField(QStringLiteral("CODIGO")), nullptr) << "an accent is a letter of its own";
    // With a minimum of 2 and a maximum of 3, IDs 2 and 3 remain.
    EXPECT_EQ(query.recordCount(), 2);

    // The update names its parameters after fields in other spellings, accents and case included,
    // and :old_id takes ID's value as read.
    update.setModifySql(
        {QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET DESCRICAO = :DESCRIÇÃO, PLACA = :código"),
         QStringLiteral("WHERE ID = :old_id")});
    makeEditable();
    query.edit();
    query.fieldByName(QStringLiteral("descrição")).setAsString(QStringLiteral("Bitrem"));
    query.post();
    // applyUpdates runs the cached UPDATE and commitUpdates clears the cache, so the change
    // reaches the database.
    query.applyUpdates();
    query.commitUpdates();

    // A separate connection reads the row back through the driver, so the check does not depend on
    // the query's own cache.
    std::unique_ptr<DriverConnection> connection = sqlite::SqliteDriver().connect(scratch.params());
    const ResultSet stored = connection->execute(
        QStringLiteral("SELECT DESCRICAO FROM NUBRA_FRO.VEICULO WHERE ID = :ID AND PLACA = :PLACA"),
        {{QStringLiteral("placa"), QStringLiteral("XYZ 9K87"), ParamType::Text},
         {QStringLiteral("id"), 2, ParamType::Number}});
    ASSERT_EQ(stored.rows.size(), 1);
    EXPECT_EQ(stored.rows[0][0], QStringLiteral("Bitrem"));
}
