// The host's session as the ERP's login leaves it: month and day names in the workstation's language.

#include <gtest/gtest.h>

#include <QTextStream>

#include "HostConnection.h"
#include "InstallationFolder.h"

TEST(HostConnection, TheSessionNamesMonthsAndDaysInTheWorkstationsLanguage) {
    const InstallationFolder folder;
    QString said;
    QTextStream out(&said);
    HostConnection connection(folder.path(QStringLiteral("erp.sqlite")), QStringLiteral("ANA"),
                              MissingDatabase::CreateDemo, out);
    const struct {
        int language;
        const char* names;
    } cases[] = {{1, "QUI DEZ"}, {2, "JUE DIC"}, {3, "THU DEC"}, {1, "QUI DEZ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        connection.setDateLanguage(c.language);
        // The query runs on the engine's connection for this host's handle, so it sees the
        // session's language; 2026-12-17 is a Thursday in December.
        const db::ResultSet result =
            db::Engine::instance()
                .connection(connection.handle())
                .execute(QStringLiteral("SELECT TO_CHAR(DATE '2026-12-17', 'DY MON') FROM DUAL"), {});
        EXPECT_EQ(result.rows.first().first().toString().toStdString(), c.names);
    }
}
