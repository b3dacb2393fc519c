// The sign-in and on-line reward requests hold the player's touches themselves, from before they go until
// their answer comes; the other reward requests leave that to their screens.

#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/net/SendHandler.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using S = quivane::SendHandler;
using quivane::TopMessage;
using ClaimRequests = OnBareStage;

TEST_F(ClaimRequests, TheSignInAndOnLineClaimsOpenTheWaitAsTheySend) {
    const struct {
        std::function<void()> send;
        uint16_t type;
        bool waits;
    } cases[] = {
        {S::reqGetOnLineBigReward, 0x530D, true},    {S::reqSignInDayInfo, 0x5310, true},
        {S::reqSignInRewardInfo, 0x5312, true},      {[] { S::reqGetSignInReward(3); }, 0x5314, true},
        {S::reqOnLineRewardItemList, 0x530B, false}, {[] { S::reqGetLoginReward(3); }, 0x5321, false},
    };
    for (const auto& [send, type, waits] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << type);
        quivane::closeNetWait();
        TopMessage::msgId = 0;
        send();
        EXPECT_EQ(netWaitShown(), waits);
        EXPECT_EQ(TopMessage::msgId, waits ? TopMessage::kNoMessage : 0);
        EXPECT_EQ(server.next(type).type, type);
        if (!waits)
            continue;
        // The wait is the usual one, which only its time ends here.
        runFor(TopMessage::kDefaultWaitSeconds - 1);
        EXPECT_TRUE(netWaitShown());
        runFor(1.5);
        EXPECT_FALSE(netWaitShown());
    }
}

} // namespace
} // namespace test
