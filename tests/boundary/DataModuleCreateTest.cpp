/*
 * Checks what constructing TDataModule_Library with a host folder sets up. This covers the grid
 * translations from a traducaodevexpress.ini beside the host and the error message when that file
 * cannot be read. It also covers the language dispatcher, styles and image lists the screens rely
 * on. Each test gets its own empty temporary folder, and messages are read from the fixture's
 * desktop.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "UiTestFixture.h"
#include "boundary/U_Datamodule_Library.h"
#include "platform/ui/i18n/GridLocalizer.h"

namespace {

const QString kNoData = QStringLiteral("<No data to display>");

class DataModuleCreateTest : public UiTest {
protected:
    void writeTranslationFile(const QByteArray& content) {
        QFile file(QDir(hostFolder.path()).filePath(QStringLiteral("traducaodevexpress.ini")));
        // ASSERT_TRUE in this void helper ends only the helper; the test goes on, and its own
        // checks then fail.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir hostFolder;
};

}  // namespace

TEST_F(DataModuleCreateTest, WithoutTheTranslationFileTheGridsKeepTheirOwnTexts) {
    TDataModule_Library module(nullptr, hostFolder.path());
    EXPECT_FALSE(module.cxLocalizer.isActive());
    EXPECT_EQ(ui::gridText(QStringLiteral("NoDataToDisplay"), kNoData), kNoData);
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(DataModuleCreateTest, TheTranslationFileBesideTheHostGivesTheGridsItsSecondLanguage) {
    writeTranslationFile(
        "[English]\nNoDataToDisplay=<No data to display>\n"
        "[Portuguese]\nNoDataToDisplay=<Nenhum dado para exibir>\n");
    {
        TDataModule_Library module(nullptr, hostFolder.path());
        EXPECT_TRUE(module.cxLocalizer.isActive());
        // Index 1 is the file's second section, Portuguese, since English comes first.
        EXPECT_EQ(module.cxLocalizer.languageIndex(), 1);
        EXPECT_EQ(ui::gridText(QStringLiteral("NoDataToDisplay"), kNoData),
                  QStringLiteral("<Nenhum dado para exibir>"));
    }
    // Once the module is destroyed, the grid text falls back to the default passed in.
    EXPECT_EQ(ui::gridText(QStringLiteral("NoDataToDisplay"), kNoData), kNoData)
        << "the translation leaves with the module";
}

TEST_F(DataModuleCreateTest, AnUnreadableTranslationFileIsReportedAndTheModuleIsMadeWithoutIt) {
    // A line without an equals sign makes the file unreadable. The result is exactly one Error
    // message naming the file and no active localizer, while the rest of the module, such as
    // Database1's name, is still made.
    writeTranslationFile("[Portuguese]\nlinha sem sinal de igual\n");
    TDataModule_Library module(nullptr, hostFolder.path());
    EXPECT_FALSE(module.cxLocalizer.isActive());
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(desktop.messages()[0].text.contains(QStringLiteral("traducaodevexpress.ini")));
    EXPECT_EQ(module.Database1.databaseName(), QStringLiteral("Data_Base"));
}

TEST_F(DataModuleCreateTest, DispatcherStylesAndImageListsAsTheScreensExpectThem) {
    TDataModule_Library module(nullptr, hostFolder.path());
    EXPECT_EQ(module.siLangDispatcher_Main.activeLanguage(), 1);
    EXPECT_EQ(module.siLangDispatcher_Main.language(), QStringLiteral("Portuguese"));
    EXPECT_EQ(
        ui::LanguageDispatcher::languageNames(),
        QStringList({QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}));

    EXPECT_EQ(module.Default.caption, QStringLiteral("Windows Standard"));
    EXPECT_EQ(module.Default2.caption, QStringLiteral("Windows Standard"));
    EXPECT_EQ(module.Default2.bandHeader.background, module.Main_StyleRepository.style(12).background);
    EXPECT_EQ(module.Default.header.background, QColor(0xDE, 0xDE, 0xBC));

    // The two vehicle lists share 256 by 150; the tyre list is 48 by 70 and starts with no images.
    EXPECT_EQ(module.imageListVeiculos.imageSize, QSize(256, 150));
    EXPECT_EQ(module.ImageListCheckListVeiculos.imageSize, QSize(256, 150));
    EXPECT_EQ(module.ImageListPneus.imageSize, QSize(48, 70));
    EXPECT_TRUE(module.ImageListPneus.images.isEmpty());
}
