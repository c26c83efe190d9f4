/*
 * Checks three shared value routines: RegistroAlterado, SubstituiTexto and Iif. RegistroAlterado
 * is checked against a fixture query over an in-memory SQLite table. The fixture's constructor
 * registers the SQLite driver before any database or query is used. It then creates and fills the
 * table through run, and only after that gives the shared query its SQL, so every test starts with
 * one row to read. Each test walks a case array in order, labels failures with SCOPED_TRACE and
 * compares each result with the expected value.
 */
#include <gtest/gtest.h>

#include <functional>

#include "boundary/LibraryError.h"
#include "boundary/SharedRoutines.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace {

// An in-memory table of vehicles with a large text column, one row, read by a query that may be edited.
class VehicleQuery : public testing::Test {
protected:
    // The database is named and pointed at ":memory:" before run is called, because each statement
    // in run and the fixture query find it only by the name "Registros". The table holds one row,
    // ID 1, whose third column is a CLOB.
    VehicleQuery() {
        db::sqlite::registerDriver();
        m_database.setDatabaseName(QStringLiteral("Registros"));
        m_database.params().setValue(QStringLiteral("SERVER NAME"), QStringLiteral(":memory:"));
        run(QStringLiteral("CREATE TABLE VEICULO (ID NUMBER, PLACA VARCHAR2(8), OBSERVACAO CLOB)"));
        run(QStringLiteral("INSERT INTO VEICULO VALUES (1, 'ABC1D23', 'revisada')"));
        m_query.setDatabaseName(QStringLiteral("Registros"));
        m_query.setSql(QStringLiteral("SELECT ID, PLACA, OBSERVACAO FROM VEICULO"));
        m_query.setCachedUpdates(true);
    }
    // Runs one statement through a fresh query bound to the same database name. Its result is
    // never read, so it serves only for DDL and inserts.
    void run(const QString& sql) {
        db::Query statement;
        statement.setDatabaseName(QStringLiteral("Registros"));
        statement.setSql(sql);
        statement.execSql();
    }

    db::Database m_database;
    db::Query m_query;
};

}  // namespace

TEST_F(VehicleQuery, RegistroAlteradoSeesAChangeOfTheStateTheQueryIsIn) {
    // Sets one named field of the query's current record. The cases share it so each one writes a
    // value the same way.
    const auto write = [](db::Query& query, const char* field, const QVariant& value) {
        query.fieldByName(QLatin1String(field)).setValue(value);
    };
    // Each case names itself, acts on a freshly reopened query and gives the expected answer.
    // Writing a value equal to the stored one is no change, even the text "1" into the numeric ID.
    // Writing the large-text column counts as a change even with its own value. In insert state
    // any write counts, including a null.
    const struct {
        const char* description;
        std::function<void(db::Query&)> action;
        bool changed;
    } cases[] = {
        {"browse", [](db::Query&) {}, false},
        {"edit, nothing written", [](db::Query& q) { q.edit(); }, false},
        {"edit, same text written",
         [&](db::Query& q) {
             q.edit();
             write(q, "PLACA", QStringLiteral("ABC1D23"));
         },
         false},
        {"edit, same number written as text",
         [&](db::Query& q) {
             q.edit();
             write(q, "ID", QStringLiteral("1"));
         },
         false},
        {"edit, text changed",
         [&](db::Query& q) {
             q.edit();
             write(q, "PLACA", QStringLiteral("XYZ9K87"));
         },
         true},
        {"edit, large text written with its own value",
         [&](db::Query& q) {
             q.edit();
             write(q, "OBSERVACAO", QStringLiteral("revisada"));
         },
         true},
        {"browse after posting a change",
         [&](db::Query& q) {
             q.edit();
             write(q, "PLACA", QStringLiteral("XYZ9K87"));
             q.post();
         },
         false},
        {"insert, nothing written", [](db::Query& q) { q.append(); }, false},
        {"insert, a value written",
         [&](db::Query& q) {
             q.append();
             write(q, "PLACA", QStringLiteral("NOV0A00"));
         },
         true},
        {"insert, large text cleared",
         [&](db::Query& q) {
             q.append();
             write(q, "OBSERVACAO", QVariant());
         },
         true},
    };
    // Closing and reopening before each action puts the query back in browse state on the stored
    // row, so no case starts with an edit or insert left pending by the case before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        m_query.close();
        m_query.open();
        c.action(m_query);
        EXPECT_EQ(RegistroAlterado(&m_query), c.changed);
    }
}

// A null pointer, a closed query and an open query with no rows (ID 0 matches nothing) must each
// yield false.
TEST_F(VehicleQuery, RegistroAlteradoIsFalseWithoutARecord) {
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&m_query)) << "closed";
    m_query.setSql(QStringLiteral("SELECT ID, PLACA, OBSERVACAO FROM VEICULO WHERE ID = 0"));
    m_query.open();
    EXPECT_FALSE(RegistroAlterado(&m_query)) << "empty";
}

// In "aaa" the first "aa" is replaced and the scan resumes after it, leaving "ba". In "aa" each
// inserted "aa" is not searched again, giving "aaaa". Matching is case-sensitive, so "Aa" keeps
// its "A". An empty search or an absent text returns the input unchanged. Text goes through
// QString::fromUtf8, so "ç" is one character.
TEST(SubstituiTexto, ReplacesLeftToRightWithoutOverlapOrRescanning) {
    const struct {
        const char *text, *search, *replacement, *expected;
    } cases[] = {
        {"aaa", "aa", "b", "ba"},   {"a.b.c", ".", "::", "a::b::c"}, {"aa", "a", "aa", "aaaa"},
        {"Aa", "a", "b", "Ab"},     {"abc", "", "x", "abc"},         {"abc", "z", "x", "abc"},
        {"ação", "ç", "c", "acão"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.text), QString::fromUtf8(c.search),
                                 QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected));
    }
}

// Booleans are read as they are, and numbers as nonzero: -2.5 is true, 0.0 false. Strings are read
// as the words True and false or, with blanks trimmed, as numbers, so " 3 " is true and "0" false.
TEST(Iif, ChoosesByTheConditionReadAsABoolean) {
    const QVariant yes = QStringLiteral("sim");
    const QVariant no = 0;
    const struct {
        QVariant condition;
        bool result;
    } cases[] = {
        {true, true},
        {false, false},
        {1, true},
        {0, false},
        {-2.5, true},
        {0.0, false},
        {QStringLiteral("True"), true},
        {QStringLiteral("false"), false},
        {QStringLiteral(" 3 "), true},
        {QStringLiteral("0"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition.toString().toStdString());
        EXPECT_EQ(Iif(c.condition, yes, no), c.result ? yes : no);
    }
    EXPECT_TRUE(Iif(true, QVariant(), no).isNull()) << "a null value is returned as it is";
}

// A null variant, a typed but null double, a word that is neither boolean nor number, and an empty
// string each raise LibraryError instead of choosing a branch.
TEST(Iif, RaisesForAConditionThatIsNoBoolean) {
    for (const QVariant& condition : {QVariant(), QVariant(QMetaType::fromType<double>()),
                                      QVariant(QStringLiteral("talvez")), QVariant(QString())}) {
        SCOPED_TRACE(condition.typeName() ? condition.typeName() : "null");
        EXPECT_THROW(Iif(condition, 1, 2), LibraryError);
    }
    // The message for a null condition is compared word for word, naming the source type as (Null)
    // and the target as (Boolean).
    try {
        Iif(QVariant(), 1, 2);
    } catch (const LibraryError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Could not convert variant of type (Null) into type (Boolean)"));
    }
}
