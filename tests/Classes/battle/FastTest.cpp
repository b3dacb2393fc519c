#include "Classes/battle/Fast.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;

template <typename Record> engine::Ref<Fast> readAs(FastKind kind, const Record& record) {
    sample::Packet packet(0x3400);
    const auto package = received(sample::writeShortcut(packet, record));
    auto fast = Fast::read(kind, *package);
    EXPECT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining() == 0, !fast->isNull());
    return fast;
}

TEST(Shortcuts, ASkillsRecordGivesItsDisplayAndWholeSeconds) {
    const auto fast = readAs(FastKind::Soul, sample::Skill{.id = 7,
                                                           .castTime = 12,
                                                           .channelTime = 25,
                                                           .cooldown = 35,
                                                           .castEffect{1, 2},
                                                           .channelEffect{3, 4},
                                                           .fireEffect{5, 6},
                                                           .flightEffect{7, 8},
                                                           .displayType = 2});
    ASSERT_TRUE(fast->isSoulFast());
    EXPECT_EQ(static_cast<SkillFast&>(*fast).display,
              (SkillDisplay{12, 1, 2, 25, 3, 4, 3, 0, 0, 5, 6, 7, 8, 2}));

    // A report never leaves the total below the skill's own cooldown, whatever the shared one has made of it.
    fast->resetCd(0.5f);
    fast->upDateCd(1.5f);
    EXPECT_EQ(std::pair(fast->getCdNow(), fast->getTotalCD()), std::pair(1.5f, 3.0f));
    fast->upDateCd(8);
    fast->upDateCd(1);
    EXPECT_EQ(fast->getTotalCD(), 3);
}

TEST(Shortcuts, AnItemsTotalOnlyGrowsAndOtherKindsAreEmpty) {
    const sample::ItemShortcut potion{.templateId = 9, .cooldown = 59, .channelTime = 15, .count = 4};
    const auto item = readAs(FastKind::SecondItem, potion);
    ASSERT_TRUE(item->isItemFast());
    EXPECT_EQ(item->getNum(), 4);
    EXPECT_EQ(item->getTotalCD(), 5);
    item->upDateCd(8);
    item->upDateCd(1);
    EXPECT_EQ(item->getTotalCD(), 8);

    const auto empty = readAs(FastKind(9), potion);
    empty->upDateCd(8);
    EXPECT_TRUE(empty->isNull());
    EXPECT_EQ(empty->getCdNow(), 0);
}

TEST(Shortcuts, AnItemRecordLeavesItsCountToTheListAndOwnsItsUnitId) {
    // available, template 9, unit id (kind in its last byte), picture 42, total 59, left 123, channel 15,
    // and the count that a list puts after the record.
    const auto package = received(sample::Packet(0x3400).bytes(
        sample::fromHex("01 09000000 0102030405060700 2a00 3b000000 7b000000 0f000000 04000000")));
    ItemFast item;
    item.readFast(*package);
    EXPECT_EQ(package->remaining(), 4u);
    EXPECT_EQ(item.getNum(), 0);
    EXPECT_TRUE(item.isAvailable());
    EXPECT_EQ(item.getId(), 9u);
    EXPECT_EQ(item.getPic_id(), 42);
    EXPECT_EQ(item.getChannelTime(), 15);
    // A remaining cooldown above the total leaves the total as it came.
    EXPECT_EQ(std::pair(item.getCdNow(), item.getTotalCD()), std::pair(12.0f, 5.0f));
    ASSERT_NE(item.getUnitId(), nullptr);
    EXPECT_EQ(*item.getUnitId(), UnitId(sample::fromHex("0102030405060700").data()));

    item.setUId(nullptr);
    EXPECT_EQ(item.getUnitId(), nullptr);
}

} // namespace
} // namespace test
