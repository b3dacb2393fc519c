// The guild battle's requests as the stand-in server receives them.

#include "Classes/legion/battle/LegionBattleMessages.h"
#include "Classes/net/SendHandler.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

class LegionBattleRequests : public OnBareStage {};

TEST_F(LegionBattleRequests, TheRankingRequestsGoWithEmptyBodies) {
    SendHandler::sendMessage(LegionBattlePersonLBRequest());
    EXPECT_TRUE(isEmptyRequest(server.next(0xD093)));
    SendHandler::sendMessage(LegionBattleLegionLBRequest());
    EXPECT_TRUE(isEmptyRequest(server.next(0xD095)));
}

} // namespace
} // namespace test
