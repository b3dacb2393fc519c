#include "Classes/avatar/sheet/CharacterMessages.h"

#include "Classes/avatar/sheet/SingleAttributeResponse.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Bytes;
using sample::Packet;

TEST(CharacterMessages, TheSummaryAndAMonsterAreReadToTheirLastField) {
    Packet packet = Packet(0x3501).string("Aldric").string("").string("").string("Brave").string("");
    packet.bytes(Bytes(12)).u32(860).u32(240).u16(12).u32(0).u64(0).bytes(Bytes(28)).u32(525);
    packet.u32(0).u32(0).string("").u8(3).u32(44);
    PersonalAttributeResponse summary;
    ASSERT_TRUE(readsWhole(summary, packet));
    EXPECT_EQ(summary.maxHp, 860u);
    EXPECT_EQ(summary.magicCrit, 525u);
    EXPECT_EQ(summary.zcjfPoints, 44u);

    SingleAttributeResponse monster;
    monster.readMonster(*received(Packet(0xAD02)
                                      .u32(5)
                                      .bytes(Bytes(13))
                                      .string("Wolf")
                                      .u16(0)
                                      .u16(21)
                                      .u16(100)
                                      .string("")
                                      .bytes(Bytes(41))
                                      .u8(2)
                                      .u8(11)));
    EXPECT_EQ(monster.attribute.actorNumber, 21);
    EXPECT_EQ(monster.attribute.attackKind, SingleAttribute::kNeverAttacks);
}

TEST(CharacterMessages, TheTitleCountIsBoundedByTheBody) {
    TitleListResponse list;
    for (const uint32_t count : {0xFFFFFFFFu, 1u}) {
        const Packet packet = Packet(0x6401).u32(0).string("").u32(count).u32(4).string("Brave").u8(1);
        EXPECT_EQ(readsWhole(list, packet), count == 1);
        EXPECT_EQ(list.titles.size(), count == 1 ? 1u : 0u);
    }
}

} // namespace
} // namespace test
