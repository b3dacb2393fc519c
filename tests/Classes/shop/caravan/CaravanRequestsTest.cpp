// The caravan requests as the stand-in server receives them.

#include "Classes/net/SendHandler.h"
#include "Classes/shop/caravan/CaravanMessages.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

using CaravanRequests = OnBareStage;

TEST_F(CaravanRequests, ReachTheServerAsWritten) {
    StartRunBusinessRequset start;
    start.setRoadType(2);
    SendHandler::sendMessage(start);
    // A friend's name that was never set still travels, as a length of 0 in two bytes, and the
    // closing 45 follows with or without a name.
    EXPECT_EQ(server.next(0x6A07).body, hex("02 | 0000 45"));
    start.setFriendName("Dara");
    SendHandler::sendMessage(start);
    // The same request goes out again, so road type 2 is kept; the length 4 is written low byte
    // first, before the four letters.
    EXPECT_EQ(server.next(0x6A07).body, hex("02 | 0400 44617261 45"));

    RobberyRunBusinessRequset look;
    look.setRoleId(2002);
    SendHandler::sendMessage(look);
    // 2002 is 0x07D2, sent as four bytes with the lowest first.
    EXPECT_EQ(server.next(0x6A08).body, hex("d2070000"));
    EnterRunBusinessFlagRequset rob;
    rob.setRoldID(-2);
    SendHandler::sendMessage(rob);
    // -2 in two's complement: a negative id keeps all its bits.
    EXPECT_EQ(server.next(0xD083).body, hex("feffffff"));

    SendHandler::sendMessage(RunBusinessRequest());
    SendHandler::sendMessage(StartRunBusinessInfoRequset());
    SendHandler::sendMessage(RunBusinessLeaveRequset());
    SendHandler::sendMessage(QuickRunBusinessRequset());
    for (const uint16_t type : {0x6A01, 0x6A03, 0x6A06, 0x6A09})
        EXPECT_TRUE(isEmptyRequest(server.next(type))) << std::hex << type;
}

} // namespace
} // namespace test
