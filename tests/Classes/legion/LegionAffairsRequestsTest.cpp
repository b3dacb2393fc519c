// The requests of contributions, skills, the manor and missions as the stand-in server receives them.

#include "Classes/legion/LegionAffairsMessages.h"
#include "Classes/net/SendHandler.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;

class LegionAffairsRequests : public OnBareStage {};

// A row holds a request, the type it must go out under and the exact body expected. Numbers in the
// bodies take four bytes with the low byte first: 70000 is 0x00011170 and becomes 70 11 01 00, and
// 300 is 0x12C and becomes 2c 01 00 00.
TEST_F(LegionAffairsRequests, RequestsWriteTheirAmountsAndIds) {
    const struct {
        std::function<void()> send;
        MessageType type;
        std::string body;
    } cases[] = {
        {[] { SendHandler::sendMessage(LPreAddContributeRequest()); }, 0x382A, ""},
        {[] { SendHandler::sendMessage(LAddContributeRequest(1, 2, 70000)); }, 0x3846,
         "01000000 02000000 70110100"},
        {[] { SendHandler::sendMessage(LLookSkillRequest()); }, 0x3852, ""},
        {[] { SendHandler::sendMessage(LResearchSKillRequest(9)); }, 0x384E, "09000000"},
        {[] { SendHandler::sendMessage(LStudySKillRequest(10)); }, 0x3866, "0a000000"},
        {[] { SendHandler::sendMessage(LLookDemesneRequest()); }, 0x382C, ""},
        {[] { SendHandler::sendMessage(LUpdateDemesneRequest(21)); }, 0x382E, "15000000"},
        {[] { SendHandler::sendMessage(LMissionListRequest()); }, 0x2733, ""},
        {[] { SendHandler::sendMessage(LPublishMissionRequest(300)); }, 0x3837, "2c010000"},
    };
    // A request is sent and taken back from the server before the next row starts, so a mismatch
    // is reported under the type of the row that caused it and the remaining rows still run.
    for (const auto& [send, type, body] : cases) {
        send();
        const auto sent = server.next(type);
        EXPECT_EQ(sent.type, type) << "nothing sent of " << std::hex << type;
        EXPECT_EQ(sent.body, hex(body)) << std::hex << type;
    }
}

} // namespace
} // namespace test
