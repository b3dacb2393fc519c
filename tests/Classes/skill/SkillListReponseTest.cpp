/*
 * Checks that SkillListReponse and its avatar edition read a skill list body in wire order: free
 * points, a branch count, the branches with their entries nested inside, and two panel
 * requirements after the last branch. Bodies are written by hand, with entry adding one skill at a
 * time. A body without branches and one that is cut short show what a read leaves in the list.
 */
#include "Classes/skill/SkillListReponse.h"

#include "tests/support/game/Received.h"

#include <gtest/gtest.h>
#include <memory>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// In wire order the fixed values are iconId 7, level 2, maxLevel 5, state 1, which the test
// expects to equal kRaisable, zdMark 3 and, after preId, showLevel 4.
Packet& entry(Packet& packet, uint8_t line, uint8_t slot, uint32_t id, uint32_t preId) {
    // Each byte of its own value, so that two reads that swap show.
    return packet.u8(line).u8(slot).u32(id).string("Strike").u16(7).u8(2).u8(5).u8(1).u8(3).u32(preId).u8(4);
}

struct Edition {
    std::unique_ptr<SkillListReponse> (*make)();
    uint16_t type;
};

const Edition kEditions[] = {
    {[] { return std::make_unique<SkillListReponse>(); }, 0x3301},
    {[] { return std::unique_ptr<SkillListReponse>(std::make_unique<AvatarSkillListReponse>()); }, 0x7401},
};

TEST(SkillListReponse, BothEditionsReadTheBranchesEntriesAndPanelsInWireOrder) {
    for (const Edition& edition : kEditions) {
        const auto list = edition.make();
        EXPECT_EQ(list->getType(), edition.type);

        // An empty branch is followed at once by the next.
        Packet packet(edition.type);
        packet.u16(3).u8(2);
        // The last byte of a branch head is its entry count: 0 here and 2 for Flame, so exactly
        // two entry calls must follow that one.
        packet.u8(1).string("Blade").u16(40).u8(8).u8(9).u8(0);
        packet.u8(2).string("Flame").u16(12).u8(0).u8(0).u8(2);
        entry(packet, 1, 6, 0x01020304, 0);
        entry(packet, 2, 0, 11, 0x01020304);
        packet.u16(30).u16(45);
        ASSERT_TRUE(readsWhole(*list, packet));

        EXPECT_EQ(list->freePoints, 3);
        ASSERT_EQ(list->branches.size(), 2u);
        EXPECT_EQ(list->branches[0].branchId, 1);
        EXPECT_EQ(list->branches[0].branchName, "Blade");
        EXPECT_EQ(list->branches[0].branchValue, 40);
        EXPECT_EQ(list->branches[0].branchByte1, 8);
        EXPECT_EQ(list->branches[0].branchByte2, 9);
        EXPECT_EQ(list->branches[1].branchName, "Flame");
        EXPECT_TRUE(list->branches[0].entries.empty());
        ASSERT_EQ(list->branches[1].entries.size(), 2u);
        const SkillListEntry& first = list->branches[1].entries[0];
        EXPECT_EQ(first.line, 1);
        EXPECT_EQ(first.slot, 6);
        EXPECT_EQ(first.skillId, 0x01020304u);
        EXPECT_EQ(first.name, "Strike");
        EXPECT_EQ(first.iconId, 7);
        EXPECT_EQ(first.level, 2);
        EXPECT_EQ(first.maxLevel, 5);
        EXPECT_EQ(first.state, SkillListEntry::kRaisable);
        EXPECT_EQ(first.zdMark, 3);
        EXPECT_EQ(first.showLevel, 4);
        EXPECT_EQ(list->branches[1].entries[1].preSkillId, 0x01020304u);
        // Comparing addresses shows that findSkill returns the stored entry and not a copy. Id 11
        // lies in the second branch, so the search has to get past the empty first one.
        EXPECT_EQ(list->findSkill(11), &list->branches[1].entries[1]);
        EXPECT_EQ(list->findSkill(12), nullptr);
        EXPECT_EQ(list->panel2Requirement, 30);
        EXPECT_EQ(list->panel3Requirement, 45);
    }
}

TEST(SkillListReponse, WithoutBranchesThePanelsAreStillReadAndACountBeyondTheBodyMakesNoBranchPastIt) {
    SkillListReponse list;
    ASSERT_TRUE(readsWhole(list, Packet(0x3301).u16(0).u8(0).u16(20).u16(50)));
    EXPECT_TRUE(list.branches.empty());
    EXPECT_EQ(list.panel3Requirement, 50);

    // 200 branches announced, one sent: it stays, and the panels after the list keep their first values.
    Packet cut(0x3301);
    cut.u16(1).u8(200).u8(1).string("").u16(6).u8(0).u8(0).u8(0);
    const auto package = received(cut);
    list.read(*package);
    EXPECT_TRUE(package->truncated());
    ASSERT_EQ(list.branches.size(), 1u);
    EXPECT_EQ(list.branches[0].branchValue, 6);
    // The same list held 20 and 50 from the read above, so 0 shows that read resets both before it
    // fills them.
    EXPECT_EQ(list.panel2Requirement, 0);
    EXPECT_EQ(list.panel3Requirement, 0);
}

} // namespace
} // namespace test
