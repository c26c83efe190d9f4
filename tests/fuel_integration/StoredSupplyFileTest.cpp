/*
 * Checks epta::storedFileName by table: only the name's last path part stays, with surrounding
 * blanks, forbidden characters and line breaks removed; a name left empty or as '..' gives an
 * empty result; in these cases txt, TXT and csv stay while other extensions become txt.
 */
#include <gtest/gtest.h>

#include "fuel_integration/StoredSupplyFile.h"

TEST(StoredSupplyFile, NamesStayOneTextFileOfTheFolder) {
    const struct {
        const char* name;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"abast_0305", "txt", "abast_0305.txt"},
        {"abast_0305", "TXT", "abast_0305.TXT"},
        {"  abast  ", "", "abast"},  // no extension, no trailing dot
        {"semext", nullptr, "semext"},
        {"../../.bashrc", "", ".bashrc"},
        {"..\\..\\Windows\\boot", "ini", "boot.txt"},
        {"run", "sh", "run.txt"},
        {"relatorio", "exe", "relatorio.txt"},
        {"a<b>c:d|e?f*", "csv", "abcdef.csv"},
        {"linha\nquebrada", "txt", "linhaquebrada.txt"},
        {"..", "txt", ""},
        {"", "txt", ""},
        {"abast", "../x", "abast.txt"},
    };
    // On failure the case is named, with a nullptr extension printed as null.
    for (const auto& c : cases)
        EXPECT_EQ(epta::storedFileName(QString::fromUtf8(c.name), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.expected))
            << c.name << " / " << (c.extension ? c.extension : "null");
}
