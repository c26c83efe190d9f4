/*
 * Checks ParameterList, which reads key=value lines, finds keys without regard to case, and writes
 * its lines back with CRLF endings.
 */
#include <gtest/gtest.h>

#include "platform/db/ParameterList.h"

using db::ParameterList;

TEST(ParameterList, KeysAreFoundWithoutRegardToCase) {
    ParameterList params = ParameterList::fromText(QStringLiteral("LANGUAGE=2\r\nDEFAULT COMPANY=7\r\n"));
    EXPECT_EQ(params.value(QStringLiteral("language")), QStringLiteral("2"));
    EXPECT_EQ(params.value(QStringLiteral("Default Company")), QStringLiteral("7"));
    EXPECT_TRUE(params.value(QStringLiteral("USER NAME")).isEmpty());

    params.setValue(QStringLiteral("default company"), QStringLiteral("3"));
    EXPECT_EQ(params.lines().size(), 2);
    // setValue replaced the existing line in place under the key spelling it was given, rather
    // than adding a third line.
    EXPECT_EQ(params.toText(), QStringLiteral("LANGUAGE=2\r\ndefault company=3\r\n"));
}

TEST(ParameterList, ValueKeepsEverythingAfterTheFirstEqualsSign) {
    // The value splits at the first '=' only, a key with nothing after '=' exists with an empty
    // value, and the last line needs no line ending.
    const ParameterList params = ParameterList::fromText(QStringLiteral("PASSWORD=a=b\nEMPTY="));
    EXPECT_EQ(params.value(QStringLiteral("PASSWORD")), QStringLiteral("a=b"));
    EXPECT_TRUE(params.contains(QStringLiteral("empty")));
    EXPECT_TRUE(params.value(QStringLiteral("EMPTY")).isEmpty());
}
