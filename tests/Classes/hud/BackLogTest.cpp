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

    // Mark A stands before mark B and the sum, under its own tag.
    deliver(Packet(0x332C).u8(1));
    deliver(Packet(0x611D).u32(3).u8(1));
    EXPECT_EQ(number(badge), "");
    EXPECT_NE(badge.getChildByTag(11), nullptr);
    deliver(Packet(0x611D).u32(3).u8(0));
    EXPECT_EQ(badge.getChildByTag(11), nullptr);
    EXPECT_NE(badge.getChildByTag(12), nullptr);
    deliver(Packet(0x332C).u8(0));
    EXPECT_EQ(number(badge), "5");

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

TEST_F(Badges, EachKindShowsItsCounterAndRedrawsOnItsReplies) {
    struct Row {
        tEBackLogType kind;
        Packet reply;
        const char* shown;
    };
    const Row counters[] = {
        {kBackLogA, Packet(0x611D).u32(1).u8(0), "1"},   {kBackLogB, Packet(0x3316).u32(2), "2"},
        {kBackLogC, Packet(0x7416).u32(3), "3"},         {kBackLogD, Packet(0xD070).u32(4), "4"},
        {kBackLogE, Packet(0x272E).u32(5), "5"},         {kBackLogF, Packet(0x5609).u32(6), "6"},
        {kBackLogG, Packet(0x560A).u32(7), "7"},         {kBackLogI, Packet(0x560B).u32(8), "8"},
        {kBackLogJ, Packet(0xD06C).u32(9), "9"},         {kBackLogK, Packet(0xD06A).u32(10), "10"},
        {kBackLogL, Packet(0xD06B).u32(11), "11"},       {kBackLogM, Packet(0x3871).u32(12), "12"},
        {kBackLogN, Packet(0x6D06).u8(0).u32(13), "13"}, {kBackLogO, Packet(0x435E).u32(14), "14"},
        {kBackLogP, Packet(0x435D).u32(15), "15"},       {kBackLogQ, Packet(0x3C10).u8(16), "16"},
        {kBackLogR, Packet(0x3C22).u8(17), "17"},        {kBackLogS, Packet(0x3C23).u8(18), "18"},
        {kBackLogT, Packet(0x3C24).u8(19), "19"},        {kBackLogU, Packet(0x3C25).u8(20), "20"},
        {kBackLogV, Packet(0x6204).u8(21), "21"},        {kBackLogW, Packet(0x531D).u32(22), "22"},
        {kBackLogH, Packet(0x6641).u32(23), "23"},
    };
    // Every badge is up before any reply, so each must hear its own to show it.
    std::vector<BackLog*> badges;
    for (const Row& row : counters)
        badges.push_back(hang(row.kind));
    BackLog& guild = *hang(kBackLogGuild);
    BackLog& home = *hang(kBackLogHome);
    for (size_t index = 0; index < std::size(counters); ++index) {
        deliver(counters[index].reply);
        EXPECT_EQ(number(*badges[index]), counters[index].shown) << counters[index].kind;
    }
    EXPECT_EQ(number(guild), "42"); // L + M + K + J
    EXPECT_EQ(number(home), "58");  // N + D + E + P + V

    // The home badge adds counter E without hearing of it, and hears counter O without adding it.
    deliver(Packet(0x272E).u32(105));
    EXPECT_EQ(number(home), "58");
    deliver(Packet(0x435E).u32(14));
    EXPECT_EQ(number(home), "158");
    EXPECT_EQ(number(guild), "42");

    struct MarkRow {
        tEBackLogType kind;
        Packet cleared;
        Packet set;
        int tag;
    };
    const MarkRow marks[] = {
        {kBackLogMarkB, Packet(0x332C).u8(0), Packet(0x332C).u8(1), 12},
        {kBackLogMarkC, Packet(0x742C).u8(0), Packet(0x742C).u8(1), 12},
        {kBackLogMarkD, Packet(0x433A).u8(0), Packet(0x433A).u8(1), 15},
        {kBackLogMysteryShop, Packet(0x7B08).u8(0).u8(0), Packet(0x7B08).u8(0).u8(3), 14},
        {kBackLogA, Packet(0x611D).u32(0).u8(0), Packet(0x611D).u32(1).u8(1), 11},
    };
    for (const MarkRow& row : marks) {
        deliver(row.cleared);
        BackLog& badge = *hang(row.kind);
        EXPECT_EQ(badge.getChildByTag(row.tag), nullptr) << row.kind;
        EXPECT_FALSE(discShown(badge)) << row.kind;
        deliver(row.set);
        EXPECT_NE(badge.getChildByTag(row.tag), nullptr) << row.kind;
        EXPECT_EQ(number(badge), "") << row.kind;
        EXPECT_TRUE(discShown(badge)) << row.kind;
    }
}

TEST_F(Badges, OnlyTheKnownKindsAreMade) {
    EXPECT_NE(BackLog::create(kBackLogNone), nullptr);
    EXPECT_EQ(BackLog::create(kBackLogKinds), nullptr);
    EXPECT_EQ(BackLog::create(tEBackLogType(-1)), nullptr);
}

} // namespace
} // namespace quivane
