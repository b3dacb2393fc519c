// The battlefield list as it is played: at the battlemaster, from the activity hall's side with all its
// entries, with a team, and the queue's answers.

#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpEvent.h"
#include "Classes/instance/battlefield/BattlefieldInfoUI.h"
#include "Classes/instance/board/LBScorePages.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

namespace quivane {
namespace {

using test::Packet;
using testing::HasSubstr;

// The battlemaster's unit id, used to tap him in town and again as the eight bytes that follow the
// field's id in the queue request.
const sample::Id kBattlemaster = sample::makeId(sample::kNpcUnit, 120);

// Builds one list entry. The arguments run id, name, team limit, lowest level, highest level,
// icon, so field(1, "Frost Pass", 5, 40, 80, 21) takes teams of up to five at levels 40 to 80. The
// designated initialisers must keep the order in which BattlefieldInfo declares its members.
BattlefieldInfo field(uint8_t id, std::string name, uint8_t teamLimit, uint16_t minLevel, uint16_t maxLevel,
                      uint8_t icon = 0) {
    return {.id = id,
            .name = std::move(name),
            .teamSizeLimit = teamLimit,
            .minLevel = minLevel,
            .maxLevel = maxLevel,
            .iconKind = icon};
}

// The list opens in two ways here: through the battlemaster's menu, with the server's answer as
// its entries, or by openWithoutNpc, with entries the test makes up. Row numbers given to tapRow
// count the help as 0, so the first entry is row 1 either way.
class BattlefieldListPlay : public test::InGame {
protected:
    // Puts the role in the town before the game starts, since the tests tap the battlemaster there
    // without walking first.
    void prepare(sample::Realm& realm) override { sample::placeRole(realm, sample::kTown, {41, 30}); }

    // Looks the list up afresh on each call, so a null result is how the tests tell that it has
    // closed. A pointer kept from an earlier call must not be used after a reply that closes the
    // list.
    BattlefieldList* list() const { return findNode<BattlefieldList>(); }

    /// From the activity hall's side: no NPC, and the two counts and the number.
    BattlefieldList* openWithoutNpc(std::vector<BattlefieldInfo> items) {
        // The null id and the empty words stand for "no NPC". The last three numbers come out in
        // the day's figures: 3 as p4, 0 as p6, which reads "None", and 1250 as p2.
        openScreen(BattlefieldList::node(nullptr, "", std::move(items), mainScreenStack(), 3, 0, 1250));
        runFrames(2);
        return list();
    }
    // Taps a row by its place among those shown and waits for the server, so the caller can check
    // the outcome at once. A row that is not there fails the test and nothing is tapped; the
    // assertion leaves this helper, not the calling test.
    void tapRow(size_t index) {
        const auto rows = findAllNamed("b1");
        ASSERT_GT(rows.size(), index);
        tap(*rows[index]);
        waitForReplies();
    }
    /// Of the rows; the template shows as the layout has it, beneath the first row.
    std::vector<const engine::Node*> findAllNamed(const std::string& name) const {
        // The nodes belong to the open list, so they must be used before anything closes or
        // refills it.
        std::vector<const engine::Node*> found;
        const engine::Node* rowTemplate = list() ? test::layoutsOwn(*list(), "1") : nullptr;
        for (const test::Widget& widget : widgets()) {
            // Without the second condition the template's own widgets would be counted as a row:
            // sizes would be one too high and the indices given to tapRow could shift.
            if (widget.name == name && !test::liesIn(widget.node, rowTemplate))
                found.push_back(widget.node);
        }
        return found;
    }
    // Gives the role a team by pushing a roster as the server would. The count in mates includes
    // the role itself: makeTeam(77, 2) makes the role and "Mate 1" with id 3001, under a leader,
    // 77, who is neither of them.
    void makeTeam(int32_t leader, int mates) {
        Packet roster(msg::TeamRoster);
        // The count written here must match the number of entries the loop adds, or the roster
        // would be read past its end or cut short.
        roster.u32(uint32_t(leader)).u16(mates);
        for (int mate = 0; mate < mates; ++mate) {
            // The first entry is the role, under its current id, so a test that changes the role's
            // id must do so before it makes the team.
            const uint32_t id = mate == 0 ? user().getRoleId() : 3000 + mate;
            roster.u32(id).string(mate == 0 ? user().getPlayerName() : "Mate " + std::to_string(mate)).u8(0);
            roster.u8(1).u8(1).u16(12).string("Greenhollow").string("").u8(0).u8(0);
        }
        push(roster);
        // The checks on leader and size mean nothing without a team, so the roster must have been
        // taken in before the test goes on.
        ASSERT_TRUE(userData().getTeam());
    }
};

// Plays the whole road in one test: menu, list, help, queue, call, field, result and back to town.
// Each step leans on the one before, so the boxes have to be confirmed in this order.
TEST_F(BattlefieldListPlay, TheBattlemasterQueuesThePlayerAndTheCallLeadsToTheField) {
    tapUnit(kBattlemaster);
    tapUnit(kBattlemaster);
    ASSERT_TRUE(waitForText("Battlefields"));
    tapText("Battlefields");
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    // The help row and the first battlefield alone.
    EXPECT_EQ(list()->rowTags(), (std::vector<int>{BattlefieldList::kHelpRow, 0}));
    EXPECT_TRUE(showsText("Banner Vale"));
    // The battlemaster offers less than the activity hall, whose list has four entries, with the
    // tags 0 to 3.
    EXPECT_FALSE(showsText("Frost Pass"));
    // Reads the captions from the row buttons themselves, where showsText would be content with
    // the words anywhere on the screen. The template is left out, as its caption is the layout's.
    const auto captions = [&] {
        std::vector<std::string> shown;
        const engine::Node* rowTemplate = test::layoutsOwn(*list(), "1");
        for (const test::Widget& widget : widgets()) {
            if (widget.name == "b1" && !test::liesIn(widget.node, rowTemplate))
                shown.push_back(widget.text);
        }
        return shown;
    };
    EXPECT_THAT(captions(), testing::Contains("Banner Vale")) << "a row's button bears its caption";
    // The NPC menu stays open beneath but hides its own entries while the battlefield list is up;
    // they come back once the list closes, as checked further down.
    EXPECT_FALSE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
    EXPECT_EQ(textOf("npcname"), "Captain Ysra");
    const auto words = find("neirong");
    ASSERT_TRUE(words);
    // Climbs from a node through its parents up to the root, and counts the canvas as lying in
    // itself. It picks out the text view of the battlemaster's words from whatever other text
    // views are on the screen.
    const auto inWords = [&](const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (node == words->node)
                return true;
        }
        return false;
    };
    const auto views = findAll<TextShow>();
    const auto view = std::ranges::find_if(views, inWords);
    // Must hold before the iterator is followed on the next line.
    ASSERT_NE(view, views.end());
    EXPECT_EQ((*view)->getFontSize(), 20);
    saveScreenshot("battlefield_list_npc");

    // Row 0 is the help. Its box is confirmed before the next row is tapped, so that the later
    // checks read the queue's box and not this one.
    tapRow(0);
    EXPECT_THAT(confirmText(), HasSubstr("Queue at the battlemaster."));
    confirm();

    tapRow(1);
    const auto queued = server.next(msg::BattlefieldQueueJoin);
    // One byte for the field's id and eight for the battlemaster's unit id. The size is asserted
    // first because the checks below index into the body.
    ASSERT_EQ(queued.body.size(), 9u);
    EXPECT_EQ(queued.body[0], 1);
    EXPECT_EQ(std::vector<uint8_t>(queued.body.begin() + 1, queued.body.end()),
              std::vector<uint8_t>(kBattlemaster.begin(), kBattlemaster.end()));
    EXPECT_THAT(confirmText(), HasSubstr("You are in the queue."));
    // A wait under a minute is told in seconds; from 60 on it would read in whole minutes.
    EXPECT_THAT(confirmText(), HasSubstr("45 s"));
    saveScreenshot("battlefield_queued");
    confirm();
    runFrames(2);
    // An accepted queue closes the list by itself, without a tap on its close button.
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());

    // The call comes; answering it takes the player to the field, where the match gets ready.
    tap("close");
    ASSERT_TRUE(runUntil([&] { return confirmText().find("Will you fight?") != std::string::npos; }, 10));
    confirm();
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::Battlefield);
    // The field's panel appears some time after the map, so it is waited for. The later waits call
    // through getInstance() and count on it being there.
    ASSERT_TRUE(runUntil([] { return BattlefieldInfoUI::getInstance() != nullptr; }, 5));
    EXPECT_TRUE(BattlefieldInfoUI::getInstance()->isReady());

    // The fight, its scores, and the result, from which the player leaves for the town.
    ASSERT_TRUE(runUntil([] { return BattlefieldInfoUI::getInstance()->isFight(); }, 15));
    // The score is polled for this exact text, so the wait ends when the camp stands at 240 and
    // not at an earlier score.
    ASSERT_TRUE(runUntil([&] { return textOf("text1") == "Your camp: 240 / 300"; }, 30));
    ASSERT_TRUE(runUntil([&] { return isShown("b4"); }, 15));
    // The panel is gone once the result shows, so nothing after this point may call through its
    // instance.
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr);
    tap("b4");
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    EXPECT_FALSE(isShown("b4"));
}

// The battlemaster's words are the server's, shown as they stand, in cyan, in the game's face at 20.
TEST_F(BattlefieldListPlay, TheBattlemastersWordsShowAsTheyStand) {
    // A layout whose words spill over their canvas and whose row captions are not white: the list clips the
    // one and whitens the others itself.
    changeFile("shangdian/ui_npc.gui.xml", [](std::string document) {
        return test::withAttribute(document, "neirong", "clipbounds", "false", "");
    });
    changeFile("shangdian/ui_npc_row.gui.xml", [](std::string document) {
        // Both the resting and the focused colour are changed, so the white found below cannot
        // have come from the layout in either state.
        for (const char* colour : {"unfocusTextColor", "focusTextColor"})
            document = test::withAttribute(document, "b1", colour, "0xff804020");
        return document;
    });
    // The tags and the ampersand would vanish or change if the words were read as markup. A
    // refusal's words, by contrast, are read that way.
    const std::string words = "Camps <b>fight</b> & win";
    // Set before the list is asked for, as the reply is what fills it. After the words comes a
    // count of one, then the entry in the order of field's parameters: id 4, the name, team limit
    // 3, levels 10 to 60, icon 26.
    server.replyTo(msg::GetBattlefieldList, Packet(msg::GetBattlefieldListReply)
                                                .string(words)
                                                .u8(1)
                                                .u8(4)
                                                .string("Banner Vale")
                                                .u8(3)
                                                .u16(10)
                                                .u16(60)
                                                .u8(26)
                                                .u8(0)
                                                .u8(0)
                                                .u32(0));
    tapUnit(kBattlemaster);
    tapUnit(kBattlemaster);
    ASSERT_TRUE(waitForText("Battlefields"));
    tapText("Battlefields");
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    const auto canvas = find("neirong");
    ASSERT_TRUE(canvas);
    // Takes the first text view among the canvas's direct children; once one is found, the loop
    // keeps it and casts no further.
    const TextShow* view = nullptr;
    for (engine::Node* child : canvas->node->getChildren())
        view = view ? view : dynamic_cast<const TextShow*>(child);
    ASSERT_NE(view, nullptr);
    // The view ends the words with a line break of its own, which is why one is added to the
    // expected text.
    EXPECT_EQ(view->displayedText(), words + "\n");
    // In alpha, red, green, blue order: FF opaque, 00 red, FF green, FF blue, which is cyan.
    EXPECT_EQ(view->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFF00FFFFu);
    EXPECT_EQ(view->getFontSize(), 20);
    EXPECT_EQ(view->getFontFace(), kGameFont);
    EXPECT_TRUE(dynamic_cast<const qv::UICompoment*>(canvas->node)->isClipBounds());
    const auto rows = findAllNamed("b1");
    ASSERT_EQ(rows.size(), 2u) << "the help and the first field";
    // The help row is checked along with the field's, so both must be whitened.
    for (const engine::Node* row : rows) {
        const auto* button = dynamic_cast<const qv_uiedit::UEButton*>(row);
        ASSERT_TRUE(button && button->getLabel());
        EXPECT_EQ(button->getLabel()->getColor(), engine::Color3(255, 255, 255));
    }
}

// While the role is queued, the fields give way to a single row that leaves the queue. The test
// goes round once: queue, leave, and find the field on offer again.
TEST_F(BattlefieldListPlay, WhileQueuedTheBattlemasterOffersToLeaveTheQueue) {
    const auto openList = [&] {
        tapUnit(kBattlemaster);
        tapUnit(kBattlemaster);
        ASSERT_TRUE(waitForText("Battlefields"));
        tapText("Battlefields");
        waitForReplies();
        ASSERT_NE(list(), nullptr);
    };
    openList();
    tapRow(1);
    confirm();
    runFrames(2);
    ASSERT_EQ(list(), nullptr);

    // One tap is enough here: the NPC menu is still open and showed its entries again when the
    // list closed.
    tapText("Battlefields");
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->rowTags(),
              (std::vector<int>{BattlefieldList::kHelpRow, BattlefieldList::kLeaveQueueRow}));
    EXPECT_FALSE(showsText("Banner Vale"));
    saveScreenshot("battlefield_list_queued");
    // The same row number as before, but it now holds the way out of the queue instead of a field.
    tapRow(1);
    // No warning, because the role really was queued. Leaving without being in a queue gives "You
    // were in no queue.", as a later test shows.
    EXPECT_EQ(warningLine(), "");
    runFrames(2);
    EXPECT_EQ(list(), nullptr);

    // Out of the queue, no call comes and the list offers the battlefield again.
    runFor(8);
    EXPECT_EQ(confirmText().find("Will you fight?"), std::string::npos);
    tapText("Battlefields");
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->rowTags(), (std::vector<int>{BattlefieldList::kHelpRow, 0}));
}

TEST_F(BattlefieldListPlay, WithoutAnNpcTheSecondAndThirdEntriesOpenTheShopAndTheBoard) {
    openWithoutNpc({field(1, "Frost Pass", 5, 40, 80, 21), field(2, "Honour shop", 0, 1, 255, 20),
                    field(3, "Battle scores", 0, 1, 255, 55), field(4, "Banner Vale", 3, 10, 60, 26)});
    ASSERT_NE(list(), nullptr);
    // An entry's tag is its place in the list, counted from 0, not its id: the ids 1 to 4 here
    // give the tags 0 to 3.
    EXPECT_EQ(list()->rowTags(), (std::vector<int>{BattlefieldList::kHelpRow, 0, 1, 2, 3}));
    // Each row stands a template's height below the one before, from the top of the list.
    const float height = test::layoutsOwn(*list(), "1")->getContentSize().height;
    // Five rows, the help and four entries, stand at 0, 1, 2, 3 and 4 heights, so a gap or an
    // overlap between two rows would fail this.
    EXPECT_EQ(
        test::copiedRowPlaces(*list(), "gongneng", "1"),
        (std::vector<engine::Point>{{0, 0}, {0, height}, {0, 2 * height}, {0, 3 * height}, {0, 4 * height}}));
    // Without an NPC the canvas for the battlemaster's words gives way to the panel with the day's
    // figures.
    EXPECT_FALSE(isShown("neirong"));
    EXPECT_TRUE(isShown("pvpneirong"));
    EXPECT_FALSE(isShown("p1"));
    EXPECT_EQ(textOf("p7"), "Honour");
    EXPECT_EQ(textOf("p2"), "1250");
    EXPECT_EQ(textOf("p4"), "3");
    EXPECT_EQ(textOf("p6"), "None");
    // Away from the activity hall the title is the privilege's picture, at its own size behind the label.
    auto* title = dynamic_cast<qv::UICompoment*>(find("npcname")->node);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->getLayerRect(), nullptr);
    EXPECT_EQ(title->getLayerRect()->style, qv::UILayerStyle::Back4Center);
    EXPECT_TRUE(title->getLayerRect()->image);
    // The shop's row shows no icon; the others do.
    EXPECT_EQ(findAllNamed("b2").size(), 4u);
    saveScreenshot("battlefield_list_all");

    // The first asks for level 40: nothing is sent.
    tapRow(1);
    EXPECT_EQ(warningLine(), "Your level does not fit this battlefield.");
    // The level is checked on the client before anything is sent, and the list stays open for the
    // next tap.
    EXPECT_FALSE(server.received(msg::BattlefieldQueueJoin));

    tapRow(2);
    ASSERT_TRUE(findNode<NpcTradeUI>());
    // As a child of the list, the shop goes when the list goes, and removing the shop alone leaves
    // the list standing for the next row.
    EXPECT_EQ(findNode<NpcTradeUI>()->getParent(), list()) << "the shop lies inside the list";
    EXPECT_EQ(findNode<NpcTradeUI>()->getNpcId(), UnitId(3u)) << "the battlefield's shopkeeper";
    EXPECT_EQ(findNode<NpcTradeUI>()->getTradeType(), eNpcTradeType::Honour);
    EXPECT_FALSE(server.received(msg::BattlefieldQueueJoin));
    // The shop is taken away so that the tap on the board's row reaches the list and not the shop.
    findNode<NpcTradeUI>()->removeFromParent();
    runFrames(1);

    tapRow(3);
    ASSERT_NE(findNode<LeaderBoardContainer>(), nullptr);
    EXPECT_NE(findNode<LeaderBoardContainer>()->battlePage(), nullptr);
    // The page is cast to its node base so that the two pointers compare as the same type.
    EXPECT_EQ(findNode<LeaderBoardContainer>()->shownPage(),
              static_cast<engine::Node*>(findNode<LeaderBoardContainer>()->battlePage()))
        << "the battle-score board";
    EXPECT_FALSE(server.received(msg::BattlefieldQueueJoin));
    saveScreenshot("battlefield_score_board");
}

// Over a layout that hides its row template and the icon canvas in it, every row shows, and so does the icon
// of each entry that has one, but the shop's.
TEST_F(BattlefieldListPlay, TheRowsAndTheirIconsShowOverALayoutThatHidesThem) {
    // Both layouts must be changed before the list opens, since the list is built from them.
    changeFile("shangdian/ui_npc.gui.xml",
               [](std::string document) { return test::withAttribute(document, "1", "visible", "false"); });
    changeFile("shangdian/ui_npc_row.gui.xml",
               [](std::string document) { return test::withAttribute(document, "b2", "visible", "false"); });
    openWithoutNpc({field(1, "Frost Pass", 5, 40, 80, 21), field(2, "Honour shop", 0, 1, 255, 20),
                    field(3, "Battle scores", 0, 1, 255, 55)});
    ASSERT_NE(list(), nullptr);
    // The help and three entries. The template is hidden in this layout, so each copied row has to
    // be made visible by the list.
    EXPECT_EQ(findAllNamed("b1").size(), 4u);
    EXPECT_TRUE(showsText("Battle scores"));
    // The help row's icon stays hidden here because the list does not show it itself. Over the
    // usual layout it does show, which is why the test above counts four icons for five rows: the
    // help and three entries without the shop.
    EXPECT_EQ(findAllNamed("b2").size(), 2u) << "the first and the third entry";
}

TEST_F(BattlefieldListPlay, TheActivityHallsEntryOpensTheListOfEveryField) {
    push(Packet(0x3C05).u8(0).u8(0));
    waitForReplies();
    ASSERT_TRUE(tap("shiduan"));
    waitForReplies();
    const engine::Rect rows =
        test::viewRect(*LayoutView(CHuoDong::getInstance()->getSurface()).get("huadong"));
    // Scrolls the hall's list by dragging 200 along y across its middle, to bring the
    // battlefields' entry to where it can be tapped.
    drag({rows.centre().x, rows.centre().y + 100}, {rows.centre().x, rows.centre().y - 100});
    runFor(1);
    ASSERT_TRUE(tapText("Battlefields"));
    // The entry has two buttons, and the one that is showing is tapped.
    ASSERT_TRUE(tap(LayoutView(CHuoDong::getInstance()->getSurface()).isVisible("but1") ? "but1" : "but2"));
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->rowTags(), (std::vector<int>{BattlefieldList::kHelpRow, 0, 1, 2, 3}));
    EXPECT_TRUE(isShown("pvpneirong"));
    // Over the hall the title is the battlefields' own words, not the privilege's picture.
    EXPECT_EQ(textOf("npcname"), "Battlefields");
    const auto* title = dynamic_cast<qv::UICompoment*>(find("npcname")->node);
    ASSERT_NE(title, nullptr);
    // No picture is set over the hall, whereas the list opened without the hall has one behind the
    // same label.
    EXPECT_EQ(title->getLayerRect(), nullptr);
}

TEST_F(BattlefieldListPlay, ATeamQueuesThroughItsLeaderWithinTheSizeLimit) {
    makeTeam(77, 2);
    // The lowest and highest level are both 12, so the request that goes out further down shows
    // that each bound is itself allowed.
    openWithoutNpc({field(1, "Banner Vale", 3, 12, 12)});
    tapRow(1);
    EXPECT_EQ(warningLine(), "Only the team leader may queue the team.");

    // Now the role leads, but four members exceed the limit of three. The same open list is tapped
    // again, as a refusal on the client does not close it.
    makeTeam(int32_t(user().getRoleId()), 4);
    tapRow(1);
    EXPECT_EQ(warningLine(), "Your team is too large for this battlefield.");
    EXPECT_FALSE(server.received(msg::BattlefieldQueueJoin));

    // Both ends of the levels pass; without an NPC the unit id is all zeros.
    makeTeam(int32_t(user().getRoleId()), 3);
    tapRow(1);
    // The field's id, 1, and then eight zero bytes where the battlemaster's id would stand.
    EXPECT_EQ(server.next(msg::BattlefieldQueueJoin).body, (sample::Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A role id with its top bit set, which the team holds signed, is the leader's all the same.
    closeConfirmBox(PopUpEvent::JoinInvitation);
    runFrames(2);
    user().setRoleId(0x80000005u);
    // As a signed number 0x80000005 is -2147483643. A comparison that widened the two ids
    // differently would take the role for a mere member and refuse. The id is set first because
    // the roster reads it.
    makeTeam(int32_t(0x80000005u), 2);
    openWithoutNpc({field(1, "Banner Vale", 3, 12, 12)});
    tapRow(1);
    EXPECT_TRUE(server.received(msg::BattlefieldQueueJoin));
}

// Under 60 the wait is told in seconds and from 60 in minutes rounded down: 60 / 60 and 119 / 60
// both give 1. Zero means the server knows no wait, and reads "unknown".
TEST_F(BattlefieldListPlay, TheWaitIsToldInSecondsOrWholeMinutes) {
    struct Case {
        uint32_t wait;
        const char* shown;
    };
    for (const Case& each : {Case{0, "unknown"}, Case{59, "59 s"}, Case{60, "1 min"}, Case{119, "1 min"}}) {
        openWithoutNpc({field(1, "Banner Vale", 3, 1, 99)});
        // Each round sets its reply before the tap that asks for it, replacing the one from the
        // round before.
        server.replyTo(msg::BattlefieldQueueJoin, Packet(msg::BattlefieldQueueJoinReply).u32(each.wait));
        tapRow(1);
        EXPECT_THAT(confirmText(), HasSubstr(std::string("Expected wait: ") + each.shown)) << each.wait;
        // A join box: the battlefield's call closes it.
        closeConfirmBox(PopUpEvent::JoinInvitation);
        runFrames(1);
        EXPECT_EQ(confirmText(), "");
        runFrames(2);
        // The queue was accepted, so the list is gone and the next round has to open its own.
        EXPECT_EQ(list(), nullptr);
    }
}

// A refusal comes in two forms: a bare result number, told in the warning line, and the server's
// own words, told in a box. Neither closes the list, so one opening serves the whole test.
TEST_F(BattlefieldListPlay, RefusalsLeaveTheListOpen) {
    openWithoutNpc({field(1, "Banner Vale", 3, 1, 99)});
    server.replyTo(msg::BattlefieldQueueJoin, Packet(msg::BattlefieldQueueJoinReply, 3).string(""));
    tapRow(1);
    EXPECT_EQ(warningLine(), "battlefield request error,result=3");
    // The server's words are markup of its own.
    server.replyTo(msg::BattlefieldQueueJoin, Packet::refusal(msg::BattlefieldQueueJoinReply,
                                                              "<f color=\"ffff0000\">The vale is shut.</f>"));
    tapRow(1);
    // The colour tag is taken as markup and does not appear in the box's text.
    EXPECT_EQ(confirmText(), "The vale is shut.");
    closeConfirmBox(PopUpEvent::JoinInvitation);
    runFrames(1);
    EXPECT_EQ(confirmText(), "");
    EXPECT_NE(list(), nullptr);

    server.replyTo(msg::GetBattlefieldHelp,
                   Packet(msg::GetBattlefieldHelpReply).string("<f color=\"ff00ff00\">Two camps fight.</f>"));
    tapRow(0);
    EXPECT_EQ(confirmText(), "Two camps fight.");
}

// The help and a refused queue stand by themselves: a reply that closes the list leaves them open.
TEST_F(BattlefieldListPlay, TheHelpAndARefusalOutliveTheList) {
    // A quit reply the player never asked for. It closes the list all the same, which makes it a
    // handy way to take the list from under an open box.
    const Packet left = Packet(msg::BattlefieldQueueQuitReply).u8(0);
    openWithoutNpc({field(1, "Banner Vale", 3, 1, 99)});
    tapRow(0);
    ASSERT_THAT(confirmText(), HasSubstr("Queue at the battlemaster."));
    push(left);
    runFrames(2);
    EXPECT_EQ(list(), nullptr);
    EXPECT_THAT(confirmText(), HasSubstr("Queue at the battlemaster."));
    // The help's box is cleared away so that the last check can only be met by the refusal's.
    confirm();

    openWithoutNpc({field(1, "Banner Vale", 3, 1, 99)});
    server.replyTo(msg::BattlefieldQueueJoin,
                   Packet::refusal(msg::BattlefieldQueueJoinReply, "The vale is shut."));
    tapRow(1);
    push(left);
    runFrames(2);
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(confirmText(), "The vale is shut.");
}

// The help, a queue and a leave each wait for the server's answer, which ends the wait.
TEST_F(BattlefieldListPlay, EachRequestWaitsForItsAnswer) {
    // Each case names the row to tap, the request it must send and the answer that ends the wait.
    // The leave case has no entries, so its row 1 is the row that leaves the queue.
    const struct {
        const char* what;
        std::vector<BattlefieldInfo> items;
        size_t row;
        MessageType request;
        Packet answer;
    } cases[] = {
        {"help",
         {field(1, "Banner Vale", 3, 1, 99)},
         0,
         msg::GetBattlefieldHelp,
         Packet(msg::GetBattlefieldHelpReply).string("Two camps fight.")},
        {"queue",
         {field(1, "Banner Vale", 3, 1, 99)},
         1,
         msg::BattlefieldQueueJoin,
         Packet(msg::BattlefieldQueueJoinReply).u32(30)},
        {"leave", {}, 1, msg::BattlefieldQueueQuit, Packet(msg::BattlefieldQueueQuitReply).u8(0)},
    };
    for (const auto& each : cases) {
        openWithoutNpc(each.items);
        // An empty set of replies keeps the server silent, so the wait can be seen before the
        // answer is pushed by hand.
        server.replyTo(each.request, std::vector<Packet>{});
        const auto rows = findAllNamed("b1");
        ASSERT_GT(rows.size(), each.row) << each.what;
        // Tapped directly and not through tapRow, which would wait for replies while this server
        // gives none.
        tap(*rows[each.row]);
        EXPECT_TRUE(server.received(each.request)) << each.what;
        EXPECT_TRUE(netWaitShown()) << each.what;
        push(each.answer);
        EXPECT_FALSE(netWaitShown()) << each.what;
        // Whether a box is open depends on the case, so it is confirmed just where there is one.
        // The help also leaves its list open, which is why the screens are closed before the next
        // round.
        if (!confirmText().empty())
            confirm();
        closeScreens();
        runFrames(2);
    }
}

// With no entries the list takes the role to be queued and offers the way out, whether or not a
// queue exists. The server's answer then decides whether a warning shows.
TEST_F(BattlefieldListPlay, AnEmptyListOffersToLeaveTheQueue) {
    openWithoutNpc({});
    EXPECT_EQ(list()->rowTags(),
              (std::vector<int>{BattlefieldList::kHelpRow, BattlefieldList::kLeaveQueueRow}));
    tapRow(1);
    EXPECT_EQ(warningLine(), "You were in no queue.");
    runFrames(2);
    // The list closes even though there was no queue to leave, so the second half opens a new one.
    EXPECT_EQ(list(), nullptr);

    // Left for real: no warning.
    runFor(10);
    // The same tap with a reply of 0 counts as a real leave: the warning line stays empty and the
    // list closes as before.
    server.replyTo(msg::BattlefieldQueueQuit, Packet(msg::BattlefieldQueueQuitReply).u8(0));
    openWithoutNpc({});
    tapRow(1);
    EXPECT_EQ(warningLine(), "");
    runFrames(2);
    EXPECT_EQ(list(), nullptr);
}

} // namespace
} // namespace quivane
