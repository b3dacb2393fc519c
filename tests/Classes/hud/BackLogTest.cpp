// The badges on buttons: each shows its counters or marks from the player's record, and redraws when a
// reply of its kind arrives.

#include "Classes/hud/notice/BackLog.h"
#include "Classes/app/UserData.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelAtlas.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace quivane {
namespace {

using test::Packet;

class Badges : public test::InGame {
protected:
    void deliver(const Packet& packet) { push(packet); }

    BackLog* hang(tEBackLogType kind) {
        BackLog* badge = BackLog::create(kind);
        if (badge)
            world().addChild(badge);
        return badge;
    }

    static std::string number(const BackLog& badge) {
        return dynamic_cast<engine::LabelAtlas*>(badge.getChildByTag(BackLog::kNumberTag))->getString();
    }
    static bool discShown(const BackLog& badge) {
        return badge.getChildByTag(BackLog::kDiscTag)->isVisible();
    }
};

TEST_F(Badges, ACombinedBadgeAddsItsCountersAndAMarkStandsForThem) {
    BackLog& badge = *hang(kBackLogAB);
    EXPECT_EQ(number(badge), "");
    EXPECT_FALSE(discShown(badge));

    deliver(Packet(0x611D).u32(3).u8(0));
    deliver(Packet(0x3316).u32(2));
    EXPECT_EQ(number(badge), "5");
    EXPECT_TRUE(discShown(badge));

    deliver(Packet(0x332C).u8(1));
    EXPECT_EQ(number(badge), "");
    EXPECT_TRUE(discShown(badge));
    EXPECT_NE(badge.getChildByTag(12), nullptr);
    deliver(Packet(0x332C).u8(0));
    EXPECT_EQ(number(badge), "5");
    EXPECT_EQ(badge.getChildByTag(12), nullptr);

    // A badge made later shows the record at once.
    EXPECT_EQ(number(*hang(kBackLogAB)), "5");
}

TEST_F(Badges, EachKindReadsItsOwnFields) {
    BackLog& pets = *hang(kBackLogN);
    BackLog& caravan = *hang(kBackLogCaravan);
    BackLog& tower = *hang(kBackLogO);

    deliver(Packet(0x6D06).u8(0).u32(4));
    EXPECT_EQ(number(pets), "4");
    // A status other than 0 carries no count.
    deliver(Packet(0x6D06).u8(1).u32(9));
    EXPECT_EQ(number(pets), "4");
    // A refusal changes nothing.
    deliver(test::refused(Packet(0x6D06).u8(0).u32(7)));
    EXPECT_EQ(number(pets), "4");

    // The caravan's mark follows its value, whatever the flag.
    deliver(Packet(0xD087).u8(0).u32(2));
    EXPECT_NE(caravan.getChildByTag(13), nullptr);
    EXPECT_TRUE(discShown(caravan));
    deliver(Packet(0xD087).u8(1).u32(0));
    EXPECT_EQ(caravan.getChildByTag(13), nullptr);
    EXPECT_FALSE(discShown(caravan));

    // What reads as negative shows nothing.
    deliver(Packet(0x435E).u32(0xFFFFFFF0));
    EXPECT_EQ(number(tower), "");
    EXPECT_FALSE(discShown(tower));
}

TEST_F(Badges, OnlyTheKnownKindsAreMade) {
    EXPECT_NE(BackLog::create(kBackLogNone), nullptr);
    EXPECT_EQ(BackLog::create(kBackLogKinds), nullptr);
    EXPECT_EQ(BackLog::create(tEBackLogType(-1)), nullptr);
}

} // namespace
} // namespace quivane
