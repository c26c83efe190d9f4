// What the host does when its database file is not there: only the default database of the source tree is
// made, as the demo database; a database named on the command line must exist, or a mistyped path would
// open an empty ERP.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "HostConnection.h"
#include "HostOptions.h"
#include "InstallationFolder.h"
#include "platform/db/DatabaseError.h"

TEST(HostMissingDatabase, OnlyTheDefaultDatabaseIsMadeWhenMissing) {
    int argc = 1;
    char name[] = "nubra-host";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);  // the plug-in's default folder is the program's
    const struct {
        QStringList arguments;
        MissingDatabase whenMissing;
    } cases[] = {
        {{"nubra-host"}, MissingDatabase::CreateDemo},
        {{"nubra-host", "--user", "ANA"}, MissingDatabase::CreateDemo},
        {{"nubra-host", "--database", "erp.sqlite"}, MissingDatabase::Refuse},
        {{"nubra-host", "--database=/srv/erp/erp.sqlite"}, MissingDatabase::Refuse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const std::optional<HostOptions> options = parseHostOptions(c.arguments);
        ASSERT_TRUE(options);
        EXPECT_EQ(options->whenMissing, c.whenMissing);
    }
}

TEST(HostMissingDatabase, TheConnectionRefusesAMissingFileNamingItUnlessToldToMakeTheDemoDatabase) {
    const InstallationFolder folder;
    const QString path = folder.path(QStringLiteral("erp.sqlite"));
    QString said;
    QTextStream out(&said);

    try {
        HostConnection refused(path, QStringLiteral("ANA"), MissingDatabase::Refuse, out);
        ADD_FAILURE() << "a missing database was opened";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.kind(), db::ErrorKind::CannotOpen);
        EXPECT_TRUE(error.message().contains(path)) << error.what();
    }
    out.flush();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();

    const HostConnection created(path, QStringLiteral("ANA"), MissingDatabase::CreateDemo, out);
    out.flush();
    EXPECT_TRUE(said.contains(QStringLiteral("Banco de demonstração criado em ") + path))
        << said.toStdString();
    EXPECT_NE(created.handle(), db::DatabaseHandle::None);
}
