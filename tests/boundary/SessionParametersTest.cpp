/*
 * Checks LeParametrosSessao against nubra.nubra_session. From the rows whose name starts with
 * *BDE*, it builds one "NAME=value" line per row, ending in CR LF, in ascending n_value, with
 * every *BDE* removed from the name. It deletes those rows and only those. The second test shows
 * that it reads and deletes only the rows of the connection Database1 is attached to.
 */
#include <gtest/gtest.h>

#include "LibrarySession.h"
#include "boundary/SharedRoutines.h"
#include "platform/db/Engine.h"

namespace {

struct SessionRow {
    const char* name;
    const char* value;
    int position;
};

// The bind names :valor and :ordem fill c_value and n_value; rowParams supplies all three.
const QString kInsertRow =
    QStringLiteral("INSERT INTO nubra.nubra_session (name, c_value, n_value) VALUES (:name, :valor, :ordem)");
const QString kCountRows = QStringLiteral("SELECT COUNT(*) FROM nubra.nubra_session");

QList<db::BoundValue> rowParams(const SessionRow& row) {
    return {text(QStringLiteral("name"), QString::fromUtf8(row.name)),
            text(QStringLiteral("valor"), QString::fromUtf8(row.value)),
            number(QStringLiteral("ordem"), row.position)};
}

}  // namespace

TEST(LeParametrosSessao, BuildsTheParameterTextAndConsumesOnlyTheHostsRows) {
    const struct {
        const char* description;
        QList<SessionRow> rows;
        const char* text;
        int rowsLeft;
    } cases[] = {
        {"lines in ascending n_value",
         {{"*BDE*USER NAME", "ANA", 2}, {"*BDE*LANGUAGE", "1", 1}},
         "LANGUAGE=1\r\nUSER NAME=ANA\r\n",
         0},
        {"order of n_value, not of name or insertion",
         {{"*BDE*A", "1", 3}, {"*BDE*B", "2", 1}, {"*BDE*C", "3", 2}},
         "B=2\r\nC=3\r\nA=1\r\n",
         0},
        {"every *BDE* of a name removed", {{"*BDE*X*BDE*Y", "v", 1}}, "XY=v\r\n", 0},
        {"rows not beginning with *BDE* left alone",
         {{"OUTRO", "a", 1}, {"x*BDE*K", "b", 2}, {"*bde*K", "c", 3}, {"*BDE*K", "d=e", 4}},
         "K=d=e\r\n",
         3},
        {"no matching rows", {{"OUTRO", "a", 1}}, "", 1},
        {"an empty table", {}, "", 0},
        {"an empty value", {{"*BDE*SERVER NAME", "", 1}}, "SERVER NAME=\r\n", 0},
    };
    LibrarySession session;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Emptied first so each case sees only its own rows.
        session.exec(QStringLiteral("DELETE FROM nubra.nubra_session"));
        for (const SessionRow& row : c.rows) session.exec(kInsertRow, rowParams(row));
        EXPECT_EQ(LeParametrosSessao(), QString::fromUtf8(c.text));
        EXPECT_EQ(session.scalar(kCountRows).toInt(), c.rowsLeft);
    }
}

TEST(LeParametrosSessao, NeverReadsOrDeletesTheRowsOfAnotherConnection) {
    LibrarySession session;
    db::Engine& engine = db::Engine::instance();
    // Two handles opened with the same parameters are two connections, each inserting its own
    // rows.
    const db::DatabaseHandle first = engine.openHandle(QStringLiteral("ORACLE"), session.params());
    const db::DatabaseHandle second = engine.openHandle(QStringLiteral("ORACLE"), session.params());
    engine.connection(first).execute(kInsertRow, rowParams({"*BDE*LANGUAGE", "2", 1}));
    engine.connection(second).execute(kInsertRow, rowParams({"*BDE*LANGUAGE", "3", 1}));
    engine.connection(second).execute(kInsertRow, rowParams({"*BDE*USER NAME", "BIA", 2}));

    session.database().attach(first);
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("LANGUAGE=2\r\n"));
    // The second connection still holds both of its rows after the first one's read.
    EXPECT_EQ(engine.connection(second).execute(kCountRows, {}).rows.first().first().toInt(), 2);

    session.database().attach(second);
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("LANGUAGE=3\r\nUSER NAME=BIA\r\n"));
    // Empty on a second call, because the first call deleted the rows it read.
    EXPECT_EQ(LeParametrosSessao(), QString());

    // Detached before the handles it was attached to are closed.
    session.database().detach();
    engine.closeHandle(first);
    engine.closeHandle(second);
}
