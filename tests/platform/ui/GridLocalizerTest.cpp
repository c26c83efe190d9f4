/*
 * Tests loading a grid translation file from a folder into a GridLocalizer, and the lookup
 * ui::gridText, which returns the active localizer's text for a key or else the given fallback. A
 * missing file is not an error. A bad file throws FileError and leaves the earlier translation in
 * use. A localizer stops answering once deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/i18n/GridLocalizer.h"

class GridLocalizerTest : public ::testing::Test {
protected:
    // Opening with WriteOnly truncates, so each call replaces the whole file.
    void write(const QByteArray& content) {
        QFile file(folder.filePath(ui::kGridTranslationFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
    ui::GridLocalizer cxLocalizer;
};

TEST_F(GridLocalizerTest, WithoutTheFileNothingHappensAndTheGridsKeepTheirTexts) {
    EXPECT_FALSE(ui::loadGridTranslation(cxLocalizer, folder.path()));
    EXPECT_FALSE(cxLocalizer.isActive());
    EXPECT_EQ(ui::gridText("NoDataToDisplay", "<No data to display>"), "<No data to display>");
}

TEST_F(GridLocalizerTest, LoadsTheFileSelectsTheSecondLanguageAndActivatesIt) {
    // The file has a UTF-8 byte order mark, CRLF endings, comment lines starting with ";" and "#",
    // and spaces around "=". The loader accepts all of these.
    write(
        "\xEF\xBB\xBF; grid texts\r\n"
        "[English]\r\n"
        "NoDataToDisplay=<No data to display>\r\n"
        "\r\n"
        "[Portuguese (Brazil)]\r\n"
        "NoDataToDisplay = <Nenhum dado para exibir>\r\n"
        "# the filter box\r\n"
        "FilterBoxCustomize=Personalizar...\r\n"
        "[Spanish]\r\n"
        "NoDataToDisplay=<No hay datos>\r\n");
    EXPECT_TRUE(ui::loadGridTranslation(cxLocalizer, folder.path()));
    EXPECT_EQ(cxLocalizer.languages(), QStringList({"English", "Portuguese (Brazil)", "Spanish"}));
    // Index 1 is the second section, so the Portuguese (Brazil) texts are active.
    EXPECT_EQ(cxLocalizer.languageIndex(), 1);
    EXPECT_TRUE(cxLocalizer.isActive());
    EXPECT_EQ(ui::gridText("NoDataToDisplay", "<No data to display>"), "<Nenhum dado para exibir>");
    EXPECT_EQ(ui::gridText("FilterBoxCustomize", "Customize..."), "Personalizar...");
    // A key missing from the selected section falls back to the caller's text.
    EXPECT_EQ(ui::gridText("GroupByBox", "Drag a column header here"), "Drag a column header here");

    cxLocalizer.deactivate();
    EXPECT_EQ(ui::gridText("NoDataToDisplay", "<No data to display>"), "<No data to display>");
}

TEST_F(GridLocalizerTest, AFileThatCannotBeReadIsAnErrorForTheCallerAndChangesNothing) {
    write("[English]\nNoDataToDisplay=<No data>\n[Português]\nNoDataToDisplay=<Sem dados>\n");
    ASSERT_TRUE(ui::loadGridTranslation(cxLocalizer, folder.path()));

    struct Case {
        const char* what;
        QByteArray content;
        const char* message;
    };
    // Each bad file throws FileError whose message names the problem, such as the 1-based number
    // of the bad line.
    const std::vector<Case> cases{
        {"malformed line", "[English]\nNoDataToDisplay=x\nsem sinal de igual\n", "Linha 3 inválida"},
        {"key before any section", "NoDataToDisplay=x\n", "Linha 1 inválida"},
        {"not UTF-8", "[Portugu\xEAs]\nNoDataToDisplay=x\n", "não está em UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.content);
        try {
            ui::loadGridTranslation(cxLocalizer, folder.path());
            ADD_FAILURE() << "no error";
        } catch (const ui::GridLocalizer::FileError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.message)))
                << error.what();
        }
        // After each failed load, the translation loaded at the start is still answering.
        EXPECT_EQ(ui::gridText("NoDataToDisplay", "fallback"), "<Sem dados>");
    }

    QFile::remove(folder.filePath(ui::kGridTranslationFileName));
    // A directory under the file's name cannot be read as a file, so loading throws and the fresh
    // localizer stays inactive.
    ASSERT_TRUE(QDir(folder.path()).mkdir(ui::kGridTranslationFileName));
    ui::GridLocalizer other;
    EXPECT_THROW(ui::loadGridTranslation(other, folder.path()), ui::GridLocalizer::FileError);
    EXPECT_FALSE(other.isActive());
}

TEST_F(GridLocalizerTest, ADestroyedLocalizerIsNoLongerAsked) {
    // Section [a] has no keys but still counts as the first language, so [b] is selected.
    write("[a]\n[b]\nNoDataToDisplay=<Sem dados>\n");
    {
        ui::GridLocalizer local;
        ASSERT_TRUE(ui::loadGridTranslation(local, folder.path()));
        EXPECT_EQ(ui::gridText("NoDataToDisplay", "fallback"), "<Sem dados>");
    }
    // Once the localizer has been destroyed, gridText falls back.
    EXPECT_EQ(ui::gridText("NoDataToDisplay", "fallback"), "fallback");
}
