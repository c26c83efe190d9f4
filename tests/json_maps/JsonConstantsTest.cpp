/*
 * Checks that the shared JSON false, true and null values exist only between createJsonConstants
 * and releaseJsonConstants and hold the matching kinds. A second release must find nothing to
 * free.
 */
#include <gtest/gtest.h>

#include "json_maps/JsonConstants.h"

namespace {

bool anyConstant() {
    return json_maps::jsonFalse() || json_maps::jsonTrue() || json_maps::jsonNull();
}

TEST(JsonConstants, LiveFromCreationToReleaseAndAreTheJsonBooleansAndNull) {
    EXPECT_FALSE(anyConstant());  // not before the library loads
    // A second create and release round shows that an earlier release leaves nothing behind that
    // would stop a later create.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        json_maps::createJsonConstants();
        ASSERT_TRUE(json_maps::jsonFalse() && json_maps::jsonTrue() && json_maps::jsonNull());
        EXPECT_TRUE(json_maps::jsonFalse()->isBool());
        EXPECT_FALSE(json_maps::jsonFalse()->toBool(true));
        EXPECT_TRUE(json_maps::jsonTrue()->isBool());
        EXPECT_TRUE(json_maps::jsonTrue()->toBool(false));
        EXPECT_TRUE(json_maps::jsonNull()->isNull());
        json_maps::releaseJsonConstants();
        EXPECT_FALSE(anyConstant());
        json_maps::releaseJsonConstants();  // a second unload finds nothing to release
        EXPECT_FALSE(anyConstant());
    }
}

}  // namespace
