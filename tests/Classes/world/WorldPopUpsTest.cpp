/*
 * Runs a game world against a test server and checks what the player's replies to pop-up questions
 * send back. A test pushes a question packet, lets the box appear, then confirms, cancels or lets
 * the countdown pass, and compares the answer's bytes or makes sure that none was sent. The later
 * tests cover questions that overlap, expire or are closed by the server, and the download offer.
 * Box order is shared beyond a single test, so the test that changes it puts it back.
 */
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;
using testing::Not;

class WorldPopUps : public InGame {
protected:
    // Hands the world an action by name without any box on screen, so a test can try an answer
    // that no tap could produce. The sender is null, and the data is 0 unless given.
    void press(const std::string& name, intptr_t data = 0) {
        const auto action = engine::makeRef<ui::Action>(name);
        action->setActionData(data);
        ui::ActionEvent event(nullptr, action);
        world().itemAction(nullptr, &event);
    }

    // Waits for replies before looking, so that false means no such packet came rather than that
    // it was still on its way.
    bool wasSent(uint16_t type) {
        waitForReplies();
        return server.received(type);
    }
};

// Each question the server asks comes in a box, whose button the player taps; the answer names what was
// asked about (here the role, dungeon or caller 4).
TEST_F(WorldPopUps, EachButtonSendsItsAnswer) {
    // Both flags are set before the first push, because the team and friend rows below need their
    // boxes to come up.
    GameSetData::getInstance()->setAbleTeamInvite(true);
    GameSetData::getInstance()->setFriend(false);
    const struct {
        // Serves only to label a failure; the tap itself goes through confirm() or cancel(),
        // chosen by ok.
        const char* button;
        Packet question;
        bool ok;
        uint16_t type;
        // Hex of the expected payload, numbers low byte first: 04000000 is 4 and E9030000 is 1001.
        const char* body;
    } answers[] = {
        {"enterui", Packet(0x4303).u32(4).u32(30).string("Enter the Mossy Cellar?"), true, 0x4304,
         "04000000 01000000"},
        {"canceluc", Packet(0x4303).u32(4).u32(30).string("Enter the Mossy Cellar?"), false, 0x4304,
         "04000000 00000000"},
        {"team_ok", Packet(0xD026).u32(4).string("Brenna").u8(20), true, 0xD01A, "04000000"},
        {"team_no", Packet(0xD026).u32(4).string("Brenna").u8(20), false, 0xD018, "04000000"},
        {"marry_ok", Packet(0x7206).u32(30).string("Brenna").u8(1), true, 0x7207, "01 01"},
        {"devor_no", Packet(0x7228).string("Part ways?").u8(30), false, 0x7202, "00"},
        {"friend_ok", Packet(0xD00D).u32(4).string("Dara").u8(20), true, 0x2200, "00 04000000 0000 45 00"},
        {"kickout_ok", Packet(0x430F).u32(5).u32(6).string("Kick Cato out?").u32(30), true, 0x4310,
         "01000000"},
        {"callfriend_no", Packet(0x4314).u32(4).u32(30).string("Dara calls you to her side."), false, 0x4315,
         "04000000 00000000"},
        {"battlefield_join_ok", Packet(0x5C02).string("Join the battlefield?").u32(30), true, 0x5C03, "01"},
        {"snowbattle_join_cancel", Packet(0x7002).u32(30), false, 0x7003, "00"},
        {"answer_join_no", Packet(0x6F02).string("Join the quiz?").u8(30), false, 0x6F03, "00"},
        {"qiecuo_ok", Packet(0x5C31).string("Dara wants to spar.").u32(20), true, 0x5C32, "00"},
        {"qiecuo_no", Packet(0x5C31).string("Dara wants to spar.").u32(20), false, 0x5C32, "01"},
        {"pvp_match_join_ok", Packet(0x5C23).string("A rival has been found.").u32(10).u8(0), true, 0x5C24,
         "01"},
        // The rating question's "rate now" is its second button.
        {"app_graded", Packet(0x4A09).u8(0).string("Enjoying the road?"), false, 0x3C0B, "01000000 E9030000"},
        {"korea_comment", Packet(0x4A0C).string("Rate the game?").u32(0), true, 0x3C10, "01000000 E9030000"},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.button);
        push(answer.question);
        // An assert, since without a box there is nothing to tap and the remaining rows would tell
        // nothing.
        ASSERT_TRUE(waitForConfirm());
        if (answer.ok)
            confirm();
        else
            cancel();
        EXPECT_EQ(server.next(answer.type).body, fromHex(answer.body));
        // The box has to be gone after its answer, or the next row could take it for its own.
        EXPECT_EQ(confirmText(), "");
    }
}

TEST_F(WorldPopUps, ACountdownThatRunsOutRefusesOnlyForTheEventsThatAskIt) {
    GameSetData::getInstance()->setAbleTeamInvite(true);
    // Each box counts down two seconds, and the player lets it run out.
    const struct {
        // The place and width of the seconds differ by question: a u32 in some, a u8 in others,
        // before or after the text.
        Packet question;
        uint16_t type;
        const char* body;
    } refusals[] = {
        {Packet(0x5C23).string("A rival has been found.").u32(2).u8(0), 0x5C24, "00"},
        {Packet(0x7206).u32(2).string("Brenna").u8(2), 0x7207, "00 02"},
        {Packet(0x7228).string("Part ways?").u8(2), 0x7202, "00"},
        {Packet(0x7002).u32(2), 0x7003, "00"},
    };
    for (const auto& refusal : refusals) {
        push(refusal.question);
        ASSERT_TRUE(waitForConfirm());
        // Three seconds outlast the two-second countdown, and no button is tapped, so the refusal
        // can come only from the box running out.
        runFor(3);
        EXPECT_EQ(server.next(refusal.type).body, fromHex(refusal.body)) << refusal.type;
    }
    // These boxes expire in the same way, but their refusal types must never reach the server.
    for (const Packet& other : {Packet(0xD026).u32(4).string("Brenna").u8(2),
                                Packet(0x4314).u32(4).u32(2).string("Dara calls you to her side."),
                                Packet(0x5C02).string("Join the battlefield?").u32(2)}) {
        push(other);
        ASSERT_TRUE(waitForConfirm());
        runFor(3);
    }
    EXPECT_FALSE(wasSent(0xD018));
    EXPECT_FALSE(wasSent(0x4315));
    EXPECT_FALSE(wasSent(0x5C03));
}

TEST_F(WorldPopUps, AnAnswerThatIsTooLateOrHasLostItsRequestSendsNothing) {
    push(Packet(0x4303).u32(4).u32(2).string("Enter the Mossy Cellar?"));
    ASSERT_TRUE(waitForConfirm());
    runFor(3);
    // The expired box can still be tapped; the tap brings a warning instead of a vote.
    confirm();
    EXPECT_THAT(warningLine(), HasSubstr("already over"));
    EXPECT_FALSE(wasSent(0x4304));

    // The question that the refinement asks is answered once; a cancelled one sends nothing.
    push(Packet(0x4C16).u16(1).u32(2).u16(1).u32(3).u16(0).string("Refine the blade?"));
    confirm();
    // The answer repeats the question's five numbers (1, 2, 1, 3, 0) in their order and widths,
    // without the text.
    EXPECT_EQ(server.next(0x4C17).body, fromHex("0100 02000000 0100 03000000 0000"));
    push(Packet(0x4C16).u16(1).u32(2).u16(1).u32(3).u16(0).string("Refine the blade?"));
    cancel();
    // This holds only because next() above already took the first answer of this type.
    EXPECT_FALSE(wasSent(0x4C17));
    // Nor does an answer that no box gave, which no player can send.
    press("p_ok");
    press("sacrifice");
    EXPECT_FALSE(wasSent(0x4C17));
    EXPECT_FALSE(wasSent(0x790B));
}

TEST_F(WorldPopUps, AQuestionAfterOneThatRanOutAndWasClosedTakesItsVote) {
    push(Packet(0x4303).u32(4).u32(2).string("Enter the Mossy Cellar?"));
    ASSERT_TRUE(waitForConfirm());
    runFor(3);
    push(Packet(0x4305));
    EXPECT_EQ(confirmText(), "") << "closed by the server, unanswered";

    // The same number 4 is asked about again, so anything left over from the expired question
    // would show up here as a lost vote or a warning.
    push(Packet(0x4303).u32(4).u32(30).string("Enter the Mossy Cellar?"));
    confirm();
    EXPECT_EQ(server.next(0x4304).body, fromHex("04000000 01000000"));
    EXPECT_THAT(warningLine(), Not(HasSubstr("already over")));
}

TEST_F(WorldPopUps, AQuestionInTimeTakesItsVoteThoughAnEarlierOneRanOutBesideIt) {
    // The newest box shows first, as it does while the guide leads.
    PopUpNode::setOrderByCreateTime(true);
    push(Packet(0x4303).u32(4).u32(2).string("Enter the Mossy Cellar?"));
    push(Packet(0x4303).u32(5).u32(30).string("Enter the Deep Vault?"));
    // After three seconds the first question (2 s) has run out while the second (30 s) is still
    // open.
    runFor(3);
    EXPECT_EQ(confirmText(), "Enter the Deep Vault?");
    confirm();
    // The order is set on the class, not on one box, so it would otherwise carry over into later
    // tests.
    PopUpNode::setOrderByCreateTime(false);
    EXPECT_EQ(server.next(0x4304).body, fromHex("05000000 01000000"));
    EXPECT_THAT(warningLine(), Not(HasSubstr("already over")));
}

TEST_F(WorldPopUps, OnlyAMissingPackageIsOfferedForDownloadAndAloneIsFetched) {
    // The list starts with an entry so that both outcomes show: 30 leaves it alone, while 77
    // replaces it with "077", padded to three digits.
    userData().downloadList = {"050"};
    push(Packet(0x9013).u32(30));
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(userData().downloadList, std::vector<std::string>{"050"})
        << "a package that is there lists nothing";
    push(Packet(0x9013).u32(77));
    EXPECT_THAT(confirmText(), HasSubstr("Download"));
    EXPECT_EQ(userData().downloadList, std::vector<std::string>{"077"});
    push(Packet(0x9013).u32(77));
    EXPECT_EQ(userData().downloadList, std::vector<std::string>{"077"}) << "asked again, it is listed once";
    confirm();
    // Accepting the download takes the player out of the running game.
    EXPECT_NE(MainController::gameState, GAMESTATE::Game);
}

} // namespace
} // namespace test
