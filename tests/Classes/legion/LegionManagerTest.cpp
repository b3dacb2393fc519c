// The guild's spine, as played: the own record, the pushes that become events, the NPC entries by position,
// the operations that start outside the guild's screens, and the invitations.

#include "Classes/legion/LegionManager.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/LegionOP.h"
#include "Classes/legion/list/LegionTable.h"
#include "Classes/login/LoginData.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "Classes/social/voice/VoiceHudChat.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// On the wire this id reads 2a00 0000 0000 0007: the 42 (0x2a) comes first, low byte leading, and
// the 7 is the last byte. The answers to invitations are compared with those bytes.
const sample::Id kGuild = sample::makeId(7, 42);

/// What the listeners heard, in order.
struct Heard : ILegionUIHandler {
    void onUIHandler(_LegionUIType type, int value) override { events.emplace_back(type, value); }
    // Type first, then value; events that have no value to tell carry -1.
    std::vector<std::pair<int, int>> events;
};

// Builds the reply that carries the player's own guild record. Position 0 is the leader, whose
// record has one byte more after the rights, here 5, which ends up as the count of rewards that
// may be published. For other positions the record ends with the rights.
Packet ownRecord(const sample::Id& guild, const std::string& name, uint8_t position, uint16_t rights) {
    Packet record(0x38FD);
    record.id(guild).string(name).u8(position).u16(rights);
    if (position == 0)
        record.u8(5);
    return record;
}

// Builds the push that invites the player to kGuild. The number is what the answer sends back to
// name the invitation, and seconds is its countdown, where 0 means that it waits without one.
Packet invitation(uint32_t number, const std::string& text, int32_t seconds) {
    return Packet(0x38F7).id(kGuild).u32(number).string(text).u32(uint32_t(seconds));
}

// Puts a listener on the notify centre of a logged-in player, so that tests can compare the events
// with the pushes that caused them.
class GuildManager : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The replies to the login's own requests are taken in before the listener is added;
        // otherwise their events would stand in front of those a test provokes.
        waitForReplies();
        centre().LNCaddListener(&heard);
    }
    void TearDown() override {
        // The centre was handed a plain pointer to a member of this fixture, so it has to be
        // withdrawn before the fixture is destroyed.
        centre().LNCremoveListener(&heard);
        InGame::TearDown();
    }

    static LegionManager& manager() { return *LegionManager::Intance(); }
    static LegionNotifyCenter& centre() { return *manager().LM_GetNotify(); }
    // Changes the client's record alone: the server's role keeps its own position, and no event is
    // sent.
    void setPosition(uint8_t position) { userData().legionPosition = position; }

    Heard heard;
};

TEST_F(GuildManager, TheLoginAsksForTheOwnRecordWhichIsStoredWhole) {
    EXPECT_TRUE(server.received(0x38FC));
    EXPECT_FALSE(userData().legionId.has_value()) << "no guild, an all-zero id";
    EXPECT_EQ(userData().legionPosition, 255);

    // The rights go out as two bytes, 04 01, of which the record keeps the first.
    push(ownRecord(kGuild, "Oakmen", 2, 0x0104));
    EXPECT_EQ(userData().legionId, toUnitId(kGuild));
    EXPECT_EQ(userData().legionName, "Oakmen");
    EXPECT_EQ(userData().legionPosition, 2);
    EXPECT_EQ(userData().legionAnnounceRight, 0x04) << "the low byte of the rights";
    EXPECT_TRUE(LegionHelp::LHGetRight(userData().legionAnnounceRight, LRR_EDIT_ANNOUNCEMENT));
    // 0x03 has both lower bits set and still lacks the right, so the check looks at the bit 0x04
    // and not at the size of the number.
    EXPECT_FALSE(LegionHelp::LHGetRight(0x03, LRR_EDIT_ANNOUNCEMENT));
    EXPECT_THAT(heard.events, ElementsAre(Pair(LUT_SELF_INFO, -1)));

    push(ownRecord(kGuild, "Oakmen", 0, 0xFF));
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 5) << "told to a leader";

    heard.events.clear();
    // The second argument is the result; a value other than 0 makes this a refusal whose body is a
    // text. Reading it as a record would spoil the position stored just before.
    push(Packet(0x38FD, 1).string("busy"));
    EXPECT_EQ(userData().legionPosition, 0) << "a refusal is ignored";
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(warningLine(), "");
}

TEST_F(GuildManager, PushesBecomeEventsAndTheMembershipChangeAsksForTheRecordAgain) {
    // The server's role is brought in line with the push below. The push makes the client ask for
    // its record again, and an answer that still told of no guild would undo what the push stored.
    server.with([](sample::Realm& realm) {
        auto& player = realm.state<sample::Role>();
        player.guildId = kGuild;
        player.guildName = "Oakmen";
        player.guildPosition = 0;
        realm.state<sample::Guilds>().find(kGuild)->rewardPublishCount = 4;
    });
    server.forgetRequests();
    // After the rights comes the kind of change, 2, which becomes LUT_MEMBERSHIP_2, and then the
    // reward count, 4, which is there because the position is 0.
    push(Packet(0x38F6).id(kGuild).string("Oakmen").u8(0).u16(0xFF).u8(2).u8(4));
    EXPECT_TRUE(server.received(0x38FC));
    EXPECT_EQ(userData().legionPosition, 0);
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 4);
    ASSERT_FALSE(heard.events.empty());
    EXPECT_EQ(heard.events.front(), (std::pair<int, int>(LUT_MEMBERSHIP_2, -1)));

    // From here the own record goes unanswered, so that each LUT_SELF_INFO is a push's own.
    server.replyTo(0x38FC, {});
    heard.events.clear();
    server.forgetRequests();
    const uint32_t me = MainController::loginData->roleId;
    // A change of kind 9 has no event: the list checked below starts with the first 0xD060 push.
    push(Packet(0x38F6).id(kGuild).string("Oakmen").u8(3).u16(1).u8(9));
    waitForReplies();
    // The membership push has just asked for the record. Forgetting that request keeps it from
    // being taken for one caused by the pushes that follow.
    server.forgetRequests();
    // The first byte is the kind and the number after it the value. Kinds 0, 3 and 4 become events
    // with -1 and drop the value, kind 1 passes its 77 on, and kind 9 becomes nothing. Kind 2
    // gives LUT_SELF_INFO, and asks for the record again if the value is the player's own role id.
    push(Packet(0xD060).u8(0).u32(5));
    push(Packet(0xD060).u8(1).u32(77));
    push(Packet(0xD060).u8(3).u32(5));
    push(Packet(0xD060).u8(2).u32(me + 1));
    EXPECT_FALSE(server.received(0x38FC)) << "the push named another member";
    server.forgetRequests();
    push(Packet(0xD060).u8(2).u32(me));
    EXPECT_TRUE(server.received(0x38FC));
    push(Packet(0xD060).u8(4).u32(0));
    push(Packet(0xD060).u8(9).u32(0));
    push(Packet::refusal(0xD060, "The guild hall is closed."));
    // A kind 2 tells of a changed record whichever member it names.
    EXPECT_THAT(heard.events,
                ElementsAre(Pair(LUT_LEGION_0, -1), Pair(LUT_LEGION_1, 77), Pair(LUT_LEGION_3, -1),
                            Pair(LUT_SELF_INFO, -1), Pair(LUT_SELF_INFO, -1), Pair(LUT_LEGION_4, -1)));
    EXPECT_EQ(warningLine(), "The guild hall is closed.");

    // A refused membership push is ignored: no record is asked for, nothing is told.
    heard.events.clear();
    server.forgetRequests();
    push(Packet::refusal(0x38F6, "Not a member."));
    runFrames(1);
    EXPECT_FALSE(server.received(0x38FC));
    EXPECT_TRUE(heard.events.empty());
    // This is still the line of the refused 0xD060 push; the text of the refused membership push
    // is not shown.
    EXPECT_EQ(warningLine(), "The guild hall is closed.");
}

// The rows sit on the borders between the cases. 255 means no guild, 0 and 1 may invite and see
// the declaration, 2 and 6 are members without those, and 7 is already treated like having no
// guild.
TEST_F(GuildManager, TheNpcEntriesAndTheInviteRightFollowThePosition) {
    const struct {
        uint8_t position;
        std::vector<std::string> labels;
        bool invites;
    } cases[] = {
        {255, {"Browse the guilds", "Found a guild", "", ""}, false},
        {0, {"The guilds", "", "Guild declaration", "Leave the guild"}, true},
        {1, {"The guilds", "", "Guild declaration", "Leave the guild"}, true},
        {2, {"The guilds", "", "", "Leave the guild"}, false},
        {6, {"The guilds", "", "", "Leave the guild"}, false},
        {7, {"Browse the guilds", "Found a guild", "", ""}, false},
    };
    for (const auto& [position, labels, invites] : cases) {
        setPosition(position);
        std::vector<std::string> shown;
        for (int entry = 0; entry < 4; ++entry)
            shown.push_back(LegionManager::LM_GetLegionMenuTitle(entry));
        EXPECT_EQ(shown, labels) << int(position);
        // Entries run from 0 to 3, so 4 is the first number past the end.
        EXPECT_EQ(LegionManager::LM_GetLegionMenuTitle(4), "");
        EXPECT_EQ(manager().LM_IsCanInvite(), invites) << int(position);
    }
}

TEST_F(GuildManager, LeavingAsksFirstAndIsOfferedOnlyToMembers) {
    setPosition(255);
    // With position 255 the entry must not even open the question, let alone send anything.
    manager().LM_Menu4();
    runFrames(2);
    EXPECT_EQ(confirmText(), "");

    // The player joins on the server's side at position 4. The client learns of it through
    // messages, so the replies are awaited and the position is asserted before the entry is used
    // again.
    server.with([](sample::Realm& realm) {
        auto& guilds = realm.state<sample::Guilds>();
        sample::enterGuild(realm, guilds.listed[5], 4, 0);
    });
    waitForReplies();
    ASSERT_EQ(userData().legionPosition, 4);
    manager().LM_Menu4();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Leave your guild?");
    // Clearing the requests here ties the 0x380C found below to the confirmation and not to the
    // opening of the box.
    server.forgetRequests();
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x380C));
    EXPECT_EQ(warningLine(), "You have left your guild.");
    EXPECT_EQ(userData().legionPosition, 255);
    EXPECT_FALSE(userData().legionId.has_value());
}

TEST_F(GuildManager, TheNpcEntriesDoNothingWithoutAnNpc) {
    // A leader's position is set so that the missing NPC is what stops the entries, not a lack of
    // rank.
    setPosition(0);
    server.forgetRequests();
    manager().LegionCreateItem(nullptr);
    manager().DeclarationItem(nullptr);
    manager().DisbandItem(nullptr);
    runFrames(2);
    EXPECT_FALSE(server.received(0x38FE));
    EXPECT_FALSE(server.received(0x38FA));
    EXPECT_EQ(confirmText(), "") << "no disbanding is asked about";
}

TEST_F(GuildManager, DisbandingSendsTheGuildAndTheNpcThatItsBoxAskedAbout) {
    // With its request for the own record left unanswered, the client keeps what the pushes tell
    // it; the server's role has no guild and would answer so.
    server.replyTo(0x38FC, {});
    push(ownRecord(kGuild, "Oakmen", 0, 0xFF));
    const sample::Id keeper = sample::makeId(7, 9);
    const UnitId keeperId = toUnitId(keeper);
    // The box opened here has to remember both the NPC and the guild of this moment, since the
    // record changes before it is confirmed.
    manager().DisbandItem(&keeperId);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Disband your guild?"));
    // While the box waits, the player's record moves to another guild.
    push(Packet(0x38F6).id(sample::makeId(7, 43)).string("Ashguard").u8(0).u16(0xFF).u8(2).u8(1));
    ASSERT_EQ(userData().legionName, "Ashguard");
    server.forgetRequests();
    confirm();
    sample::Request disband = server.next(0x3808);
    // id() reads on through the body, so the first call gives the NPC and the second the guild.
    // The two lines cannot change places.
    EXPECT_EQ(disband.id(), keeper);
    EXPECT_EQ(disband.id(), kGuild) << "the guild of the question";
}

// Runs the whole exchange against the server's own guild module: the player is made leader,
// confirms the box, and ends up with position 255 again.
TEST_F(GuildManager, ALeaderWhoDisbandsIsToldSoAndAsksForTheOwnRecord) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 0, 0);
    });
    waitForReplies();
    ASSERT_EQ(userData().legionPosition, 0);
    const UnitId keeper = toUnitId(sample::makeId(7, 9));
    manager().DisbandItem(&keeper);
    ASSERT_TRUE(waitForConfirm());
    server.forgetRequests();
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x3808));
    EXPECT_EQ(warningLine(), "Your guild is disbanded.");
    EXPECT_TRUE(server.received(0x38FC));
    EXPECT_EQ(userData().legionPosition, 255);
}

TEST_F(GuildManager, ThoseWithoutAGuildMayGoStraightToTheListOnceTheyAskedTo) {
    // GameSetData is a shared instance, so the setting is put into a known state before the first
    // question.
    GameSetData::getInstance()->setLegion(false, false);
    // Asks for the guild's info under a net wait. The answer ends the wait and decides what is
    // shown: the box for those without a guild, the guild list, or the text of a refusal.
    manager().LM_LegionInfo();
    EXPECT_TRUE(netWaitShown());
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("belong to no guild"));
    EXPECT_FALSE(netWaitShown());
    runFrames(4);
    // The tick by itself stores nothing that is checked here; after the confirmation the list is
    // open and the setting is on, which lets the next call skip the box.
    tap("checkbox1");
    confirm();
    runFrames(2);
    EXPECT_NE(findNode<LegionTable>(), nullptr);
    EXPECT_TRUE(GameSetData::getInstance()->getLegion());

    manager().LM_LegionInfo();
    waitForReplies();
    runFrames(3);
    EXPECT_EQ(confirmText(), "") << "remembered";

    // The byte after the text chooses where a refusal is shown: 1 puts it in a box, and 0, as in
    // the reply further down, on the warning line.
    server.replyTo(0x3824, Packet(0x3825, 3).string("The guild hall is being built.").u8(1));
    manager().LM_LegionInfo();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The guild hall is being built.");
    const PopUpUI* box = PopUpNode::getInstance()->getShownPopUp();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getCancelButton() && box->getCancelButton()->isVisible()) << "OK alone";
    confirm();
    server.replyTo(0x3824, Packet(0x3825, 3).string("Not now.").u8(0));
    manager().LM_LegionInfo();
    waitForReplies();
    EXPECT_EQ(warningLine(), "Not now.");
}

TEST_F(GuildManager, EachBoxsCancelClearsTheDoNotAskAgainTick) {
    GameSetData& settings = *GameSetData::getInstance();
    settings.setLegion(false, false);
    const UnitId keeper = toUnitId(sample::makeId(7, 9));
    // Leaving needs no NPC and opens its box with null, while disbanding does nothing without one
    // and is given the keeper. The text in a row shows that the expected box was opened.
    const struct {
        const char* box;
        std::function<void()> open;
    } cases[] = {
        {"belong to no guild", [] { manager().LM_LegionInfo(); }},
        {"Leave your guild?", [] { manager().QuitLegionItem(nullptr); }},
        {"Disband your guild?", [&keeper] { manager().DisbandItem(&keeper); }},
    };
    for (const auto& [box, open] : cases) {
        SCOPED_TRACE(box);
        // Stands for a tick the player has set. If cancelling left it on, it would carry over to
        // the next box that uses the same check.
        settings.setCheck(true);
        open();
        ASSERT_TRUE(waitForConfirm());
        EXPECT_THAT(confirmText(), HasSubstr(box));
        server.forgetRequests();
        cancel();
        runFrames(2);
        EXPECT_FALSE(settings.getCheck());
        EXPECT_FALSE(server.received(0x380C));
        EXPECT_FALSE(server.received(0x3808));
    }
    // Cancelling the first box must not count as the wish to go straight to the list.
    EXPECT_FALSE(settings.getLegion());
}

TEST_F(GuildManager, AGuildInfoThatCameAfterItsWaitRanOutIsNoLongerHeard) {
    GameSetData::getInstance()->setLegion(false, false);
    // Leaves the info request without an answer, so that the net wait can end by its time limit
    // alone.
    server.replyTo(0x3824, {});
    manager().LM_LegionInfo();
    EXPECT_TRUE(netWaitShown());
    // 21 seconds are enough to outlast the wait, as the next line makes sure before the late reply
    // is pushed.
    runFor(21);
    ASSERT_FALSE(netWaitShown());
    // Some other screen's request is answered: the operations opened nothing for it.
    push(Packet(0x3825, 255).string("You belong to no guild."));
    runFrames(3);
    EXPECT_EQ(confirmText(), "");
}

TEST_F(GuildManager, AnEventLetsTheVoiceStripChooseItsChannelAgain) {
    // The switches are static and shared with other tests, so a copy is taken here and put back at
    // the end.
    auto& on = VoiceCallBackManager::m_AutoPlayState;
    const auto before = on;
    // Both switches are on, which leaves the missing guild as the reason why the strip has no
    // channel at first.
    on[VoiceCallBackManager::kHudButton] = on[VoiceCallBackManager::kGuild] = true;
    VoiceHudChat* voice = MainUI::getInstance() ? MainUI::getInstance()->getVoiceHudChat() : nullptr;
    ASSERT_NE(voice, nullptr);
    voice->setChatRoomCurrChannel();
    ASSERT_EQ(voice->channel(), VoiceHudChat::kNone) << "no guild yet";
    // The server's role has no guild, so an answer to a renewed request could take the pushed
    // record away again.
    server.replyTo(0x38FC, {});
    push(ownRecord(kGuild, "Oakmen", 2, 0));
    // The test does not call setChatRoomCurrChannel a second time: the change of channel comes
    // from the event that the pushed record sets off.
    EXPECT_EQ(voice->channel(), VoiceHudChat::kGuild);
    on = before;
}

TEST_F(GuildManager, InvitationsAreAskedOneAtATimeAndOneThatRunsOutGetsNoAnswer) {
    // Turns the refuse switch off; with it on, invitations are answered with no before a box
    // opens.
    GameSetData::getInstance()->setFriend(false);
    push(invitation(1, "Oakmen invites you to join them.", 0));
    push(invitation(2, "Ashguard invites you to join them.", 5));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Oakmen invites you to join them.");
    // Ten seconds are longer than the five of the second invitation, which is asked all the same
    // further down. Its countdown therefore starts when its box is shown and not when it arrives.
    runFor(10);
    EXPECT_EQ(confirmText(), "Oakmen invites you to join them.") << "no countdown: it waits";
    confirm();
    const sample::Request answer = server.next(0x384C);
    // The guild's id is followed by the invitation's number, 1, and by the answer in four bytes: 0
    // accepts, and 1 refuses.
    EXPECT_EQ(answer.body, fromHex("2a00 0000 0000 0007 01000000 00000000"));

    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Ashguard invites you to join them.");
    server.forgetRequests();
    // One second more than the countdown of five. The box closes by itself and the invitation
    // leaves the list without a word to the server.
    runFor(6);
    EXPECT_EQ(confirmText(), "");
    EXPECT_FALSE(server.received(0x384C));
    EXPECT_TRUE(manager().operations()->invitations().empty());

    // Refused: the answer is no.
    push(invitation(3, "Elmward invites you to join them.", 0));
    ASSERT_TRUE(waitForConfirm());
    cancel();
    EXPECT_EQ(server.next(0x384C).body, fromHex("2a00 0000 0000 0007 03000000 01000000"));
    EXPECT_TRUE(manager().operations()->invitations().empty());

    push(invitation(4, "", 0));
    runFor(1);
    EXPECT_TRUE(manager().operations()->invitations().empty()) << "one without a text lapses";
}

TEST_F(GuildManager, AnInvitationIsAskedBeforeABoxThatWasThereFirst) {
    GameSetData::getInstance()->setFriend(false);
    const UnitId keeper = toUnitId(sample::makeId(7, 9));
    manager().DisbandItem(&keeper);
    ASSERT_TRUE(waitForConfirm());
    ASSERT_THAT(confirmText(), HasSubstr("Disband your guild?"));
    push(invitation(9, "Oakmen invites you to join them.", 0));
    // Waiting invitations are looked at on a tick of the operations, so one tick is what it takes
    // for the box to come up in front.
    runFor(LegionOP::kTickSeconds);
    EXPECT_EQ(confirmText(), "Oakmen invites you to join them.");
    server.forgetRequests();
    confirm();
    EXPECT_TRUE(server.received(0x384C));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Disband your guild?")) << "the earlier box comes back";
}

// Six invitations without a text go in ahead of one with a text. If they lapsed one per tick, the
// seventh would have to wait its turn, and the single tick run here would not be enough.
TEST_F(GuildManager, InvitationsWithoutATextLapseAtOnceAndKeepNoOtherWaiting) {
    GameSetData::getInstance()->setFriend(false);
    for (uint32_t number = 10; number < 16; ++number)
        push(invitation(number, "", 0));
    // Checked right after the pushes, before the test runs any time itself.
    EXPECT_TRUE(manager().operations()->invitations().empty());
    push(invitation(16, "Oakmen invites you to join them.", 0));
    runFor(LegionOP::kTickSeconds);
    EXPECT_EQ(confirmText(), "Oakmen invites you to join them.") << "asked at the next tick";
    EXPECT_FALSE(server.received(0x384C)) << "those without a text get no answer";
}

TEST_F(GuildManager, ABoxTakenAwayDropsOnlyItsOwnInvitationAndTheNextIsAsked) {
    GameSetData::getInstance()->setFriend(false);
    push(invitation(4, "Oakmen invites you to join them.", 0));
    push(invitation(5, "Ashguard invites you to join them.", 0));
    push(invitation(6, "Elmward invites you to join them.", 0));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Oakmen invites you to join them.");
    server.forgetRequests();
    // Takes the boxes away without either button being pressed, so the invitation being asked has
    // neither a yes nor a no.
    PopUpNode::release();
    runFor(LegionOP::kTickSeconds);
    EXPECT_EQ(confirmText(), "Ashguard invites you to join them.") << "the next waits no longer";
    // The invitation being asked stays in the list until it is answered, so numbers 5 and 6 still
    // make two.
    EXPECT_EQ(manager().operations()->invitations().size(), 2u);
    EXPECT_FALSE(server.received(0x384C)) << "the one taken away lapses unanswered";

    confirm();
    EXPECT_EQ(server.next(0x384C).body, fromHex("2a00 0000 0000 0007 05000000 00000000"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Elmward invites you to join them.");
}

TEST_F(GuildManager, TheRefuseSwitchAnswersNoAtOnce) {
    GameSetData::getInstance()->setFriend(true);
    // The server is set to refuse the answer, to show that even the automatic no has its reply
    // handled and its text shown.
    server.replyTo(0x384C, Packet::refusal(0x384D, "That invitation has lapsed."));
    push(invitation(8, "Elmward invites you to join them.", 0));
    runFor(1);
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(server.next(0x384C).body, fromHex("2a00 0000 0000 0007 08000000 01000000"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "That invitation has lapsed.") << "a refused answer";
    // The settings outlive the test, and a switch left on would refuse the invitations of later
    // ones.
    GameSetData::getInstance()->setFriend(false);
}

// The refusals are pushed without a request before them, so the handlers have to work without a
// box or an operation under way.
TEST_F(GuildManager, RefusedLeavingDisbandingAndInvitationsShowTheServersText) {
    GameSetData::getInstance()->setFriend(false);
    const struct {
        Packet refusal;
        const char* shown;
    } cases[] = {
        {Packet::refusal(0x380D, "A leader cannot leave."), "A leader cannot leave."},
        {Packet::refusal(0x3809, "The guild is at war."), "The guild is at war."},
        {Packet::refusal(0x38F7, "That guild is full."), "That guild is full."},
    };
    for (const auto& [refusal, shown] : cases) {
        SCOPED_TRACE(shown);
        server.forgetRequests();
        push(refusal);
        EXPECT_EQ(warningLine(), shown);
        EXPECT_FALSE(server.received(0x38FC)) << "the own record stays as it is";
    }
    // Gives the operations time to tick, so that an invitation wrongly taken from the refusal
    // would have the chance to open its box.
    runFor(1);
    EXPECT_EQ(confirmText(), "") << "a refused invitation asks nothing";
    EXPECT_TRUE(manager().operations()->invitations().empty());
}

TEST_F(GuildManager, TheCentreCallsInOrderAndSkipsOneRemovedMeanwhile) {
    Heard later;
    // Removes another listener in the middle of a notification, the case in which a plain walk
    // over the list could call one that is already gone.
    struct Remover : ILegionUIHandler {
        void onUIHandler(_LegionUIType, int) override { centre().LNCremoveListener(other); }
        ILegionUIHandler* other = nullptr;
    } remover;
    remover.other = &later;
    // The notification has to get past a null entry, whether the centre turns it down here or
    // skips it later.
    centre().LNCaddListener(nullptr);
    centre().LNCaddListener(&remover);
    centre().LNCaddListener(&later);
    // SetUp has already registered heard, so it stands both before and after the remover. Its
    // second event shows that the walk goes on to the end after the removal.
    centre().LNCaddListener(&heard);
    centre().Notify(LUT_LEGION_3, -1);
    // The remover is local to this test and must leave the centre before it is destroyed. The
    // listener later has already been taken out by it.
    centre().LNCremoveListener(&remover);
    centre().LNCremoveListener(&heard);
    EXPECT_TRUE(later.events.empty());
    EXPECT_THAT(heard.events, ElementsAre(Pair(LUT_LEGION_3, -1), Pair(LUT_LEGION_3, -1)))
        << "registered twice";
}

} // namespace
} // namespace test
