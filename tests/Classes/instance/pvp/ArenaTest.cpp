// The arena as it is played: the queue notice's texts, the arena master's menu and the one the activity hall
// opens, the fight-state panel with its countdown, clock and result, the road back into the queue after a
// fight, the duel result and the worship tip.

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/board/LBScorePages.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/instance/pvp/PvpArenaStateFollow.h"
#include "Classes/instance/pvp/PvpLearnResult.h"
#include "Classes/instance/pvp/PvpMenuList.h"
#include "Classes/instance/pvp/PvpResponseToMenuInfo.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/World.h"
#include "tests/support/Hex.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The id is built from the unit kind and the number 113. A join request sent at this unit opens
// with these eight bytes, while one from the hall or after a fight opens with eight zero bytes
// instead.
const sample::Id kArenaMaster = sample::makeId(sample::kNpcUnit, 113);

// One row of a scripted menu. The icon comes last with a default of 0, so that most tests can
// write just a kind and a caption, as in {1, "Duel"}.
struct MenuEntry {
    uint8_t kind;
    std::string caption;
    uint8_t icon = 0;
};

// Builds the menu reply in the order the client reads it: the talk, the number of entries, the
// entries, then three figures. With 0, 7 and 1210 the menu shows "None" in p4, "7" in p6 and
// "1210" in p2, so a zero first figure is shown as a word.
Packet menuInfo(const std::vector<MenuEntry>& entries, uint8_t statA = 0, uint8_t statB = 0,
                uint32_t value = 0) {
    Packet packet(0x5C28);
    // The count goes out as one byte and must match the entries that follow, since the figures
    // after them have no marker of their own. A list longer than 255 would wrap the count.
    packet.string("Steel and sand.").u8(entries.size());
    for (const MenuEntry& entry : entries)
        packet.u8(entry.kind).string(entry.caption).u8(1).u16(10).u16(60).u8(entry.icon);
    return packet.u8(statA).u8(statB).u32(value);
}

// Builds a complete fight result. The figures are fixed and differ from one another, so a column
// that shows its neighbour's value is noticed; the outcome, the two changes and the length are
// what the tests vary.
Packet fightResult(uint8_t outcome, int32_t changeA, int32_t changeB, uint32_t seconds) {
    Packet packet(0x5C26);
    // A change is signed but travels as an unsigned word in two's complement: -5 goes out as
    // 0xFFFFFFFB, and the client has to read it back as signed to show "-5" rather than a huge
    // number.
    packet.u8(outcome).u32(1222).u32(uint32_t(changeA)).u32(1187).u32(uint32_t(changeB)).string("Corwin");
    packet.u32(3).u32(1).u32(2140).u32(1630).u32(5400).u32(4810).u32(seconds);
    return packet.string("Aldric").u32(0x101).u32(12).u32(21).u32(35);
}

class Arena : public InGame {
protected:
    // Places the player in town before the game starts, where the tests then tap the arena master.
    void prepare(sample::Realm& realm) override { sample::placeRole(realm, sample::kTown, {41, 22}); }

    // The wish to fight again is held by the class rather than by a screen, so a test that ends
    // with it set would hand it to the next one. It is cleared before the game itself is taken
    // down.
    void TearDown() override {
        PvpArenaManage::setBattleAgain(false);
        InGame::TearDown();
    }

    // A menu told to close can still be found in the tree for a while. It counts as gone here, so
    // the tests can check for null without waiting for its removal.
    PvpMenuList* menu() const {
        PvpMenuList* open = findNode<PvpMenuList>();
        return open && !open->getClosed() ? open : nullptr;
    }

    // Opens the menu by the hall's way: the reply is parsed by hand and handed to the entry
    // function with no NPC, so neither a request nor a tap is involved. Ownership of the parsed
    // info passes to the menu. Null comes back if no open menu is found after two frames.
    PvpMenuList* openFromHall(const Packet& reply) {
        auto info = std::make_unique<PvpResponseToMenuInfo>();
        info->read(*received(reply));
        openScreen(PvpArenaManage::entryPvpNpcMenu(nullptr, std::move(info)));
        runFrames(2);
        return menu();
    }

    // Calls the notice function directly, without a menu or a listener having asked for the queue.
    // The received package is held in a local so that it outlives the call.
    void notice(const Packet& packet) {
        const auto package = received(packet);
        showQueueJoinNotice(*package);
        runFrames(2);
    }
};

TEST_F(Arena, TheQueueNoticeReadsTheWaitInMinutesOrSecondsAndShowsWhyAJoinFailed) {
    // The cases sit on the edges: 0 has no estimate, 59 is the last value given in seconds, 60 is
    // the first in minutes, and 119 shows that minutes are rounded down, as 119 / 60 gives 1.
    const struct {
        uint32_t wait;
        const char* shows;
    } cases[] = {{0, "Expected wait: unknown"},
                 {59, "Expected wait: 59 s"},
                 {60, "Expected wait: 1 min"},
                 {119, "Expected wait: 1 min"}};
    // The notice is the box of the arena's queue, which a match offer closes; nobody hears its button.
    const auto queueBox = [](const char* ok) {
        const PopUpUI* box = PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent::ArenaAgain);
        return box && box->getOkAction() && box->getOkAction()->toString() == ok &&
               !(box->getCancelButton() && box->getCancelButton()->isVisible()) && !box->getActionListener();
    };
    for (const auto& [wait, shows] : cases) {
        notice(Packet(0x5C20).u32(wait));
        EXPECT_THAT(confirmText(), HasSubstr("You are in the queue for the arena.")) << wait;
        EXPECT_THAT(confirmText(), HasSubstr(shows)) << wait;
        EXPECT_TRUE(queueBox("queue_join")) << wait;
        // The box is closed before the next case, so the text read there belongs to the new
        // notice.
        confirm();
    }

    // The server writes its words as markup.
    notice(Packet::refusal(0x5C20, "<f>You are queued for a battlefield.</f>"));
    EXPECT_EQ(confirmText(), "You are queued for a battlefield.");
    EXPECT_TRUE(queueBox("queue_join_failed"));
    confirm();
    // A failed result that brings no words goes to the warning line in red, with its number 3 in
    // the text, and opens no box.
    notice(Packet(0x5C20, 3).string(""));
    EXPECT_EQ(warningLine(), "battlefield request error,result=3");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_TRUE(confirmText().empty());

    // The queue's box is left open on purpose, so that the offer arriving next has something to
    // replace. The lookup by event at the end proves that the old box is gone and not merely
    // covered.
    notice(Packet(0x5C20).u32(60));
    push(Packet(0x5C23).string("A rival has been found. Enter the arena?").u32(0).u8(0));
    runFrames(2);
    EXPECT_THAT(confirmText(), HasSubstr("rival"));
    EXPECT_EQ(PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent::ArenaAgain), nullptr);
}

TEST_F(Arena, WithoutTheArenasTextsTheQueueNoticeStartsWithItsWait) {
    // The wait is still worded without this file, so its texts come from elsewhere; what is lost
    // is the sentence in front of it.
    loseFile("txt/pvp_arena.txt");
    notice(Packet(0x5C20).u32(0));
    // The line break after the missing words stays.
    EXPECT_EQ(confirmText(), "\nExpected wait: unknown");
}

// Follows the whole path through the NPC: two taps on the unit, the NPC's own list, the arena
// entry, the help, then the queue. The arena menu hides the NPC's list while it is open and has to
// show it again when a successful join closes it.
TEST_F(Arena, AtTheArenaMasterThePlayerReadsTheHelpQueuesForTheFirstEntryAndTheListComesBack) {
    waitForReplies();
    tapUnit(kArenaMaster);
    tapUnit(kArenaMaster);
    // The menu can exist before its list does, so both are awaited; the later checks use the list
    // without testing it again.
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("Arena"));
    waitForReplies();
    runFrames(2);
    PvpMenuList* open = menu();
    ASSERT_NE(open, nullptr);
    // The help row comes first under a tag of its own, and the server's entries are tagged by
    // their index from 0. The tag is thus a position and not the kind that is sent.
    EXPECT_THAT(open->tags(), ElementsAre(PvpMenuList::kHelp, 0));
    EXPECT_TRUE(showsText("Dorn"));
    EXPECT_TRUE(showsText("Steel & sand, traveller. Prove yourself against a worthy rival."));
    EXPECT_FALSE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
    // The master's words are in the game's font at 20 and stay inside their canvas.
    const LayoutView layout(open->getSurface());
    const Layout::Component* talk = layout.get("neirong");
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(talk->isClipBounds());
    const TextShow* words = nullptr;
    // Keeps the first child that is a text and passes over the rest; once one is found, later
    // children no longer change the result.
    for (const engine::Node* child : talk->getChildren())
        words = words ? words : dynamic_cast<const TextShow*>(child);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getFontSize(), 20);
    ASSERT_NE(words->getLayer(), nullptr);
    // The mask drops the alpha byte, so the colour alone is compared.
    EXPECT_EQ(words->getLayer()->getText().attributeAt(0).color.toARGB() & 0xFFFFFFu, 0x00FFFFu)
        << "in the talk's cyan";
    saveScreenshot("arena_menu");

    ASSERT_TRUE(tapText("How the arena works"));
    // The help request carries one byte, a kind. Nothing has been queued for yet, and it is 1, the
    // same kind the first entry sends below.
    EXPECT_EQ(server.next(0x5C17).body, hex("01"));
    waitForReplies();
    EXPECT_THAT(confirmText(), HasSubstr("Join a queue"));
    confirm();

    ASSERT_TRUE(tapText("Fight one against one"));
    const sample::Request queued = server.next(0x5C19);
    // Nine bytes are eight of the unit's id followed by one for the entry's kind. The size is
    // checked first, because the comparison of the id reads that many bytes from the body.
    EXPECT_EQ(queued.body.size(), 9u);
    EXPECT_TRUE(std::equal(kArenaMaster.begin(), kArenaMaster.end(), queued.body.begin()));
    EXPECT_EQ(queued.body.back(), 1);
    waitForReplies();
    runFrames(2);
    EXPECT_THAT(confirmText(), HasSubstr("1 min"));
    // A join that succeeds closes the arena menu by itself, without a tap on its close button.
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
}

TEST_F(Arena, AMatchOfferLeftUnansweredClosesAtZeroAndDeclines) {
    waitForReplies();
    tapUnit(kArenaMaster);
    tapUnit(kArenaMaster);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("Arena"));
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(tapText("Fight one against one"));
    waitForReplies();
    runFrames(2);
    saveScreenshot("arena-queued");
    // The offer comes from the sample server by itself some time after the join, so the test waits
    // for its words instead of pushing a packet.
    ASSERT_TRUE(runUntil([this] { return confirmText().find("rival") != std::string::npos; }, 5));
    EXPECT_TRUE(showsText("20"));
    // The two waits straddle the end of the countdown of 20: after 19.5 seconds the offer must
    // still stand with nothing sent, and after 20.5 it must be gone. The answer 00 is the refusal;
    // 01 is sent when the player accepts.
    runFor(19.5);
    saveScreenshot("arena-offer-ending");
    EXPECT_THAT(confirmText(), HasSubstr("rival"));
    EXPECT_FALSE(server.received(0x5C24));
    runFor(1);
    saveScreenshot("arena-offer-ended");
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(server.next(0x5C24).body, hex("00"));
}

TEST_F(Arena, AMatchOfferWithNoTimeToAnswerWaitsForTheAnswer) {
    waitForReplies();
    // With zeros after its words the offer has no countdown. A client that took 0 as time already
    // run out would close the box and decline at once, which the three seconds would reveal.
    push(Packet(0x5C23).string("A rival has been found. Enter the arena?").u32(0).u8(0));
    runFor(3);
    EXPECT_THAT(confirmText(), HasSubstr("rival"));
    EXPECT_FALSE(server.received(0x5C24));
    confirm();
    EXPECT_EQ(server.next(0x5C24).body, hex("01"));
}

// The master's words are a plain run of text; the help is markup of the server's own.
TEST_F(Arena, TheMastersWordsAndTheHelpShowAsTheServerWritesThem) {
    Packet info(0x5C28);
    info.string("Steel <b>and</b> sand & more.").u8(1).u8(1).string("Duel").u8(1).u16(10).u16(60).u8(0);
    // The replies are set before the taps that ask for them, because the server answers with
    // whatever is set when the request arrives.
    server.replyTo(0x5C27, info.u8(0).u8(0).u32(0));
    server.replyTo(0x5C17, Packet(0x5C18).string("<f color=\"ff00ff00\">Join a queue and win.</f>"));
    waitForReplies();
    tapUnit(kArenaMaster);
    tapUnit(kArenaMaster);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("Arena"));
    waitForReplies();
    runFrames(2);
    ASSERT_NE(menu(), nullptr);
    // The tags and the ampersand must appear literally. Parsing these words as markup would
    // swallow the <b>, whereas the help below has to lose its tag.
    EXPECT_TRUE(showsText("Steel <b>and</b> sand & more."));
    ASSERT_TRUE(tapText("How the arena works"));
    waitForReplies();
    EXPECT_EQ(confirmText(), "Join a queue and win.");
    confirm();

    // A refused help is the server's reason, as a warning, and no box.
    server.replyTo(0x5C17, Packet::refusal(0x5C18, "The arena is closed."));
    ASSERT_TRUE(tapText("How the arena works"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The arena is closed.");
    EXPECT_EQ(confirmText(), "");
    ASSERT_NE(menu(), nullptr);
}

TEST_F(Arena, OnlyTheScreenThatAskedForTheArenaMenuOpensIt) {
    waitForReplies();
    tapUnit(kArenaMaster);
    tapUnit(kArenaMaster);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    // As the activity hall's answer would come while the arena master's menu is open.
    push(menuInfo({{1, "Duel"}}));
    runFrames(2);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());

    ASSERT_TRUE(tapText("Arena"));
    waitForReplies();
    runFrames(2);
    EXPECT_NE(menu(), nullptr);
}

TEST_F(Arena, FromTheHallEveryEntryIsListedAndTheShopAndRankingNeverQueue) {
    // Four entries of different kinds, two of which lead elsewhere than to a queue. The menu has
    // to stay the same object through the shop, the ranking and a refused join, which the
    // comparisons with this pointer check.
    PvpMenuList* open =
        openFromHall(menuInfo({{1, "Duel"}, {2, "Shop"}, {3, "Ranking"}, {6, "Teams"}}, 0, 7, 1210));
    ASSERT_NE(open, nullptr);
    EXPECT_THAT(open->tags(), ElementsAre(PvpMenuList::kHelp, 0, 1, 2, 3));
    // Each item stands a template's height below the one before, from the top of the list.
    const float height = test::layoutsOwn(*open, "1")->getContentSize().height;
    EXPECT_EQ(
        test::copiedRowPlaces(*open, "gongneng", "1"),
        (std::vector<engine::Point>{{0, 0}, {0, height}, {0, 2 * height}, {0, 3 * height}, {0, 4 * height}}));
    // The template shows as the layout has it, beneath the first row.
    std::vector<std::string> captions;
    // The template contains a button named b1 as well. Widgets lying inside it are skipped, or its
    // caption would be counted as a sixth row.
    const engine::Node* rowTemplate = test::layoutsOwn(*open, "1");
    for (const test::Widget& widget : widgets())
        if (widget.name == "b1" && !test::liesIn(widget.node, rowTemplate))
            captions.push_back(widget.text);
    EXPECT_THAT(captions, ElementsAre("How the arena works", "Duel", "Shop", "Ranking", "Teams"))
        << "each row's button bears its caption";
    EXPECT_EQ(textOf("p4"), "None");
    EXPECT_EQ(textOf("p6"), "7");
    EXPECT_EQ(textOf("p2"), "1210");
    EXPECT_FALSE(isShown("neirong"));
    saveScreenshot("arena_menu_hall");

    server.replyTo(0x2600, Packet(0x2601).u8(0).u8(3).string("The shop is closed today."));
    ASSERT_TRUE(tapText("Shop"));
    // The shop is asked for with the number 4 in little-endian order followed by four zero bytes.
    // The trade window opened further down reports the same 4 as its NPC.
    EXPECT_EQ(server.next(0x2600).body, hex("04000000 00000000"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The shop is closed today.");
    // Once it has asked for the shop, the menu hears every answer about it until it closes.
    push(Packet(0x2601).u8(0).u8(3).string("Come back at dawn."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Come back at dawn.");
    server.replyTo(0x2600,
                   Packet(0x2601).u8(2).string("Medals").u32(1).u8(0).string("Sold").u32(9).u8(0).u8(5));
    ASSERT_TRUE(tapText("Shop"));
    waitForReplies();
    ASSERT_TRUE(NpcTradeUI::getInstance()) << "the arena's goods open its shop";
    EXPECT_EQ(NpcTradeUI::getInstance()->getTradeType(), eNpcTradeType::Arena);
    EXPECT_EQ(NpcTradeUI::getInstance()->getNpcId(), UnitId(4u)) << "the arena's shopkeeper";
    // The shop is closed before the test goes on, and the arena menu beneath must have survived
    // both its opening and its closing.
    NpcTradeUI::getInstance()->setClose();
    runFrames(2);
    ASSERT_EQ(menu(), open);
    // Clears what the shop sent, so the requests examined next can come only from the tap on the
    // ranking.
    server.forgetRequests();
    ASSERT_TRUE(tapText("Ranking"));
    waitForReplies();
    LeaderBoardContainer* boards = findNode<LeaderBoardContainer>();
    ASSERT_NE(boards, nullptr);
    EXPECT_FALSE(server.received(0x5C19));
    // The boards ask for their first page, the power board, and then for the arena's, which they show.
    EXPECT_TRUE(server.received(0xD054));
    EXPECT_TRUE(server.received(0x5C29));
    EXPECT_EQ(boards->shownPage(), boards->pvpMatchPage());
    EXPECT_TRUE(LayoutView(boards->getSurface()).isChecked("jingji"));
    EXPECT_FALSE(LayoutView(boards->getSurface()).isChecked("shili"));
    // The boards are closed and given frames to go away, because the next tap is meant for the
    // arena menu again.
    boards->setClosedEvent();
    runFrames(3);

    // A refused queue keeps the menu, and quitting and the help go with the kind last queued for. The refusal
    // is the server's markup.
    server.replyTo(0x5C19, Packet::refusal(0x5C20, "<f color=\"ffff0000\">Too many are queued.</f>"));
    ASSERT_TRUE(tapText("Teams"));
    EXPECT_EQ(server.next(0x5C19).body, hex("00000000 00000000 06"));
    waitForReplies();
    EXPECT_EQ(confirmText(), "Too many are queued.");
    confirm();
    ASSERT_EQ(menu(), open);
    // The kind is remembered when the request is sent and not when it succeeds: the join for 6 was
    // refused, yet the help then asks about 6.
    EXPECT_EQ(open->lastKind(), 6);
    tapText("How the arena works");
    EXPECT_EQ(server.next(0x5C17).body, hex("06"));
}

// The sample's layout hides the arena's figures and shows the NPC's words, its contrary build shows the
// battlefield's caption too: from the hall the menu shows the figures under the arena's caption in both.
TEST_F(Arena, FromTheHallTheFiguresStandInPlaceOfTheWordsUnderTheHallsTitle) {
    // The same four checks serve both builds, and the build's name in the message tells which
    // layout failed.
    const auto figuresShown = [](const PvpMenuList& menu, const char* build) {
        const LayoutView layout(menu.getSurface());
        EXPECT_FALSE(layout.isVisible("neirong")) << build;
        EXPECT_TRUE(layout.isVisible("pvpneirong")) << build;
        EXPECT_TRUE(layout.isVisible("p1")) << build;
        EXPECT_FALSE(layout.isVisible("p7")) << build;
    };
    PvpMenuList* open = openFromHall(menuInfo({{1, "Duel"}}));
    ASSERT_NE(open, nullptr);
    figuresShown(*open, "sample");
    EXPECT_NE(textOf("npcname"), "Arena of Champions") << "the title's picture, as no hall is open";
    // The first menu has to be gone before the second is opened, or the search for an open menu
    // might find the old one.
    open->setClosedEvent();
    runFrames(2);

    // The other layouts are chosen before the menu is built, so that it starts from opposite
    // visibilities. A menu that merely left the layout as it found it would pass with one build
    // and fail with the other.
    useContraryLayouts(Contrary::On);
    // This packet opens the activity hall, which the next check requires. With the hall open the
    // title is text; without it, as above, the same caption is not there to be read.
    push(Packet(0x3C05).u8(0).u8(0));
    waitForReplies();
    ASSERT_TRUE(CHuoDong::getInstance());
    open = openFromHall(menuInfo({{1, "Duel"}}));
    ASSERT_NE(open, nullptr);
    figuresShown(*open, "contrary");
    EXPECT_EQ(textOf("npcname"), "Arena of Champions");
}

TEST_F(Arena, ClosingTheHallsMenuLeavesAnNpcMenuBeneathAsItIs) {
    waitForReplies();
    tapUnit(kArenaMaster);
    tapUnit(kArenaMaster);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    // The list is hidden by hand so that a wrong restoration can be seen. Had it been left
    // visible, showing it again on close would change nothing and pass unnoticed.
    NpcMenu::getNpcMenu()->getMenuList()->setVisible(false);
    PvpMenuList* open = openFromHall(menuInfo({{1, "Duel"}}));
    ASSERT_NE(open, nullptr);
    tap(*LayoutView(open->getSurface()).get("close"));
    runFrames(2);
    EXPECT_EQ(menu(), nullptr);
    ASSERT_TRUE(NpcMenu::getNpcMenu());
    EXPECT_FALSE(NpcMenu::getNpcMenu()->getMenuList()->isVisible()) << "only the master's own menu shows it";
}

TEST_F(Arena, AnEntrysIconStandsInItsCanvasWhereTheIconPlacesItselfAndTheShopsIsHidden) {
    PvpMenuList* open = openFromHall(menuInfo({{1, "Duel", 3}, {2, "Shop", 4}}));
    ASSERT_NE(open, nullptr);
    // Collects the icons from the b2 canvases of the copied rows. The template's own canvas is
    // left out, and so are canvases without a child.
    const engine::Node* rowTemplate = test::layoutsOwn(*open, "1");
    std::vector<const engine::Node*> icons;
    for (const test::Widget& widget : widgets())
        if (widget.name == "b2" && !test::liesIn(widget.node, rowTemplate) &&
            !widget.node->getChildren().empty())
            icons.push_back(*widget.node->getChildren().begin());
    // Both entries name an icon, 3 and 4, but one is expected: the shop's row does not show its
    // canvas.
    ASSERT_EQ(icons.size(), 1u) << "the shop's canvas is hidden";
    EXPECT_EQ(icons[0]->getPositionX(), 0);
    EXPECT_EQ(icons[0]->getPositionY(), 1);
}

TEST_F(Arena, WithoutEntriesTheMenuOffersToLeaveTheQueue) {
    PvpMenuList* open = openFromHall(menuInfo({}));
    ASSERT_NE(open, nullptr);
    // An empty list does not leave the menu empty: the help stays, and a row for quitting takes
    // the place of the entries.
    EXPECT_THAT(open->tags(), ElementsAre(PvpMenuList::kHelp, PvpMenuList::kQuit));

    server.replyTo(0x5C21, Packet::refusal(0x5C22, "You are in no queue."));
    ASSERT_TRUE(tapText("Leave the queue"));
    // No entry was there to queue for, and the request goes out with the kind 0.
    EXPECT_EQ(server.next(0x5C21).body, hex("00"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "You are in no queue.");
    // A refused quit leaves the menu open so that the player can try again; the successful one
    // below closes it and says so in the client's own words.
    ASSERT_NE(menu(), nullptr);

    server.replyTo(0x5C21, Packet(0x5C22));
    tapText("Leave the queue");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "You have left the arena queue.");
    EXPECT_EQ(menu(), nullptr);
}

// Runs one panel through its states in the order of a fight: countdown, clock, result, leaving. It
// is created by the first state notice and kept for the later ones, so the pointer taken from it
// stays good until the closing packet.
TEST_F(Arena, TheFightCountsDownFromWhenTheMapBeganToLoadThenRunsItsClockAndSettles) {
    // A result and an end that arrive before a state notice must not create a panel.
    push(fightResult(1, 1, 1, 1));
    push(Packet(0x5C2C));
    EXPECT_EQ(PvpArenaStateFollow::getInstance(), nullptr);

    // The ten seconds count from the start of loading, here three seconds ago, so seven remain.
    // After 5.5 seconds the countdown is still there; after 7.5 it has been removed. Counting from
    // the notice's arrival would leave 2.5 seconds and fail.
    userData().loadStartTime = uint32_t(UserData::getCurrentTime() - 3);
    push(Packet(0x5C25).u8(1).u32(10));
    PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(userData().isInPvpMatch());
    EXPECT_EQ(panel->getParent(), GameMenu::current());
    EXPECT_EQ(panel->getTag(), 0xABCD);
    EXPECT_EQ(panel->getZOrder(), 0);
    ASSERT_NE(panel->getChildByTag(PvpArenaStateFollow::kCountdownTag), nullptr);
    runFor(5.5);
    EXPECT_NE(panel->getChildByTag(PvpArenaStateFollow::kCountdownTag), nullptr);
    runFor(2);
    EXPECT_EQ(panel->getChildByTag(PvpArenaStateFollow::kCountdownTag), nullptr);

    // The state 2 starts the clock on the same panel.
    push(Packet(0x5C25).u8(2).u32(60));
    EXPECT_EQ(PvpArenaStateFollow::getInstance(), panel);
    // The remaining time is rounded down: 60 less 0.3 is 59.7, shown as 59. The short wait keeps
    // the value well away from the next change.
    runFor(0.3);
    EXPECT_EQ(panel->timeText(), "59 s");
    // The clock is red on black in "Arial" at 16, upright, 200 short of the right edge and 100 down.
    const engine::LabelTTF* clock = nullptr;
    // Takes the first plain label among the panel's children as the clock.
    for (const engine::Node* child : panel->getChildren())
        clock = clock ? clock : dynamic_cast<const engine::LabelTTF*>(child);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getFontName(), "Arial");
    EXPECT_EQ(clock->getFontSize(), 16);
    EXPECT_EQ(clock->getColor().rgb(), 0xFF0000u);
    EXPECT_EQ(clock->getOutlineColor().rgb(), 0u);
    EXPECT_LT(clock->getScaleY(), 0);
    const engine::Size screen = engine::Director::instance().getWinSize();
    EXPECT_EQ(clock->getPosition(), engine::Point(screen.width - 200, 100));
    // A new notice replaces the time still running. After 0.6 of its one second 0.4 is left, which
    // rounds down to 0, so the end is announced before the second is fully over.
    push(Packet(0x5C25).u8(2).u32(1));
    runFor(0.6);
    EXPECT_EQ(panel->timeText(), "Time is up");

    // The rows cover a gain, a loss and no change, and lengths on both sides of a minute: 61 gives
    // 1m1s and 74 gives 1m14s, as 74 - 60 = 14. A change of 0 shows an empty text rather than +0.
    const struct {
        uint8_t outcome;
        int32_t change;
        uint32_t seconds;
        const char* picture;
        const char* shownChange;
        const char* length;
    } results[] = {{1, 12, 59, "zhankuang", "+12", "59s"},
                   {2, -5, 61, "zhankuang1", "-5", "1m1s"},
                   {4, 0, 74, nullptr, "", "1m14s"}};
    for (const auto& each : results) {
        // The previous window is still open when the next result arrives, so the new values also
        // have to replace the old ones.
        push(fightResult(each.outcome, each.change, -each.change, each.seconds));
        // The window waits, hidden, under the outcome's effect in the middle of the screen.
        const engine::Node* effect = panel->getChildByTag(PvpArenaStateFollow::kEffectTag);
        const engine::Node* result = panel->getChildByTag(PvpArenaStateFollow::kResultTag);
        ASSERT_TRUE(effect && result);
        EXPECT_FALSE(result->isVisible());
        EXPECT_EQ(effect->getPosition(), engine::Point(screen.width / 2, screen.height / 2));
        EXPECT_GT(effect->getZOrder(), result->getZOrder());
        // The effect removes itself when it has played, and that is what brings the window into
        // view. The contents are therefore read after this wait.
        ASSERT_TRUE(runUntil([] {
            return PvpArenaStateFollow::getInstance()->getChildByTag(PvpArenaStateFollow::kEffectTag) ==
                   nullptr;
        }));
        runFrames(2);
        // At most one of the three pictures may show. The null test comes first because a
        // std::string must not be made from a null pointer; the outcome 4 expects none of them.
        for (const char* picture : {"zhankuang", "zhankuang1", "zhankuang2"})
            EXPECT_EQ(isShown(picture), each.picture && std::string(picture) == each.picture) << picture;
        EXPECT_EQ(textOf("d7"), each.shownChange);
        if (each.change != 0) {
            const auto* change = dynamic_cast<const qv_uiedit::UELabel*>(
                LayoutView(panel->getChildByTag(PvpArenaStateFollow::kResultTag)).get("d7"));
            ASSERT_TRUE(change);
            // Alpha is masked off; a gain is green and a loss is red.
            EXPECT_EQ(change->getTextColor().toARGB() & 0xFFFFFF, each.change > 0 ? 0x00FF00u : 0xFF0000u);
        }
        EXPECT_EQ(textOf("zdhsnum"), each.length);
        EXPECT_EQ(textOf("d0"), "Aldric");
        EXPECT_EQ(textOf("e0"), "Corwin");
        // Each figure in its own column: no two of them are equal.
        const char* figures[][2] = {{"d2", "12"},   {"d3", "5400"}, {"d4", "2140"}, {"d5", "3"},
                                    {"d6", "1222"}, {"e2", "35"},   {"e3", "4810"}, {"e4", "1630"},
                                    {"e5", "1"},    {"e6", "1187"}};
        // Columns beginning with d are the player's and those with e the opponent's. The packet
        // interleaves most pairs, such as 1222 for d6 and 1187 for e6, so a swapped read would
        // show here.
        for (const auto& [column, figure] : figures)
            EXPECT_EQ(textOf(column), figure) << column;
        // The opponent's change was sent as the player's with the sign turned, so +12 on one side
        // has to read -12 on the other.
        EXPECT_EQ(textOf("e7"), each.change > 0   ? "-" + std::to_string(each.change)
                                : each.change < 0 ? "+" + std::to_string(-each.change)
                                                  : "");
        EXPECT_NE(textOf("d1"), textOf("e1")) << "each side shows its own profession";
        EXPECT_EQ(panel->timeText(), "Time is up");
        EXPECT_FALSE(showsText("Calling")) << "the columns are named as on the other screens";
        if (each.outcome == 1)
            saveScreenshot("arena_result");
    }

    // Any touch on the window ends an armed road to fight again, one on a component beside its buttons too.
    auto* window = dynamic_cast<ui::UESurfaceNode*>(panel->getChildByTag(PvpArenaStateFollow::kResultTag));
    ASSERT_TRUE(window && window->getTouchListener());
    PvpArenaManage::setBattleAgain(true);
    PvpArenaManage::createBattleAgainIns();
    // The touch is handed straight to the listener, because d0 is a text and not a button. Arming
    // the road first is what makes its end visible.
    window->getTouchListener()->onTouchFromUEComp(window, LayoutView(window).get("d0"));
    EXPECT_FALSE(PvpArenaManage::battleAgainState());
    EXPECT_EQ(PvpArenaManage::getBattleAgainIns(), nullptr);
    EXPECT_FALSE(server.received(0x5C2B)) << "a touch beside the buttons does not leave";
    // Its two ways out leave the map alike, and end the road to fight again.
    for (const char* leave : {"b1", "close"}) {
        // The window left from the results above serves the first way out. Leaving closes it, so
        // the second pass pushes a new result and waits for its effect to end before tapping.
        if (!panel->getChildByTag(PvpArenaStateFollow::kResultTag)) {
            push(fightResult(1, 1, -1, 30));
            ASSERT_TRUE(runUntil([&] { return !panel->getChildByTag(PvpArenaStateFollow::kEffectTag); }));
        }
        PvpArenaManage::setBattleAgain(true);
        PvpArenaManage::createBattleAgainIns();
        tap(leave);
        EXPECT_TRUE(isEmptyRequest(server.next(0x5C2B))) << leave;
        EXPECT_FALSE(PvpArenaManage::battleAgainState()) << leave;
        EXPECT_EQ(PvpArenaManage::getBattleAgainIns(), nullptr) << leave;
        runFrames(2);
        EXPECT_EQ(panel->getChildByTag(PvpArenaStateFollow::kResultTag), nullptr) << leave;
    }
    // The server's confirmation, and not the tap, is what removes the panel and ends the match for
    // the player's data.
    push(Packet(0x5C2C));
    runFrames(2);
    EXPECT_EQ(PvpArenaStateFollow::getInstance(), nullptr);
    EXPECT_FALSE(userData().isInPvpMatch());
}

TEST_F(Arena, AStateNoticeOrResultCutShortChangesNothing) {
    // The state is present but its seconds are not. The notice has to be read completely before
    // anything is changed, or the match would be marked as begun without a panel.
    push(Packet(0x5C25).u8(2));
    EXPECT_EQ(PvpArenaStateFollow::getInstance(), nullptr) << "no panel from a notice without its seconds";
    EXPECT_FALSE(userData().isInPvpMatch());

    push(Packet(0x5C25).u8(2).u32(60));
    PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance();
    ASSERT_NE(panel, nullptr);
    runFor(0.3);
    EXPECT_EQ(panel->timeText(), "59 s");
    Packet cut = fightResult(1, 12, -12, 40);
    // Two bytes less leave the last figure half present, so everything before it reads well and
    // the failure comes at the very end. No part of the result may have been applied by then.
    cut.body.resize(cut.body.size() - 2);
    push(cut);
    runFor(1);
    // 0.3 and 1 second have gone by, so 58.7 remain and 58 is shown: the broken result neither
    // stopped nor reset the clock.
    EXPECT_EQ(panel->timeText(), "58 s") << "the clock runs on";
    EXPECT_EQ(panel->getChildByTag(PvpArenaStateFollow::kResultTag), nullptr);
    EXPECT_EQ(panel->getChildByTag(PvpArenaStateFollow::kEffectTag), nullptr);
}

TEST_F(Arena, WithoutItsWindowTheResultStillPlaysItsEffectAndStopsTheClock) {
    // The layout is taken away before the result arrives. The effect and the stopping of the clock
    // must not depend on the window having been built.
    loseFile(PvpArenaStateFollow::kResultLayout);
    push(Packet(0x5C25).u8(2).u32(60));
    PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance();
    ASSERT_NE(panel, nullptr);
    push(fightResult(2, -5, 5, 40));
    EXPECT_NE(panel->getChildByTag(PvpArenaStateFollow::kEffectTag), nullptr);
    ASSERT_TRUE(runUntil([&] { return !panel->getChildByTag(PvpArenaStateFollow::kEffectTag); }));
    EXPECT_EQ(panel->getChildByTag(PvpArenaStateFollow::kResultTag), nullptr);
    EXPECT_EQ(panel->timeText(), "Time is up");
    runFor(1);
    EXPECT_EQ(panel->timeText(), "Time is up") << "the clock runs no longer";
}

TEST_F(Arena, EachOutcomePlaysItsOwnEffect) {
    push(Packet(0x5C25).u8(2).u32(60));
    PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance();
    ASSERT_NE(panel, nullptr);
    // Looked up anew at each call, since the effect is created by a result and removed when it
    // ends.
    const auto effect = [&] { return panel->getChildByTag(PvpArenaStateFollow::kEffectTag); };
    const struct {
        uint8_t outcome;
        const char* file;
    } outcomes[] = {{1, "effect_004068/effect.xml"},
                    {2, "effect_004069/effect.xml"},
                    {3, "effect_004070/effect.xml"},
                    {4, "effect_004070/effect.xml"}};
    for (const auto& [outcome, file] : outcomes) {
        // Identifies the file by its absence: without it the outcome plays nothing, and once it is
        // restored the same packet plays. The outcomes 3 and 4 share one file, so a missing
        // picture number is not an error.
        loseFile(file);
        push(fightResult(outcome, 1, -1, 30));
        EXPECT_EQ(effect(), nullptr) << int(outcome) << " plays another effect than " << file;
        restoreFile(file);
        push(fightResult(outcome, 1, -1, 30));
        EXPECT_NE(effect(), nullptr) << int(outcome);
        // Lets the effect finish, or the check for none in the next round would find this one.
        ASSERT_TRUE(runUntil([&] { return effect() == nullptr; }));
    }
}

TEST_F(Arena, AfterTheResultALeaveThatTheServerIgnoresStillLeavesTheMapToThePlayer) {
    push(Packet(0x5C25).u8(2).u32(60));
    push(fightResult(1, 12, -12, 40));
    ASSERT_TRUE(runUntil([] {
        return PvpArenaStateFollow::getInstance()->getChildByTag(PvpArenaStateFollow::kEffectTag) == nullptr;
    }));
    // An empty list of replies makes the server take the request and stay silent, so nothing
    // arrives that could release the player.
    server.replyTo(0x5C2B, std::vector<Packet>{});
    tap("b1");
    EXPECT_TRUE(isEmptyRequest(server.next(0x5C2B)));
    runFrames(2);

    const engine::Point from = tileAt(user().getPosition());
    // The goal is the tile one step to the right of where the hero stands, read from the live
    // position rather than assumed.
    const sample::Tile next{uint16_t(from.x + 1), uint16_t(from.y)};
    // Forgets earlier requests, so that the walk request found below belongs to this step.
    server.forgetRequests();
    tapTile(next);
    EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == engine::Point(next.x, next.y); }))
        << "the hero does not walk";
    EXPECT_TRUE(server.received(0x9100)) << "the server hears nothing of the walk";
}

TEST_F(Arena, FightingAgainQueuesOnTheNextMapOnceUnlessTheConnectionIsLost) {
    push(Packet(0x5C25).u8(2).u32(60));
    push(fightResult(1, 3, -3, 40));
    ASSERT_TRUE(runUntil([] {
        return PvpArenaStateFollow::getInstance()->getChildByTag(PvpArenaStateFollow::kEffectTag) == nullptr;
    }));
    // The button b2 leaves the map as b1 does, but arms the road back instead of ending it. The
    // request to queue is not sent yet; it waits for the next map.
    tap("b2");
    EXPECT_TRUE(isEmptyRequest(server.next(0x5C2B)));
    EXPECT_TRUE(PvpArenaManage::battleAgainState());
    PvpArenaBattleAgain* first = PvpArenaManage::getBattleAgainIns();
    ASSERT_NE(first, nullptr);
    // Arming it twice leaves one listener: the reply shows one notice.
    PvpArenaManage::createBattleAgainIns();
    ASSERT_NE(PvpArenaManage::getBattleAgainIns(), nullptr);

    travelTo(sample::kField, {20, 20});
    // No NPC is involved, so the id is eight zero bytes, followed by the kind 4.
    EXPECT_EQ(server.next(0x5C19).body, hex("00000000 00000000 04"));
    waitForReplies();
    runFrames(2);
    EXPECT_THAT(confirmText(), HasSubstr("1 min"));
    confirm();
    runFrames(2);
    EXPECT_TRUE(confirmText().empty());
    // The answer uses up both the state and the listener, so a further change of map does not
    // queue again.
    EXPECT_FALSE(PvpArenaManage::battleAgainState());
    EXPECT_EQ(PvpArenaManage::getBattleAgainIns(), nullptr);
    // Nor does the listener first armed linger to answer a later reply.
    PvpArenaManage::setBattleAgain(true);
    push(Packet(0x5C20).u32(60));
    runFrames(2);
    EXPECT_TRUE(confirmText().empty());
    PvpArenaManage::setBattleAgain(false);

    // Without the state set the request is never sent, and a queue reply to a listener left over shows
    // nothing.
    PvpArenaBattleAgain idle;
    idle.reqBattleAgain();
    runFrames(2);
    EXPECT_FALSE(server.received(0x5C19));
    push(Packet(0x5C20).u32(60));
    runFrames(2);
    EXPECT_TRUE(confirmText().empty());

    PvpArenaManage::setBattleAgain(true);
    PvpArenaManage::createBattleAgainIns();
    // The road is armed anew and the connection cut before any reply, so both parts have to be
    // cleared by the loss alone.
    server.cut();
    runFor(1);
    EXPECT_FALSE(PvpArenaManage::battleAgainState());
    EXPECT_EQ(PvpArenaManage::getBattleAgainIns(), nullptr);
}

// A refused queue on the next map shows why, and ends the road to battle again as a joined one does.
TEST_F(Arena, ARefusedQueueAfterAFightShowsWhyAndEndsTheRoadToFightAgain) {
    PvpArenaManage::setBattleAgain(true);
    PvpArenaManage::createBattleAgainIns();
    // The road is armed directly and the refusal pushed, without a fight or a change of map; the
    // listener's handling of the answer is what is tested.
    push(Packet::refusal(0x5C20, "You are queued for a battlefield."));
    runFrames(2);
    EXPECT_EQ(confirmText(), "You are queued for a battlefield.");
    const PopUpUI* box = PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent::ArenaAgain);
    ASSERT_TRUE(box && box->getOkAction());
    EXPECT_EQ(box->getOkAction()->toString(), "queue_join_failed");
    EXPECT_FALSE(PvpArenaManage::battleAgainState());
    EXPECT_EQ(PvpArenaManage::getBattleAgainIns(), nullptr);
}

TEST_F(Arena, TheDuelResultShowsItsOutcomeAndOnlyItsButtonLeaves) {
    // 0 and 1 have a picture each, and from 2 upward the third is used, so 7 stands for a value
    // outside the usual ones.
    for (const uint8_t outcome : {0, 1, 2, 7}) {
        push(Packet(0x5C34).u8(outcome));
        ASSERT_NE(findNode<PvpLearnResult>(), nullptr);
        EXPECT_EQ(isShown("zhankuang"), outcome == 0) << int(outcome);
        EXPECT_EQ(isShown("zhankuang1"), outcome == 1) << int(outcome);
        EXPECT_EQ(isShown("zhankuang2"), outcome >= 2) << int(outcome);
        if (outcome == 0)
            saveScreenshot("duel_result");
        // Any other button leaves it open and sends nothing, a "close" of its layout too.
        auto* button = LayoutView(findNode<PvpLearnResult>()->getSurface()).get("b1");
        ASSERT_TRUE(button);
        for (const char* other : {"close", "b2"}) {
            server.forgetRequests();
            button->changeName(other);
            tap(other);
            runFrames(2);
            EXPECT_NE(findNode<PvpLearnResult>(), nullptr) << other;
            EXPECT_FALSE(server.received(0x5C2B)) << other;
        }
        // The name is put back before the real tap, since b1 is the one that sends the request and
        // closes the window.
        button->changeName("b1");
        tap("b1");
        EXPECT_TRUE(isEmptyRequest(server.next(0x5C2B)));
        runFrames(2);
        EXPECT_EQ(findNode<PvpLearnResult>(), nullptr);
    }
    // A refused result is a warning line and opens no window.
    push(Packet::refusal(0x5C34, "The duel was called off."));
    EXPECT_EQ(warningLine(), "The duel was called off.");
    EXPECT_EQ(findNode<PvpLearnResult>(), nullptr);
}

TEST_F(Arena, TheWorshipTipShowsItsNumber) {
    // 0 checks that an empty reward is still written as a number. The two rounds also share out
    // the two ways of closing.
    for (const int number : {0, 1500}) {
        openScreen(SpecilaTip::node(number));
        runFrames(2);
        EXPECT_EQ(textOf("tx1"), std::to_string(number));
        if (number == 1500)
            saveScreenshot("worship_tip");
        // Either button closes it.
        tap(number == 0 ? "close" : "b1");
        runFrames(2);
        EXPECT_EQ(findNode<SpecilaTip>(), nullptr);
    }
}

class Statue : public InGame {
protected:
    // The player starts at another place in town than for the arena tests, as the statue is the
    // unit tapped here.
    void prepare(sample::Realm& realm) override { sample::placeRole(realm, sample::kTown, {34, 28}); }
};

TEST_F(Statue, WorshipOpensTheTipOverAFreshMenuOnceADayAndGivesTheHonourItNames) {
    const sample::Id statue = sample::makeId(sample::kNpcUnit, 121);
    // Reads the honour from the server's own record and not from the screen. The value is copied
    // out within the call, so nothing of the realm is used after it.
    const auto honour = [this] {
        uint32_t count = 0;
        server.with([&](sample::Realm& realm) { count = realm.state<sample::Role>().honour; });
        return count;
    };
    const uint32_t before = honour();
    waitForReplies();
    tapUnit(statue);
    tapUnit(statue);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    EXPECT_EQ(textOf("x2"), "128");
    EXPECT_EQ(textOf("x4"), "42");
    // Kept for a comparison later: a worship must bring up a new menu and not refresh this one.
    NpcMenu* first = NpcMenu::getNpcMenu();
    // Its words canvas holds the scrolling view of the words, empty: a statue says nothing of its own.
    const auto words = find("neirong");
    ASSERT_TRUE(words);
    // Looks among all scrolling views for one that lies somewhere beneath the words canvas, at
    // whatever depth.
    EXPECT_TRUE(std::ranges::any_of(findAll<qv::UIScrollView>(), [&](const qv::UIScrollView* view) {
        return words->node->findChildRecursion(view);
    }));

    ASSERT_TRUE(tapText("Worship(once a day)"));
    // The wait sign has to appear with the request and go with the answer; both ends are checked
    // around the wait for the tip.
    EXPECT_TRUE(netWaitShown());
    EXPECT_EQ(server.next(0x5C40).body, hex("01"));
    ASSERT_TRUE(runUntil([this] { return findNode<SpecilaTip>() != nullptr; }));
    EXPECT_FALSE(netWaitShown());
    EXPECT_NE(NpcMenu::getNpcMenu(), first);
    // Above the fresh menu's panel, not under it.
    EXPECT_EQ(mainScreenStack()->getController(), findNode<SpecilaTip>());
    EXPECT_EQ(textOf("tx1"), "1500");
    EXPECT_EQ(honour(), before + 1500);
    // The honour shop hears of it with its notice: the medals, then the battle score.
    const auto notices = server.samples()[0x260D];
    ASSERT_FALSE(notices.empty());
    const sample::Bytes& body = notices.front().body;
    ASSERT_GE(body.size(), 4u);
    // The expected bytes are written by the same packet builder, which settles their order. Just
    // the first four are compared, as the battle score follows them.
    EXPECT_EQ(sample::Bytes(body.begin(), body.begin() + 4), sample::Packet(0).u32(before + 1500).body);
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<SpecilaTip>(), nullptr);

    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    // The count has gone from 128 to 129, which shows that the new menu carries the values after
    // the worship.
    EXPECT_EQ(textOf("x2"), "129");
    // The second worship of the day is refused with a warning; neither a tip nor more honour may
    // follow, so the total stays at the starting value plus 1500.
    ASSERT_TRUE(tapText("Worship(once a day)"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have already worshipped today.");
    EXPECT_EQ(findNode<SpecilaTip>(), nullptr);
    EXPECT_EQ(honour(), before + 1500) << "nothing for a refused worship";
}

} // namespace
} // namespace test
