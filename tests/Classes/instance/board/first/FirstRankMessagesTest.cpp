// The race-to-first replies, read from literal bodies.

#include "Classes/instance/board/first/FirstRankMessages.h"

#include "Classes/net/NetPackage.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// Feeds hand-built bodies to the two race-to-first replies and checks the fields that their
// readers fill in. twoGroups() is the sound list of groups: one test reads it whole, another hands
// it over cut short. Lists that claim more than they hold must leave no groups behind.
Packet twoGroups() {
    Packet info(0x3C27);
    info.u8(2);
    // The third byte counts the steps, and each step is two texts. So the 2 here takes four
    // strings, and the second step is a pair of empty ones, which still counts as a step.
    info.u8(1).u8(0xFF).u8(2).string("Day 1").string("Brenna").string("").string("");
    // With a step count of 0 no strings follow, so this group is three bytes long.
    info.u8(2).u8(0).u8(0);
    return info;
}

TEST(FirstRankMessages, GroupsHoldTheirStepsInOrder) {
    FirstRankInfoResponse info;
    ASSERT_TRUE(readsWhole(info, twoGroups()));
    ASSERT_EQ(info.groups.size(), 2u);
    EXPECT_EQ(info.groups[0].first, 1);
    EXPECT_EQ(info.groups[0].second, 0xFF);
    ASSERT_EQ(info.groups[0].steps.size(), 2u);
    EXPECT_EQ(info.groups[0].steps[0].first, "Day 1");
    EXPECT_EQ(info.groups[0].steps[0].second, "Brenna");
    EXPECT_EQ(info.groups[0].steps[1].first, "");
    EXPECT_THAT(info.groups[1].steps, IsEmpty());

    // The smallest steps, two empty texts, fill a group to its largest count.
    Packet full(0x3C27);
    full.u8(1).u8(0).u8(0).u8(255);
    for (int step = 0; step < 255; ++step)
        full.string("").string("");
    FirstRankInfoResponse crowded;
    ASSERT_TRUE(readsWhole(crowded, full));
    EXPECT_EQ(crowded.groups.at(0).steps.size(), 255u);

    FirstRankInfoResponse none;
    // A lone count of 0 is a whole body, not a cut one.
    ASSERT_TRUE(readsWhole(none, Packet(0x3C27).u8(0)));
    EXPECT_THAT(none.groups, IsEmpty());
}

TEST(FirstRankMessages, TheRewardsAreItemsBetweenTheTitleAndAClosingByte) {
    Packet award(0x3C29);
    award.string("First to level 60").u8(2);
    sample::writeItem(award, {.templateId = 61, .count = 5, .name = "Elixir", .quality = 4, .icon = 8});
    sample::writeItem(award, {.templateId = 62, .name = "Banner"});
    award.u8(0xFF);
    FirstRankAwardInfoResponse info;
    ASSERT_TRUE(readsWhole(info, award));
    EXPECT_EQ(info.title, "First to level 60");
    ASSERT_EQ(info.items.size(), 2u);
    EXPECT_EQ(info.items[0]->templateId, 61u);
    EXPECT_EQ(info.items[0]->count, 5);
    EXPECT_EQ(info.items[0]->quality, 4);
    EXPECT_EQ(info.items[0]->iconId, 8);
    EXPECT_EQ(info.items[1]->name, "Banner");
    EXPECT_EQ(info.closing, 0xFF);

    EXPECT_THAT(cutsTaken(award, [](NetPackage& body) { FirstRankAwardInfoResponse().read(body); }),
                IsEmpty());
}

TEST(FirstRankMessages, ACutListOrACountBeyondItsBodyGivesNoGroups) {
    EXPECT_THAT(cutsTaken(twoGroups(),
                          [](NetPackage& body) {
                              // The response is new for each body, so groups left from another cut
                              // cannot hide a failure. The first group may be readable in full,
                              // yet it must not stay when the rest is missing.
                              FirstRankInfoResponse info;
                              info.read(body);
                              EXPECT_THAT(info.groups, IsEmpty());
                          }),
                IsEmpty());
    // The first body claims 255 groups but holds the three bytes of one group without steps. The
    // second claims 255 steps and holds the two texts of one. Both have a readable beginning,
    // which must not be kept.
    const struct {
        const char* what;
        Packet body;
    } tooMany[] = {
        {"groups", Packet(0x3C27).u8(255).u8(1).u8(1).u8(0)},
        {"steps", Packet(0x3C27).u8(1).u8(1).u8(1).u8(255).string("A").string("B")},
    };
    for (const auto& [what, body] : tooMany) {
        FirstRankInfoResponse info;
        const auto package = received(body);
        info.read(*package);
        EXPECT_TRUE(package->truncated()) << what;
        EXPECT_THAT(info.groups, IsEmpty()) << what;
    }
}

} // namespace
} // namespace test
