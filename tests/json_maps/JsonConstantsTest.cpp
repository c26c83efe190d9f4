#include <gtest/gtest.h>

#include "json_maps/JsonConstants.h"

TEST(JsonConstants, AreTheJsonBooleansAndNull) {
    EXPECT_TRUE(json_maps::jsonFalse().isBool());
    EXPECT_FALSE(json_maps::jsonFalse().toBool(true));
    EXPECT_TRUE(json_maps::jsonTrue().isBool());
    EXPECT_TRUE(json_maps::jsonTrue().toBool(false));
    EXPECT_TRUE(json_maps::jsonNull().isNull());
}
