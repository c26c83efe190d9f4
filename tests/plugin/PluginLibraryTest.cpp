#include <gtest/gtest.h>

#include <QApplication>

#include "HostedDatabase.h"
#include "PluginLibrary.h"
#include "platform/ui/app/ScriptedDesktop.h"

// The shared library as the host loads it: through dlopen, its exports only.
class PluginLibraryTest : public ::testing::Test {
protected:
    static void runOnce(const PluginLibrary& plugin, const HostConnection& connection,
                        ui::ScriptedDesktop& desktop) {
        plugin.useDesktop(&desktop);
        plugin.DBSync(static_cast<std::uintptr_t>(connection.handle()));
        plugin.Ex_F_IntegracaoEPTA(false);
        plugin.LibExit();
        plugin.useDesktop(nullptr);
    }

    int argc = 1;
    char name[5] = "host";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    HostedDatabase database;
};

TEST_F(PluginLibraryTest, LoadsRunsAndUnloadsTwiceInOneProcess) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ui::ScriptedDesktop desktop;
        {
            const PluginLibrary plugin(QStringLiteral(NUBRA_PLUGIN_PATH));
            runOnce(plugin, database.host(), desktop);
        }
        EXPECT_TRUE(desktop.messages().empty());
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());  // the unload freed the modeless window too
    }
}

TEST_F(PluginLibraryTest, NoExceptionCrossesAnExportItGoesToTheLibrarysErrorHandling) {
    ui::ScriptedDesktop desktop;
    const PluginLibrary plugin(QStringLiteral(NUBRA_PLUGIN_PATH));
    plugin.useDesktop(&desktop);
    EXPECT_NO_THROW(plugin.DBSync(987654));  // a handle the host never had
    // The error dialog, installed before the handle is adopted, cannot reach a database to translate the
    // error; the default handling shows why in an error box.
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(desktop.messages()[0].text, QStringLiteral("Connection parameter SERVER NAME is missing"));
    plugin.LibExit();
    plugin.useDesktop(nullptr);
}

TEST_F(PluginLibraryTest, AMissingLibraryIsALoadErrorNamingIt) {
    try {
        PluginLibrary plugin(QStringLiteral("/nonexistent/libnubra_epta.so"));
        FAIL() << "loaded";
    } catch (const PluginLibrary::LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/libnubra_epta.so"), std::string::npos);
    }
}
