// The endless trial as it is played: the offer of its ways in, the panel on its map, the result and the way
// out; and what the panel makes of the server's pushes.

#include "sample/server/modules/EndlessTrial.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/Post.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/instance/trial/EndlessTrialInfoUI.h"
#include "Classes/instance/trial/EndlessTrialScreens.h"
#include "Classes/instance/trial/EndlessTrialShop.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/event.h"
#include "Classes/unit/Monster.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/EventMaps.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/InGame.h"

#include <functional>

namespace quivane {
namespace {

using test::Packet;

// Drives the trial from both ends. Some tests let the sample server run it through real requests,
// map changes and pushes, while others push hand-made packets into the client and read what the
// screens make of them. Stones are held in three places that the tests compare: the server's
// realm, the user data and the panel's text. Widgets are read by their layout names, and the
// offer, the panel and the result share names such as "2", so a read means whichever screen is on
// top at that moment.
class EndlessTrial : public test::InGame {
protected:
    /// The panel that the game menu builds on the trial's map, here in the town.
    EndlessTrialInfoUI* addPanel() {
        // The panel is reached through its single instance, so taking it from the menu and calling
        // this again puts a panel back, as the test of the lost effect does.
        EndlessTrialInfoUI* panel = EndlessTrialInfoUI::getInstance();
        GameMenu::current()->addChild(panel);
        runFrames(1);
        return panel;
    }
    // Counts by tag over the whole scene and not just on the panel's button, so a result of 1 also
    // rules out a second ring left anywhere else.
    size_t rings() const {
        size_t count = 0;
        for (const auto* animation : findAll<ui::SimpleAnimat>())
            count += animation->getTag() == EndlessTrialInfoUI::kRingTag;
        return count;
    }
    // Takes the next choice request and returns its bytes. The whole body is one byte: 1 for the
    // paid way (b2), 0 for the free one (b1).
    std::vector<uint8_t> choiceSent() { return server.next(msg::ReqJoinEndLessTrialWithChoice).body; }
    /// The role's stones, as the server records them.
    uint32_t recordedStones() {
        uint32_t stones = 0;
        // The number is copied out inside the callback, so the realm is touched only while the
        // server hands it over.
        server.with([&](sample::Realm& realm) { stones = sample::endlessTrialStones(realm); });
        return stones;
    }
};

TEST_F(EndlessTrial, TheOfferLeadsIntoTheTrialAndItsResultOut) {
    SendHandler::reqJoinEndLessTrial();
    // The dialog opens only once the server has answered with its offer, hence a wait on the node
    // and not a fixed number of frames.
    ASSERT_TRUE(runUntil([&] { return findNode<EndLessJoin>() != nullptr; }, 5));
    // The offer's first two numbers go to the widgets "1" and "2"; its third is the price written
    // into the paid button's text.
    EXPECT_EQ(textOf("1"), "50");
    EXPECT_EQ(textOf("2"), "12");
    EXPECT_TRUE(showsText("Enter for 20 stones"));
    saveScreenshot("endless_trial_join");
    tap("b2");
    waitForMap();
    EXPECT_EQ(choiceSent(), std::vector<uint8_t>{1});
    EXPECT_EQ(userData().mapKind, MapKind::EndlessTrial);
    EXPECT_TRUE(userData().getEndLessTrialFlag());
    EXPECT_EQ(userData().getEndLessStoneCount(), 10) << "the 30 stones of a first run, less the entry's 20";
    ASSERT_NE(findNode<EndlessTrialInfoUI>(), nullptr);
    // The same name now reads the panel: "2" is its stones and "4" the share of the run left.
    EXPECT_EQ(textOf("2"), "10");
    EXPECT_EQ(textOf("4"), "100%");
    EXPECT_EQ(rings(), 1u);
    EXPECT_TRUE(showsText("Endless trial"));

    // The first floor's shades come, and the share of the run left falls while they stand unfought.
    ASSERT_TRUE(runUntil([&] { return findAll<Monster>().size() == 2; }, 8));
    ASSERT_TRUE(runUntil([&] { return textOf("4") == "90%"; }, 8));
    // The falling share costs no stones: the count is still the 10 left after the entry.
    EXPECT_EQ(textOf("2"), "10");
    saveScreenshot("endless_trial_panel");

    ASSERT_TRUE(runUntil([&] { return warningLine() == "The trial closes in ten seconds!"; }, 60));
    // The warning promises ten seconds, so a limit of 12 leaves a little slack for the result to
    // arrive.
    ASSERT_TRUE(runUntil([&] { return findNode<EndlessTrialResult>() != nullptr; }, 12));
    EXPECT_EQ(textOf("2"), "0") << "no floor cleared";
    EXPECT_EQ(textOf("4"), "0");
    EXPECT_EQ(textOf("6"), "0");
    EXPECT_EQ(textOf("8"), "5") << "below each of the others' best runs";
    saveScreenshot("endless_trial_result");
    // Only its button leaves: any other, a "close" of its layout too, keeps the result and the map.
    auto* button = LayoutView(findNode<EndlessTrialResult>()->getSurface()).get("b1");
    ASSERT_NE(button, nullptr);
    // The one button is renamed and tapped under each name in turn. It keeps its place and stays
    // touchable, so only the name can account for the tap doing nothing.
    for (const char* other : {"close", "b9"}) {
        button->changeName(other);
        tap(other);
        runFrames(2);
        ASSERT_NE(findNode<EndlessTrialResult>(), nullptr) << other;
    }
    EXPECT_FALSE(server.received(msg::ReqQuitEndLessTrial));
    EXPECT_EQ(userData().mapKind, MapKind::EndlessTrial);
    // The name has to be put back, since b1 is the one that the result takes as the way out.
    button->changeName("b1");
    tap("b1");
    // The tap raises the wait, and it stays up until the next map is there; the reply to the
    // request does not end it.
    EXPECT_TRUE(netWaitShown());
    waitForMap();
    const auto wayOut = server.next(msg::ReqQuitEndLessTrial);
    EXPECT_EQ(wayOut.type, msg::ReqQuitEndLessTrial);
    EXPECT_TRUE(wayOut.body.empty()) << "the way out names no one";
    EXPECT_FALSE(userData().getEndLessTrialFlag());
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    // Panel and result both go with the trial's map; nothing in the test closes them.
    EXPECT_EQ(findNode<EndlessTrialInfoUI>(), nullptr);
    EXPECT_EQ(findNode<EndlessTrialResult>(), nullptr);
}

TEST_F(EndlessTrial, ThePaidWayInTakesItsStonesAndNeedsThemWhileTheFreeOneTakesNone) {
    // Reaches the offer by way of the events, where the test above asks for it directly.
    test::EventRoads roads{*this};
    ASSERT_NO_FATAL_FAILURE(roads.openTheEndlessTrialsOffer());
    EXPECT_TRUE(showsText("Enter for 20 stones"));
    tap("b2");
    waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::EndlessTrial);
    EXPECT_EQ(textOf("2"), "10") << "the panel's stones";
    EXPECT_EQ(userData().getEndLessStoneCount(), 10);
    // Panel, user data and realm must all agree on 30 - 20 = 10, so the entry is charged once and
    // the client shows the server's figure.
    EXPECT_EQ(recordedStones(), 10u);
}

TEST_F(EndlessTrial, ARoleWithTooFewStonesIsRefusedThePaidWayInButNotTheFreeOne) {
    // 15 is under the price of 20 but above zero, so the refusal must come from comparing with the
    // price and not from an empty purse.
    server.with([](sample::Realm& realm) { sample::endlessTrialStones(realm) = 15; });
    test::EventRoads roads{*this};
    ASSERT_NO_FATAL_FAILURE(roads.openTheEndlessTrialsOffer());
    // Noted before the tap, so that the check below can tell that the role never left this map.
    const uint16_t town = roleMap();
    tap("b2");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few stones: this entry takes 20.");
    saveScreenshot("endless_trial_too_few_stones");
    // Gives a map change time to show itself, had the server begun one along with the refusal.
    runFor(1);
    EXPECT_EQ(roleMap(), town);
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    EXPECT_FALSE(userData().getEndLessTrialFlag());
    EXPECT_EQ(recordedStones(), 15u);

    // The offer is opened anew for the second choice, with the stones still at 15.
    ASSERT_NO_FATAL_FAILURE(roads.openTheEndlessTrialsOffer());
    tap("b1");
    waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::EndlessTrial);
    // The free way is open to the same 15 stones and takes none of them, on the panel as in the
    // realm.
    EXPECT_EQ(textOf("2"), "15");
    EXPECT_EQ(recordedStones(), 15u);
}

TEST_F(EndlessTrial, TheDialogSendsTheChosenWayOrNothing) {
    // The numbers are read as signed and shown unclamped: 0x80000000 becomes -2147483648, and -5,
    // sent as 4294967295 - 4, comes back as -5.
    push(Packet(msg::EndlessTrialEntry).u32(0x80000000u).u32(7).u32(uint32_t(-5)));
    EXPECT_EQ(textOf("1"), "-2147483648");
    EXPECT_TRUE(showsText("Enter for -5 stones"));
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<EndLessJoin>(), nullptr);
    // Closing counts as no choice at all: it does not fall back to the free way's 0.
    EXPECT_FALSE(server.received(msg::ReqJoinEndLessTrialWithChoice));

    push(Packet(msg::EndlessTrialEntry).u32(1).u32(2).u32(3));
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<EndLessJoin>(), nullptr);
    EXPECT_EQ(choiceSent(), std::vector<uint8_t>{0});

    // A refusal or a short offer opens nothing.
    push(Packet::refusal(msg::EndlessTrialEntry, "Not now"));
    push(Packet(msg::EndlessTrialEntry).u32(1).u32(2));
    // One check serves both pushes above, since a dialog opened by either would still be standing
    // here.
    EXPECT_EQ(findNode<EndLessJoin>(), nullptr);
}

TEST_F(EndlessTrial, ThePanelShowsWhatTheServerPushes) {
    // Set before the panel is built, because the panel takes its first figure from the user data;
    // later ones come by push and change only the text.
    userData().setEndLessStoneCount(4);
    addPanel();
    EXPECT_EQ(textOf("2"), "4");

    push(Packet(msg::EndlessTrialStones).u32(9).string(""));
    EXPECT_EQ(textOf("2"), "9");
    EXPECT_EQ(userData().getEndLessStoneCount(), 4) << "the stones of the join stay as they were";
    EXPECT_TRUE(findAll<Post>().empty());
    // Signed here too: all 32 bits set read as -1. The percent below is treated alike and is not
    // held to the range 0 to 100.
    push(Packet(msg::EndlessTrialStones).u32(0xFFFFFFFFu).string(""));
    EXPECT_EQ(textOf("2"), "-1");
    push(Packet(msg::EndlessTrialPercent).u32(0));
    EXPECT_EQ(textOf("4"), "0%");
    push(Packet(msg::EndlessTrialPercent).u32(0xFFFFFFFFu));
    EXPECT_EQ(textOf("4"), "-1%");

    // The ring goes while the shop is open; a restock brings it back once, with a countdown each time.
    ASSERT_EQ(rings(), 1u);
    engine::Node* shopButton = find("slsd")->node;
    // Takes the ring off by its tag directly, so the restock can be tested without opening the
    // shop.
    EndlessTrialInfoUI::removeQuanQuan(shopButton, EndlessTrialInfoUI::kRingTag);
    ASSERT_EQ(rings(), 0u);
    EXPECT_EQ(findAll<GameMessCountdown>().size(), 0u);
    // Two restocks in a row: the first puts the ring back, the second finds it there and adds
    // none, yet each adds its own countdown, giving 1 ring and 2 countdowns.
    push(Packet(msg::EndlessTrialShopCountdown).u32(30).string("Restock in {0%s}"));
    push(Packet(msg::EndlessTrialShopCountdown).u32(30).string("Restock in {0%s}"));
    EXPECT_EQ(rings(), 1u);
    ASSERT_EQ(findAll<GameMessCountdown>().size(), 2u);
    // Each with no title above its line.
    for (GameMessCountdown* countdown : findAll<GameMessCountdown>())
        EXPECT_EQ(test::visibleWidgets(*countdown).size(), 1u);

    // The text that comes with the stones is shown as a Post, one for this push.
    push(Packet(msg::EndlessTrialStones).u32(10).string("Ten stones"));
    EXPECT_EQ(findAll<Post>().size(), 1u);
    // A result needs four numbers. With three the push is dropped whole, and no result opens with
    // a figure left blank.
    push(Packet(msg::EndlessTrialOver).u32(1).u32(2).u32(3));
    EXPECT_EQ(findNode<EndlessTrialResult>(), nullptr);
    push(Packet(msg::EndlessTrialOver).u32(1).u32(2).u32(3).u32(0x80000000u));
    ASSERT_NE(findNode<EndlessTrialResult>(), nullptr);
    EXPECT_EQ(textOf("2"), "1");
    EXPECT_EQ(textOf("4"), "2");
    EXPECT_EQ(textOf("6"), "3");
    EXPECT_EQ(textOf("8"), "-2147483648");
    // The result leaves the panel in place.
    EXPECT_NE(findNode<EndlessTrialInfoUI>(), nullptr);
    // Each end of a run opens a result of its own over the last, whose figures stay.
    push(Packet(msg::EndlessTrialOver).u32(5).u32(6).u32(7).u32(8));
    ASSERT_EQ(findAll<EndlessTrialResult>().size(), 2u);
    // Reads the newer result, which lies on top; its fourth number is 8.
    EXPECT_EQ(textOf("8"), "8");
    // Puts away the top result only. The first one is then read again, and its -2147483648 shows
    // that the second push did not write over it.
    ASSERT_TRUE(tap("b1"));
    runFrames(2);
    ASSERT_EQ(findAll<EndlessTrialResult>().size(), 1u);
    EXPECT_EQ(textOf("8"), "-2147483648");

    // Only its button leaves: a "close" in its layout puts nothing away.
    closeNetWait();
    // The tap on b1 above has already sent a request to leave. Unless it is forgotten here, the
    // last check of this test would find that one and fail.
    server.forgetRequests();
    const LayoutView result(findNode<EndlessTrialResult>()->getSurface());
    // Fetched before the renaming, after which "b1" would no longer find it; the tap then goes to
    // the component itself.
    Layout::Component* leave = result.get("b1");
    ASSERT_NE(leave, nullptr);
    result.rename("b1", "close");
    tap(*leave);
    runFrames(2);
    EXPECT_EQ(findAll<EndlessTrialResult>().size(), 1u);
    EXPECT_FALSE(server.received(msg::ReqQuitEndLessTrial));
}

TEST_F(EndlessTrial, ThePanelLetsTouchesBesideItsButtonThroughWhateverItsLayoutHolds) {
    // Called before the panel is built, so that the panel is made from these layouts and has to
    // set for itself what may take touches.
    useContraryLayouts();
    EndlessTrialInfoUI* panel = addPanel();
    ui::UESurfaceNode* surface = nullptr;
    // Keeps the first child that is a surface; once one is found, the later children are passed
    // over.
    for (engine::Node* child : panel->getChildren())
        surface = surface ? surface : dynamic_cast<ui::UESurfaceNode*>(child);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->getMainRoot(), nullptr);
    EXPECT_FALSE(surface->getMainRoot()->isEnable()) << "the top node, whatever its name";
    const LayoutView shown(surface);
    ASSERT_NE(shown.get("totalcontainers"), nullptr);
    // The container is switched off as well as the top node, so touches beside the button can go
    // through, while the button itself stays enabled.
    EXPECT_FALSE(shown.get("totalcontainers")->isEnable());
    ASSERT_NE(shown.get("slsd"), nullptr);
    EXPECT_TRUE(shown.get("slsd")->isEnable());
    // The tap shows that the button still works inside parents that are switched off.
    tap("slsd");
    waitForReplies();
    EXPECT_NE(findNode<EndlessTrialShop>(), nullptr);
}

TEST_F(EndlessTrial, ThePanelsRingSitsOnItsButtonAndWithoutItsEffectTheButtonStillOpensTheShop) {
    addPanel();
    engine::Node& button = *find("slsd")->node;
    // The ring is a direct child of the button, so its position is measured in the button's own
    // space.
    const auto* ring = dynamic_cast<ui::SimpleAnimat*>(button.getChildByTag(EndlessTrialInfoUI::kRingTag));
    ASSERT_NE(ring, nullptr);
    const engine::Size size = button.getContentSize();
    // Centred, but 4 to the left: on a button 60 wide the ring would stand at 60 / 2 - 4 = 26. The
    // height has no such shift.
    EXPECT_FLOAT_EQ(ring->getPositionX(), size.width / 2 - 4);
    EXPECT_FLOAT_EQ(ring->getPositionY(), size.height / 2);
    EXPECT_FLOAT_EQ(ring->getScale(), 0.8f);
    // The panel must be built again after the effect is lost, because this one already has its
    // ring. The button reference above is not used past this point.
    GameMenu::current()->removeChild(EndlessTrialInfoUI::getInstance(), true);
    runFrames(1);
    ASSERT_EQ(findNode<EndlessTrialInfoUI>(), nullptr);

    // Without the effect's file the panel is built all the same, just with no ring, and its button
    // keeps its task.
    loseFile("effect_000245/output/effect.xml");
    addPanel();
    EXPECT_EQ(rings(), 0u);
    tap("slsd");
    waitForReplies();
    EXPECT_NE(findNode<EndlessTrialShop>(), nullptr);
}

TEST_F(EndlessTrial, EachPushToThePanelEndsTheWaitAndIsReadWhateverItsResult) {
    addPanel();
    // The countdowns are counted from here, and the cases build on each other: the titled one
    // makes one more, the restock two more. Their order matters, and the first must still be
    // standing when the second is checked.
    const size_t countdowns = findAll<GameMessCountdown>().size();
    const struct {
        const char* what;
        Packet packet;
        std::function<bool()> done;
    } cases[] = {
        {"warning", Packet(msg::EndlessTrialWarning, 1).string("Shades gather"),
         [&] { return warningLine() == "Shades gather"; }},
        {"stones", Packet(msg::EndlessTrialStones, 1).u32(12).string(""),
         [&] { return textOf("2") == "12"; }},
        {"percent", Packet(msg::EndlessTrialPercent, 1).u32(37), [&] { return textOf("4") == "37%"; }},
        {"titled countdown", Packet(msg::EndlessTrialTitledCountdown, 1).u32(5).string("Next in {0%s}"),
         [&] { return findAll<GameMessCountdown>().size() == countdowns + 1; }},
        {"restock", Packet(msg::EndlessTrialShopCountdown, 1).u32(5).string("Restock in {0%s}"),
         [&] { return findAll<GameMessCountdown>().size() == countdowns + 2; }},
        {"result", Packet(msg::EndlessTrialOver, 1).u32(1).u32(2).u32(3).u32(4),
         [&] { return findNode<EndlessTrialResult>() != nullptr; }},
    };
    // The wait is raised afresh for each case, so each push has to end it by itself. The packets
    // carry 1 as their result, and their contents must be read all the same.
    for (const auto& each : cases) {
        showNetWait();
        push(each.packet);
        EXPECT_FALSE(netWaitShown()) << each.what;
        EXPECT_TRUE(each.done()) << each.what;
    }
    // A refused offer opens nothing, and ends the wait all the same.
    closeScreens();
    // The result opened by the last case is cleared away before the offer is tried.
    runFrames(2);
    showNetWait();
    push(Packet::refusal(msg::EndlessTrialEntry, "Not now"));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(findNode<EndLessJoin>(), nullptr);
}

TEST_F(EndlessTrial, TheTitledCountdownTakesItsTitleAfterTheFirstMarker) {
    addPanel();
    // The text is cut at the first <br/> only: what stands before it is the line, all the rest is
    // the title. A second marker therefore stays in the title as plain text, and a text without
    // one has no title. {0%s} takes the 5 and shows as "5s".
    const struct {
        const char* text;
        std::vector<std::string> shows;
    } cases[] = {
        {"Floor ends in {0%s}<br/>Floor two", {"Floor two", "Floor ends in 5s"}},
        {"Floor ends in {0%s}<br/>Floor<br/>two", {"Floor<br/>two", "Floor ends in 5s"}},
        {"Floor ends in {0%s}", {"Floor ends in 5s"}},
    };
    for (const auto& [text, shows] : cases) {
        push(Packet(msg::EndlessTrialTitledCountdown).u32(5).string(text));
        std::vector<std::string> shown;
        // Gathers the texts of every countdown on screen, the title ahead of its line, so one left
        // from an earlier case would spoil the comparison.
        for (GameMessCountdown* countdown : findAll<GameMessCountdown>()) {
            for (const test::Widget& widget : test::visibleWidgets(*countdown))
                shown.push_back(widget.text);
        }
        EXPECT_EQ(shown, shows) << text;
        // Outlasts the 5 seconds of the countdown, so it is gone before the next case.
        runFor(6);
    }
}

TEST_F(EndlessTrial, ThePanelsWarningStandsForTwoSeconds) {
    addPanel();
    push(Packet(msg::EndlessTrialWarning).string("The trial closes soon!"));
    // Asks how long the warning with this very text has left. Some time may have run since the
    // push, so anything over 1.5 and up to 2 passes.
    const float left = TopMessage::getInstance()->sameWarning("The trial closes soon!");
    EXPECT_GT(left, 1.5f);
    EXPECT_LE(left, 2.0f);
}

TEST_F(EndlessTrial, TheTrialsMapSetsTheFlagAndBuildsThePanelWithoutAJoin) {
    ASSERT_FALSE(userData().getEndLessTrialFlag());
    // The server moves the role by itself, with no join request and no reply. The flag can then
    // only come from the kind of map entered.
    server.with([](sample::Realm& realm) {
        sample::enterEventMap(realm, sample::kEndlessTrialMap, "Endless Trial", sample::kEndlessTrialKind);
    });
    waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::EndlessTrial);
    EXPECT_TRUE(userData().getEndLessTrialFlag());
    EXPECT_NE(findNode<EndlessTrialInfoUI>(), nullptr);
}

TEST_F(EndlessTrial, ARefusedJoinOrLeaveKeepsTheFlagAndStones) {
    userData().setEndLessStoneCount(4);
    // A refusal shows its text and changes nothing else: the flag stays down and the stones stay
    // at 4.
    push(Packet::refusal(msg::ReqJoinEndLessTrialReply, "The trial is full"));
    EXPECT_EQ(warningLine(), "The trial is full");
    EXPECT_FALSE(userData().getEndLessTrialFlag());
    EXPECT_EQ(userData().getEndLessStoneCount(), 4);

    // An accepted join carries the stones, and this reply alone raises the flag and sets them to
    // 7; no change of map is needed.
    push(Packet(msg::ReqJoinEndLessTrialReply).u32(7));
    EXPECT_TRUE(userData().getEndLessTrialFlag());
    EXPECT_EQ(userData().getEndLessStoneCount(), 7);
    push(Packet::refusal(msg::ReqQuitEndLessTrialReply, "Not while fighting"));
    EXPECT_EQ(warningLine(), "Not while fighting");
    EXPECT_TRUE(userData().getEndLessTrialFlag());
    // The way out's wait ends with the map it leads to, not with this reply.
    showNetWait();
    push(Packet(msg::ReqQuitEndLessTrialReply));
    // An accepted leave lowers the flag at once, before any map comes.
    EXPECT_FALSE(userData().getEndLessTrialFlag());
    EXPECT_TRUE(netWaitShown());
}

TEST_F(EndlessTrial, TheScreensOpenNothingWithoutTheirLayouts) {
    // All three go before anything is opened. The panel's own layout is not among them, so the
    // panel still stands and receives the pushes.
    loseFile("ui_shilian4.gui.xml");
    loseFile("ui_shilian2.gui.xml");
    loseFile("ui_shiliankuang.gui.xml");
    addPanel();
    push(Packet(msg::EndlessTrialEntry).u32(1).u32(2).u32(3));
    push(Packet(msg::EndlessTrialOver).u32(1).u32(2).u32(3).u32(4));
    EXPECT_EQ(findNode<EndLessJoin>(), nullptr);
    EXPECT_EQ(findNode<EndlessTrialResult>(), nullptr);
    // A shop that cannot open leaves the ring on the panel's button.
    ASSERT_EQ(rings(), 1u);
    // The ring comes off only when the shop really opens, so a failed opening must leave it in
    // place.
    tap("slsd");
    waitForReplies();
    EXPECT_EQ(findNode<EndlessTrialShop>(), nullptr);
    EXPECT_EQ(rings(), 1u);
}

TEST_F(EndlessTrial, WithoutThePanelItsPushesChangeNothing) {
    // The same four numbers open a result when the panel is there; without it nobody takes them up
    // and no panel is made for them.
    push(Packet(msg::EndlessTrialOver).u32(1).u32(2).u32(3).u32(4));
    push(Packet(msg::EndlessTrialPercent).u32(5));
    EXPECT_EQ(findNode<EndlessTrialResult>(), nullptr);
    EXPECT_EQ(findNode<EndlessTrialInfoUI>(), nullptr);

    // The flag of an earlier trial goes with the next map of another kind.
    userData().setEndLessTrialFlag(true);
    // Nothing leaves the trial here, no request and no reply: arriving on an ordinary map is
    // enough to lower a raised flag.
    travelTo(2, {12, 22});
    EXPECT_FALSE(userData().getEndLessTrialFlag());
}

} // namespace
} // namespace quivane
