/*
 * Checks the script parser from both sides. A valid source becomes steps that keep their line
 * number, verb, words and the rest of the line as text. A malformed line is refused with a
 * ScriptSyntaxError whose message names that line.
 */
#include <gtest/gtest.h>

#include "automation/Script.h"

using automation::parseScript;
using automation::ScriptSyntaxError;

TEST(Script, StepsKeepTheirLineTheirWordsAndTheTextToTheEndOfTheLine) {
    const auto steps =
        parseScript(QStringLiteral("# comentário\r\n\r\n  cell grid 2 PLACA  ABC 1D23 \n"
                                   "expect message Linha 1\\nLinha 2\nfile cancel\rclose\n"));
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].verb, QStringLiteral("cell"));
    EXPECT_EQ(steps[0].words,
              QStringList({QStringLiteral("grid"), QStringLiteral("2"), QStringLiteral("PLACA")}));
    // The text after cell's three words loses its leading and trailing spaces but keeps its inner
    // one.
    EXPECT_EQ(steps[0].text, QStringLiteral("ABC 1D23"));
    EXPECT_EQ(steps[1].verb, QStringLiteral("expect message"));
    // The backslash and n stay two plain characters, because the parser does not unescape them.
    EXPECT_EQ(steps[1].text, QStringLiteral("Linha 1\\nLinha 2"));
    EXPECT_EQ(steps[2].text, QStringLiteral("cancel"));
    EXPECT_EQ(steps[3].line, 6);
}

TEST(Script, ALineThatIsNotAStepIsRefusedWithItsNumber) {
    const struct {
        const char* source;
        const char* why;
    } cases[] = {
        {"click\n", "line 1: \"click\" needs 1 word(s)"},
        {"click a b\n", "line 1: unexpected \"b\" after \"click\""},
        {"close\nexpect\n", "line 2: unknown step \"expect\""},
        {"answer maybe\n", "line 1: \"answer\" takes yes|no|ok|cancel"},
        {"row grid\n", "line 1: \"row\" needs 2 word(s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            parseScript(QString::fromUtf8(c.source));
            ADD_FAILURE() << "accepted";
        } catch (const ScriptSyntaxError& error) {
            EXPECT_STREQ(error.what(), c.why);
        }
    }
}
