#include "Classes/battle/Fast.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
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

TEST(Shortcuts, ASkillRecordIsReadFieldByFieldAndMakesAPlainSkill) {
    // available, id 7, level 3, name "Ax", icon 9, inactive, an area of 2 by 3 tiles at range 5 (effect 6),
    // cast 12 with 1/2, channel 25 with 3/4, cooldown 15 and 35 left, fire 5/6, no uses left, MP 16, HP 32,
    // flight 7/8 and display type 2.
    const auto package = received(sample::Packet(0x3400).bytes(
        sample::fromHex("01 07000000 03 0200417845 0900 00 04 05 06 02 03 0c00 01000200 1900 03000400"
                        "0f00 2300 05000600 0000 10000000 20000000 07000800 02")));
    SkillFast skill;
    skill.setType(FastKind::Soul);
    skill.readFast(*package);
    EXPECT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);

    EXPECT_TRUE(skill.isSkillFast());
    EXPECT_TRUE(skill.isAvailable());
    EXPECT_EQ(std::tuple(skill.getId(), skill.show.level, skill.show.name, skill.show.iconId),
              std::tuple(7u, 3, std::string("Ax"), 9));
    EXPECT_FALSE(skill.active);
    EXPECT_EQ(std::tuple(skill.targetType, skill.targetRange, skill.effectType), std::tuple(4, 5, 6));
    EXPECT_EQ(skill.size, engine::Size(2, 3));
    EXPECT_EQ(std::tuple(skill.getNum(), skill.mpCost, skill.hpCost), std::tuple(0, 16u, 32u));
    EXPECT_EQ(skill.display, (SkillDisplay{12, 1, 2, 25, 3, 4, 1, 3, 0, 5, 6, 7, 8, 2}));
    // The fraction of the tenths goes; what is left may exceed the total, as the record says.
    EXPECT_EQ(std::pair(skill.getCdNow(), skill.getTotalCD()), std::pair(3.0f, 1.0f));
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

class ShortcutIcons : public InGame {};

// Skills and items take their pictures from folders of their own; a picture that the content lacks gives
// none.
TEST_F(ShortcutIcons, EachKindShowsThePictureOfItsOwnFolder) {
    const auto shows = [](engine::Sprite* icon, const std::string& path) {
        const engine::Ref<engine::Sprite> shown(icon);
        const engine::Ref<engine::Sprite> expected(ui::UIResourcesManage::create(path, false));
        return shown && expected && shown->getTexture() == expected->getTexture();
    };
    SkillFast skill;
    skill.show.iconId = 3;
    ItemFast item;
    item.setPic_id(1);
    EXPECT_TRUE(shows(skill.getIcon(), "skillicon/3.png"));
    EXPECT_TRUE(shows(skill.getUnuseIcon(), "skillicongray/3.png"));
    EXPECT_TRUE(shows(item.getIcon(), "item/1.png"));
    EXPECT_EQ(NULLFast().getIcon(), nullptr);

    allowMissing("skillicon/65000.png");
    skill.show.iconId = 65000;
    EXPECT_EQ(skill.getIcon(), nullptr);
}

} // namespace
} // namespace test
