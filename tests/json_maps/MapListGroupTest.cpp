/*
 * Checks that a MapListGroup runs each definition's factory in order when it is built and answers
 * lookups by index and by name. Destroying the group frees the lists in definition order, and each
 * list frees its mappings first to last.
 */
#include <gtest/gtest.h>

#include <array>

#include "RecordedMapping.h"
#include "json_maps/MapListGroup.h"

using json_maps::MapList;
using json_maps::MapListDefinition;
using json_maps::MapListGroup;

// Three lists of two recorded mappings each, logging when each list is built and each mapping freed.
class MapListGroupOrder : public ::testing::Test {
protected:
    MapListDefinition definition(const QString& name) {
        // The factory captures name by value, so each list built later still logs its own name and
        // calls its mappings name1 and name2.
        return {name, [this, name] {
                    built.append(name);
                    auto list = std::make_unique<MapList>();
                    for (const QString& suffix : {QStringLiteral("1"), QStringLiteral("2")})
                        list->add(name + suffix, std::make_unique<RecordedMapping>(name + suffix, freed));
                    return list;
                }};
    }
    QStringList built;
    QStringList freed;
};

TEST_F(MapListGroupOrder, BuildsAndFreesInTheOrderOfItsDefinitions) {
    const std::array definitions{definition("A"), definition("B"), definition("C")};
    auto group = std::make_unique<MapListGroup>(definitions);

    EXPECT_EQ(built, QStringList({"A", "B", "C"}));
    EXPECT_TRUE(freed.isEmpty());
    ASSERT_EQ(group->size(), 3);
    EXPECT_EQ(group->name(1), "B");
    EXPECT_EQ(group->find(u"B"), group->list(1));
    EXPECT_EQ(group->find(u"D"), nullptr);

    group.reset();

    // All six names in one order show that a whole list is freed before the next one starts.
    EXPECT_EQ(freed, QStringList({"A1", "A2", "B1", "B2", "C1", "C2"}));
}
