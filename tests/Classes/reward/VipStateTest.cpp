#include "Classes/reward/vip/VipState.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/reward/vip/VipMessages.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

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
    EXPECT_EQ(reply.levelPrivileges.at(1).at(0).text, "Faster");
    EXPECT_EQ(reply.levelGifts.at(0).at(0).goodsId, 77u);

    VipState::updateVipInfo(*received(cutShort(levels)));
    EXPECT_EQ(VipState::getCurVIPLevel(), 0);
    VipState::updateVipInfo(*received(levels));
    EXPECT_EQ(VipState::getCurVIPDiamonds(), 150u);
    EXPECT_EQ(VipState::getMaxVIPLevel(), 0);

    ASSERT_TRUE(VipState::readVipChange(*received(Packet(0x5608).u8(10).u8(3).u32(310).u32(600))));
    EXPECT_EQ(VipState::getMaxVIPLevel(), 10);
    EXPECT_EQ(MainController::userData->getCurVIP(), 3);
    EXPECT_EQ(VipState::m_bVipIndex, 2);
}

} // namespace
} // namespace test
