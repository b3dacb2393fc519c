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
    void press(const std::string& name, intptr_t data = 0) {
        const auto action = engine::makeRef<ui::Action>(name);
        action->setActionData(data);
        ui::ActionEvent event(nullptr, action);
        world().itemAction(nullptr, &event);
    }

    bool wasSent(uint16_t type) {
        waitForReplies();
        return server.received(type);
    }
};

TEST_F(WorldPopUps, EachButtonSendsItsAnswer) {
    const struct {
        const char* action;
        uint16_t type;
        const char* body;
    } answers[] = {
        {"enterui", 0x4304, "04000000 01000000"},
        {"canceluc", 0x4304, "04000000 00000000"},
        {"team_ok", 0xD01A, "04000000"},
        {"team_no", 0xD018, "04000000"},
        {"marry_ok", 0x7207, "01 01"},
        {"devor_no", 0x7202, "00"},
        {"friend_ok", 0x2200, "00 04000000 0000 45 00"},
        {"kickout_ok", 0x4310, "01000000"},
        {"callfriend_no", 0x4315, "04000000 00000000"},
        {"battlefield_join_ok", 0x5C03, "01"},
        {"snowbattle_join_cancel", 0x7003, "00"},
        {"answer_join_no", 0x6F03, "00"},
        {"qiecuo_ok", 0x5C32, "00"},
        {"qiecuo_no", 0x5C32, "01"},
        {"pvp_match_join_ok", 0x5C24, "01"},
        {"app_graded", 0x3C0B, "01000000 E9030000"},
        {"korea_comment", 0x3C10, "01000000 E9030000"},
    };
    for (const auto& answer : answers) {
        press(answer.action, 4);
        EXPECT_EQ(server.next(answer.type).body, fromHex(answer.body)) << answer.action;
    }
}

TEST_F(WorldPopUps, ACountdownThatRunsOutRefusesOnlyForTheEventsThatAskIt) {
    world().notes().proposalKind = 2;
    const struct {
        PopUpEvent event;
        uint16_t type;
        const char* body;
    } refusals[] = {
        {PopUpEvent::PvpMatch, 0x5C24, "00"},
        {PopUpEvent::Proposal, 0x7207, "00 02"},
        {PopUpEvent::Divorce, 0x7202, "00"},
        {PopUpEvent::SnowBattle, 0x7003, "00"},
    };
    for (const auto& refusal : refusals) {
        world().timeOver(refusal.event);
        EXPECT_EQ(server.next(refusal.type).body, fromHex(refusal.body)) << int(refusal.event);
    }
    for (const PopUpEvent other :
         {PopUpEvent::TeamInvitation, PopUpEvent::FriendCall, PopUpEvent::JoinInvitation})
        world().timeOver(other);
    EXPECT_FALSE(wasSent(0xD018));
    EXPECT_FALSE(wasSent(0x4315));
    EXPECT_FALSE(wasSent(0x5C03));
}

TEST_F(WorldPopUps, AnAnswerThatIsTooLateOrHasLostItsRequestSendsNothing) {
    world().timeOver(PopUpEvent::DungeonStart);
    press("enterui", 4);
    EXPECT_THAT(warningLine(), HasSubstr("already over"));
    EXPECT_FALSE(wasSent(0x4304));
    press("enterui", 4);
    EXPECT_TRUE(wasSent(0x4304));

    world().notes().pendingPopUp = _PopInfo{1, 2, {3}, {}};
    press("p_ok");
    EXPECT_EQ(server.next(0x4C17).body, fromHex("0100 02000000 0100 03000000 0000"));
    press("p_cancel");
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
    runFor(3);
    EXPECT_EQ(confirmText(), "Enter the Deep Vault?");
    confirm();
    PopUpNode::setOrderByCreateTime(false);
    EXPECT_EQ(server.next(0x4304).body, fromHex("05000000 01000000"));
    EXPECT_THAT(warningLine(), Not(HasSubstr("already over")));
}

TEST_F(WorldPopUps, OnlyAMissingPackageIsOfferedForDownloadAndAloneIsFetched) {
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
    EXPECT_NE(MainController::gameState, GAMESTATE::Game);
}

} // namespace
} // namespace test
