/*
 * Feeds hand-built packets to the VIP message readers and to the VIP state, then checks the fields
 * that come out. The first test follows one standing through two messages: the level reply comes
 * first and the push second, and the later checks depend on that order. The second test only
 * decodes its packets and leaves the VIP state alone.
 */
#include "Classes/reward/vip/VipState.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/reward/vip/VipMessages.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

#include <tuple>

namespace test {
namespace {

using namespace quivane;
using VipStanding = OnBareStage;

TEST_F(VipStanding, TheReplySetsTheBrowsedLevelAndThePushTheHighest) {
    Packet levels = Packet(0x5601).u8(10).u8(2).u32(150).u32(300).u8(1).string("More room");
    levels.u8(2).u8(0).u8(1).string("Faster").u8(2);
    levels.u8(0).u8(1).u8(1).u16(5).u8(1).u32(77).u8(3).u8(0);
    QVVIPLevelResponse reply;
    ASSERT_TRUE(readsWhole(reply, levels));
    // Level 0 sends a count of 0 privileges, so "Faster" lands at index 1.
    EXPECT_EQ(reply.levelPrivileges.at(1).at(0).text, "Faster");
    EXPECT_EQ(reply.levelGifts.at(0).at(0).goodsId, 77u);
    // Each count is kept beside its list, and the working list holds the level read last.
    EXPECT_EQ(std::tuple(reply.privilegeCount, reply.levelCount, reply.giftCount, reply.giftLevelCount),
              std::tuple(uint8_t(1), uint8_t(2), uint8_t(0), uint8_t(1)));
    EXPECT_EQ(reply.readCount, 1);
    // Asserted, not just expected, because indexing an empty vector below would be undefined
    // behaviour.
    ASSERT_EQ(reply.readGifts.size(), 1u);
    EXPECT_EQ(reply.readGifts[0].goodsId, 77u);
    EXPECT_EQ(reply.readPrivileges.at(0).text, "Faster");

    // The truncated packet goes in before the whole one, while the level still reads 0, so a
    // half-applied reply could show.
    VipState::updateVipInfo(*received(cutShort(levels)));
    EXPECT_EQ(VipState::getCurVIPLevel(), 0);
    VipState::updateVipInfo(*received(levels));
    EXPECT_EQ(VipState::getCurVIPDiamonds(), 150u);
    // The reply starts with 10 too, yet the highest level stays 0 until the push brings it.
    EXPECT_EQ(VipState::getMaxVIPLevel(), 0);

    ASSERT_TRUE(VipState::readVipChange(*received(Packet(0x5608).u8(10).u8(3).u32(310).u32(600))));
    EXPECT_EQ(VipState::getMaxVIPLevel(), 10);
    EXPECT_EQ(MainController::userData->getCurVIP(), 3);
    // The push's 3 went to the user data; the browsed index keeps the reply's 2.
    EXPECT_EQ(VipState::m_bVipIndex, 2);
}

TEST_F(VipStanding, EachPrivilegeFunctionAndGiftBagIsReadWhole) {
    // A function still closed keeps the level that opens it; one open still carries the field.
    Packet functions = Packet(0x5605).u8(2).u16(7).u16(70).u8(0).u16(4).u16(2).u16(20).u8(1).u16(0);
    QVVIPPrivilegeResponse privileges;
    ASSERT_TRUE(readsWhole(privileges, functions));
    ASSERT_EQ(privileges.functions.size(), 2u);
    EXPECT_EQ(std::tuple(privileges.functions[0].functionType, privileges.functions[0].pictureId,
                         privileges.functions[0].open, privileges.functions[0].needLevel),
              std::tuple(uint16_t(7), uint16_t(70), uint8_t(0), uint16_t(4)));
    // Reading 2 here shows that the closed function before it took exactly its seven bytes: 2 + 2
    // + 1 + 2.
    EXPECT_EQ(privileges.functions[1].functionType, 2);

    Packet bags = Packet(0x5603).u8(1).u16(31).u8(1).u32(7752).string("Silver chest");
    QVVIPGiftBagResponse gifts;
    ASSERT_TRUE(readsWhole(gifts, bags));
    ASSERT_EQ(gifts.bags.size(), 1u);
    EXPECT_EQ(
        std::tuple(gifts.bags[0].iconId, gifts.bags[0].claimable, gifts.bags[0].goodsId, gifts.bags[0].name),
        std::tuple(uint16_t(31), uint8_t(1), uint32_t(7752), std::string("Silver chest")));
}

} // namespace
} // namespace test
