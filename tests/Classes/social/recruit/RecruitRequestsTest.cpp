// The recruit rewards' requests as the stand-in server receives them.

#include "Classes/net/SendHandler.h"
#include "Classes/social/recruit/RecruitMessages.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

// Sends both requests through SendHandler and checks what the server receives: an empty body when
// asking for the state, and for a claim the needed number in 32 bits, low byte first, so 5 arrives
// as 05000000.
class RecruitRequests : public OnBareStage {};

TEST_F(RecruitRequests, AskingIsEmptyAndAClaimNamesItsNeededNumber) {
    SendHandler::sendMessage(RecruitRequest());
    EXPECT_TRUE(isEmptyRequest(server.next(0x4C4A)));
    GetRecruitRewardRequset claim;
    claim.setNeedNum(5);
    SendHandler::sendMessage(claim);
    EXPECT_EQ(server.next(0x4C4C).body, hex("05000000"));
}

} // namespace
} // namespace test
