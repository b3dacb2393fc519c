// The guild battle's requests as the stand-in server receives them.

#include "Classes/legion/battle/LegionBattleMessages.h"
#include "Classes/net/SendHandler.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;

class LegionBattleRequests : public OnBareStage {};

TEST_F(LegionBattleRequests, TheRankingRequestsGoWithEmptyBodies) {
    SendHandler::sendMessage(LegionBattlePersonLBRequest());
    EXPECT_TRUE(server.next(0xD093).body.empty());
    SendHandler::sendMessage(LegionBattleLegionLBRequest());
    EXPECT_TRUE(server.next(0xD095).body.empty());
}

} // namespace
} // namespace test
