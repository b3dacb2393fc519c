// The tower of fate as it is played against the stand-in server: its frame, the pager of floor groups, a
// floor's detail and entry, the progress and extra rewards, and the news tip.

#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/tower/TOFContentTip.h"
#include "Classes/instance/tower/TOFCountReward.h"
#include "Classes/instance/tower/TOFFBDetail.h"
#include "Classes/instance/tower/TOFMainGui.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/instance/tower/TOFReward.h"
#include "Classes/instance/tower/TowerMessages.h"
#include "Classes/instance/tower/star/StarDescInfo.h"
#include "Classes/instance/tower/star/StarMainUI.h"
#include "Classes/instance/tower/star/StarMessages.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/soul/stone/SoulStoneEffectMenu.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SoulStones.h"
#include "sample/server/modules/TowerConstellations.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"

#include <cmath>

namespace quivane {
namespace {

using test::Contrary;
using test::Packet;
using testing::HasSubstr;

// Opens the tower's screens in a running game and checks the widgets, the requests sent and the
// state kept in the user data. A test either lets the sample realm answer or puts a handmade
// packet in place with replyTo, which has to happen before the screen that asks is opened. The
// fixture's helpers go through the tower's single instance, so openTower comes before the views,
// the floors and the page turns. What outlives a screen, such as the last page and the collected
// news, is carried on purpose from one step of a test to the next.
constexpr uint16_t kTowerAsked = 0x4330;
constexpr uint16_t kTower = 0x4331;
constexpr uint16_t kFloorAsked = 0x4332;
constexpr uint16_t kFloor = 0x4333;
constexpr uint16_t kEnterAsked = 0x4336;
constexpr uint16_t kEntered = 0x4337;

// A missing or unbuilt label gives the default colour rather than a failure here, so it shows up
// in the caller's comparison.
engine::Color3 colourOf(LayoutView view, const std::string& name) {
    auto* label = view.get<qv_uiedit::UELabel>(name);
    return label && label->getLabel() ? label->getLabel()->getColor() : engine::Color3{};
}

/// A tower reply of groups whose floors have these states, two free entries of three, and that flag.
Packet towerOf(std::vector<std::vector<uint8_t>> groups, uint8_t extraFlag = 0, uint16_t freeLeft = 2) {
    // The head is the free entries left, their limit of three, the extra-reward flag and the
    // number of groups. Each group then gives its number, its name and its count of floors.
    Packet reply(kTower);
    reply.u16(freeLeft).u16(3).u8(extraFlag).u8(groups.size());
    // Ids run on from group to group: in {{1}, {2}, {2}} the single floor of the third group has
    // id 3.
    uint32_t id = 1;
    for (size_t group = 0; group < groups.size(); ++group) {
        reply.u8(group + 1).string("Group " + std::to_string(group + 1)).u8(groups[group].size());
        // The tests below tell the states apart as 0 for a sealed floor, 1 for an open one and 2
        // for a cleared one.
        for (uint8_t state : groups[group])
            reply.u32(id++).string("Floor").u32(1).u8(state).string("Note");
    }
    return reply;
}

class TowerOfFate : public test::InGame {
protected:
    // Meant for tests in which the tower does open, since it hands back a reference to the
    // instance. Tests of a refused, cut or unbuilt tower call openScreen themselves and look at
    // the instance afterwards.
    TOFMainGui& openTower() {
        openScreen(TOFMenuUI::node(kTOFTower));
        waitForReplies();
        TOFMainGui* tower = TOFMainGui::getInstance();
        EXPECT_NE(tower, nullptr);
        return *tower;
    }
    // Reads the surface afresh at each call, so a view taken after a new reply belongs to the
    // rebuilt tower. The tower has to be open.
    LayoutView towerView() const { return TOFMainGui::getInstance()->getSurface(); }
    // Pages are named from 1 in the layout while currentPage counts from 0: pageView(2) is the
    // page for which currentPage gives 1.
    LayoutView pageView(int number) const { return towerView().inside(std::to_string(number)); }
    // Takes the page by its layout number, from 1, and the page has to be the one on show for the
    // tap to reach it. The first floor's canvas is "kuang", the second's "kuang1".
    TOFFBDetail& openFloor(int page, const std::string& canvas) {
        tap(*pageView(page).get(canvas));
        waitForReplies();
        TOFFBDetail* detail = findNode<TOFFBDetail>();
        EXPECT_NE(detail, nullptr);
        return *detail;
    }
    // Counts pages from 0, as currentPage does. Each tap moves one page, with but2 going forward
    // and but1 back, and the wait lets the slide finish before the next page number is read.
    void turnTo(int page) {
        TOFMainGui::getInstance()->updatePage();
        // Four taps are more than the three steps between the ends of a four-page tower, so a
        // pager that does not move ends the loop and fails the check below instead of hanging the
        // test.
        for (int guard = 0; guard < 4 && TOFMainGui::getInstance()->currentPage() != page; ++guard) {
            tap(TOFMainGui::getInstance()->currentPage() < page ? "but2" : "but1");
            runFor(1.5);
        }
        ASSERT_EQ(TOFMainGui::getInstance()->currentPage(), page);
    }
};

TEST_F(TowerOfFate, TheTowerOpensOnTheLastOpenFloorsPageAndPagesByArrowsAndDots) {
    TOFMainGui& tower = openTower();
    ASSERT_NE(tower.info(), nullptr);
    EXPECT_EQ(tower.info()->groups.size(), 4u);
    EXPECT_EQ(tower.currentPage(), 1) << "the page of the open floor";
    const LayoutView view = towerView();
    EXPECT_EQ(view.textOf("name"), "The Winding Stair");
    EXPECT_EQ(view.textOf("cishu"), "2/3");
    EXPECT_EQ(colourOf(view, "cishu"), engine::Color3::fromRgb(0xFFFF00));
    EXPECT_TRUE(view.isVisible("but1") && view.isVisible("but2"));
    EXPECT_TRUE(view.isVisible("wlqjl")) << "the role entered with a progress reward waiting";
    EXPECT_FALSE(view.isVisible("ylqjl"));
    // The two marks are shown while the extra-reward flag is anything but 1, and hidden once it is
    // 1.
    EXPECT_TRUE(view.isVisible("sm1") && view.isVisible("sm2")) << "the server's flag is not 1";

    // Names on a page are numbered in two ways: name, ms and kuang belong to the first floor, with
    // 1 and 2 added for the second and third, while the locks run sd1, sd2, sd3. So name1 and sd2
    // are the same floor, and so are ms2 and sd3.
    const LayoutView stair = pageView(2);
    EXPECT_EQ(stair.textOf("name1"), "Stair of Rain");
    EXPECT_FALSE(stair.isVisible("sd2")) << "the lock of the second floor";
    EXPECT_TRUE(stair.isVisible("sd3"));
    EXPECT_EQ(colourOf(stair, "ms"), engine::Color3::fromRgb(0x00FFFF)) << "cleared";
    EXPECT_EQ(colourOf(stair, "ms2"), engine::Color3::fromRgb(0xFF0000)) << "sealed";
    auto* dots = view.get("n1");
    // There is one dot for each of the four pages, in page order, so the child at index 1 has to
    // be checked while currentPage is 1.
    ASSERT_EQ(dots->getChildren().size(), 4u);
    EXPECT_TRUE(dynamic_cast<ui::UEPToggleButton*>(dots->getChildren()[1])->getIsChecked());
    saveScreenshot("tower-of-fate");

    turnTo(3);
    EXPECT_EQ(view.textOf("name"), "The Crown");
    EXPECT_TRUE(view.isVisible("but1"));
    EXPECT_FALSE(view.isVisible("but2"));
    // The first dot goes from the last page straight to the first, two pages at once, which the
    // arrows cannot do.
    tap(*dots->getChildren()[0]);
    runFor(1.5);
    EXPECT_EQ(tower.currentPage(), 0);
    EXPECT_FALSE(view.isVisible("but1"));
    EXPECT_TRUE(view.isVisible("but2"));
    EXPECT_TRUE(dynamic_cast<ui::UEPToggleButton*>(dots->getChildren()[0])->getIsChecked());
}

TEST_F(TowerOfFate, TheTowerSwitchesOffItsRootAndBackdropAndOnItsArrowsWhateverItsLayoutGives) {
    // Both builds are needed: with one alone, a flag that the screen forgot to set could agree
    // with the expected value by chance.
    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        useContraryLayouts(build);
        openTower();
        ui::UESurfaceNode* surface = TOFMainGui::getInstance()->getSurface();
        ASSERT_TRUE(surface && surface->getMainRoot());
        const LayoutView view = towerView();
        EXPECT_FALSE(surface->getMainRoot()->isEnable()) << "the top node, whatever its name";
        EXPECT_FALSE(view.get("total")->isEnable());
        for (const char* arrow : {"but1", "but2"})
            EXPECT_TRUE(view.get(arrow)->isEnable()) << arrow;
        // Closing takes effect in the frames that follow. It has to be over before the next round,
        // which must build its tower from the other set of layouts.
        TOFMenuUI::getInstance()->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(TowerOfFate, ADotTurnsToThePageOfItsTagAndAFloorOpensFromThePageOnShow) {
    // The first dot names the third page; the others keep their own.
    setInFile("mingyunzhita/ui_mtzt.gui.xml", "but", "userTag", "3");
    // Three groups of one floor each, with ids 1, 2 and 3. The open floor of the first group makes
    // page 0 the starting page.
    server.replyTo(kTowerAsked, towerOf({{1}, {2}, {2}}));
    TOFMainGui& tower = openTower();
    ASSERT_EQ(tower.currentPage(), 0);
    auto* dots = towerView().get("n1");
    ASSERT_EQ(dots->getChildren().size(), 4u);
    // This dot's tag is now 3, so the tap leads to the third page, index 2, though the dot itself
    // stands first.
    tap(*dots->getChildren()[0]);
    runFor(1.5);
    EXPECT_EQ(tower.currentPage(), 2);
    EXPECT_EQ(towerView().textOf("name"), "Group 3");
    EXPECT_TRUE(towerView().isVisible("but1") && towerView().isVisible("but2")) << "a middle page of four";
    // The checked dot follows the page reached, not the dot that was touched.
    EXPECT_FALSE(dynamic_cast<ui::UEPToggleButton*>(dots->getChildren()[0])->getIsChecked());
    EXPECT_TRUE(dynamic_cast<ui::UEPToggleButton*>(dots->getChildren()[2])->getIsChecked());

    // The page holds one floor: its second canvas opens nothing, its first the floor of that page.
    server.forgetRequests();
    // The tap lands inside the page but on a canvas that has no floor behind it, so neither a
    // detail nor a request may come of it.
    tap(*pageView(3).get("kuang1"));
    runFrames(2);
    EXPECT_EQ(findNode<TOFFBDetail>(), nullptr);
    EXPECT_FALSE(server.received(kFloorAsked));
    tap(*pageView(3).get("kuang"));
    waitForReplies();
    EXPECT_NE(findNode<TOFFBDetail>(), nullptr);
    // Id 3 is the floor of the third group; a lookup that used the first page's floors would ask
    // for id 1.
    EXPECT_EQ(server.next(kFloorAsked).u32(), 3u);
}

TEST_F(TowerOfFate, APageLaysItsFloorsOutAndTurnsOnlyByADragOfMoreThanFiftyPoints) {
    TOFMainGui& tower = openTower();
    const LayoutView view = towerView();
    auto* groupName = view.get<qv_uiedit::UELabel>("name");
    ASSERT_TRUE(groupName && groupName->getLabel());
    EXPECT_EQ(groupName->getLabel()->getFontSize(), 20) << "the layout's is smaller";
    auto* note = pageView(2).get<qv_uiedit::UELabel>("ms1");
    ASSERT_TRUE(note && note->getLabel());
    EXPECT_EQ(note->getLabel()->getAnchorPoint(), (engine::Point{0, 0.5f})) << "the layout centres its notes";

    // The second floor's canvas is searched for its first sprite, which is the picture that the
    // page adds to the layout's own content.
    Layout::Component* canvas = pageView(2).get("kuang1");
    ASSERT_NE(canvas, nullptr);
    engine::Sprite* picture = nullptr;
    for (engine::Node* child : canvas->getChildren())
        picture = picture ? picture : dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(picture, nullptr);
    // The negative vertical scale turns the picture over, and the z order of -1 puts it beneath
    // the canvas's other children.
    EXPECT_LT(picture->getScaleY(), 0);
    EXPECT_EQ(picture->getZOrder(), -1);
    EXPECT_EQ(picture->getPosition(),
              (engine::Point{canvas->getContentSize().width / 2, canvas->getContentSize().height / 2}));

    const engine::Point middle = centreOf("huad");
    // A drag of 40 points stays under the limit of fifty, and the three seconds give a wrongly
    // started turn time to show.
    drag(middle, middle + engine::Point{-40, 0});
    runFor(3);
    EXPECT_EQ(tower.currentPage(), 1) << "a drag of 40 points does not start";
    drag(middle, middle + engine::Point{-80, 0});
    // Let go, the pager springs half the way left to its page each frame, where by default it goes a quarter.
    runFrames(10);
    // Ten steps that halve the way left leave 1/1024 of it, while ten steps of a quarter would
    // leave about 5.6 percent, so the number of frames tells the two speeds apart.
    EXPECT_EQ(tower.currentPage(), 2) << "the page is reached within ten frames";
    runFor(3);
    EXPECT_EQ(tower.currentPage(), 2);
    EXPECT_EQ(view.textOf("name"), "The Upper Vaults");
}

TEST_F(TowerOfFate, ASecondAnswerBuildsTheTowerAnew) {
    // The locks show in the pages' layout, so that only the floors' states hide them.
    setVisibleInFile("mingyunzhita/ui_mtzt_ye.gui.xml", "sd1", true);
    // One sealed floor, one cleared floor, and nothing for the third page.
    server.replyTo(kTowerAsked, towerOf({{0}, {2}}));
    TOFMainGui& tower = openTower();
    // The third page has no floor in this reply, so its note still has the layout's own colour,
    // which the open floor is compared with further down.
    const engine::Color3 layoutColour = colourOf(pageView(3), "ms");
    EXPECT_EQ(colourOf(pageView(1), "ms"), engine::Color3::fromRgb(0xFF0000));
    EXPECT_TRUE(pageView(1).isVisible("sd1"));
    EXPECT_FALSE(pageView(2).isVisible("sd1")) << "a cleared floor has no lock";

    // Sent without a request while the tower is open. Both floors are open now, so the choice of
    // page runs again and moves to the last open one, index 1.
    push(towerOf({{1}, {1}}));
    EXPECT_EQ(tower.currentPage(), 1);
    EXPECT_EQ(colourOf(pageView(1), "ms"), layoutColour) << "an open floor keeps the layout's colour";
    EXPECT_FALSE(pageView(1).isVisible("sd1"));
    // A second reply has to replace the old surface, not add one on top, and the same goes for the
    // floor's picture counted below.
    size_t surfaces = 0;
    for (engine::Node* child : tower.getChildren())
        surfaces += dynamic_cast<ui::UESurfaceNode*>(child) ? 1 : 0;
    EXPECT_EQ(surfaces, 1u);
    size_t pictures = 0;
    for (engine::Node* child : pageView(1).get("kuang")->getChildren())
        pictures += dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
    EXPECT_EQ(pictures, 1u);
}

TEST_F(TowerOfFate, TheFloorStatesChooseTheFirstPage) {
    // The page expected for each set counts from 0. The last open floor is preferred, then the
    // first sealed one, then the last group's page.
    const struct {
        std::vector<std::vector<uint8_t>> groups;
        int page;
    } cases[] = {
        {{{2, 2}, {2}, {2, 2}}, 2}, // all cleared: the last page
        {{{2, 0}, {0, 0}}, 0},      // the first sealed floor
        {{{1}, {1}}, 1},            // the last open floor
        {{{2}, {2, 0}}, 1},         // a sealed floor on the last page
        {{}, 0},                    // no groups at all
        // The layout has four pages: the open floor of a fifth group, which shows nowhere, chooses nothing.
        {{{1}, {2}, {2}, {2}, {1}}, 0},
    };
    for (const auto& each : cases) {
        // The reply is put in place before the tower opens, since opening is what asks for it. No
        // floor is entered in this loop, so no remembered page takes part in the choice.
        server.replyTo(kTowerAsked, towerOf(each.groups));
        TOFMainGui& tower = openTower();
        EXPECT_EQ(tower.currentPage(), each.page) << each.groups.size();
        closeScreens();
        runFrames(2);
    }
    // One cleared floor, the flag set to 1 and no free entries: the counter reads "0/3" and turns
    // from yellow to red.
    server.replyTo(kTowerAsked, towerOf({{2}}, 1, 0));
    openTower();
    EXPECT_EQ(towerView().textOf("cishu"), "0/3");
    EXPECT_EQ(colourOf(towerView(), "cishu"), engine::Color3::fromRgb(0xFF0000));
    EXPECT_FALSE(towerView().isVisible("sm1")) << "flag 1";
    EXPECT_FALSE(towerView().isVisible("but1"));
    EXPECT_TRUE(towerView().isVisible("but2")) << "one page: the previous arrow hides, the next shows";
    // Without a previous arrow, the first page of the four is neither the first nor the last: the arrows
    // stay as they are.
    TOFMainGui::getInstance()->getSurface()->getNodeMap().erase("but1");
    towerView().hide("but2");
    TOFMainGui::getInstance()->updatePage();
    // On page 0 updatePage showed this arrow a moment ago; that it stays hidden now proves that
    // the missing but1 kept the call from touching it.
    EXPECT_FALSE(towerView().isVisible("but2"));
}

TEST_F(TowerOfFate, ARefusedTowerShowsItsTextAndCloses) {
    // The result byte 1 marks a refusal, followed by its text and a byte for the way it is told: 0
    // gives the warning line, and 1, used further down, a box to confirm.
    server.replyTo(kTowerAsked, Packet(kTower, 1).string("The tower sleeps.").u8(0));
    openScreen(TOFMenuUI::node(kTOFTower));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The tower sleeps.");
    runFrames(2);
    EXPECT_EQ(TOFMainGui::getInstance(), nullptr);
    ASSERT_NE(TOFMenuUI::getInstance(), nullptr) << "the frame stays on its page buttons";
    EXPECT_EQ(TOFMenuUI::getInstance()->currentScreen(), nullptr);
    // The frame outlives its refused page, so it has to be closed by hand before the next one is
    // opened.
    TOFMenuUI::getInstance()->setClosedEvent();
    runFrames(2);

    // From another page too: the frame shows no page until the player picks one.
    server.replyTo(kTowerAsked, Packet(kTower, 1).string("Come back at dawn.").u8(1));
    // Starts on the soul stones so that the switch to the tower happens inside a frame that
    // already had a page on show.
    openScreen(TOFMenuUI::node(kTOFSoulStones));
    waitForReplies();
    TOFMenuUI::getInstance()->createMenu(kTOFTower);
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Come back at dawn.");
    runFrames(2);
    ASSERT_NE(TOFMenuUI::getInstance(), nullptr);
    EXPECT_EQ(TOFMenuUI::getInstance()->currentScreen(), nullptr);
    // The button of the refused page stays down although no page is on show, and the soul stones'
    // button is released.
    EXPECT_TRUE(LayoutView(TOFMenuUI::getInstance()->getSurface()).isChecked("num1"));
    EXPECT_FALSE(LayoutView(TOFMenuUI::getInstance()->getSurface()).isChecked("num2"));

    // A short reply changes nothing.
    confirm();
    // The packet announces two groups but ends after the first one's name, before its count of
    // floors. Unlike a refusal, this leaves the tower open, with neither data nor a surface.
    Packet cut(kTower);
    cut.u16(1).u16(3).u8(0).u8(2).u8(1).string("Only one");
    server.replyTo(kTowerAsked, cut);
    TOFMenuUI::getInstance()->createMenu(kTOFTower);
    waitForReplies();
    ASSERT_NE(TOFMainGui::getInstance(), nullptr);
    EXPECT_EQ(TOFMainGui::getInstance()->info(), nullptr);
    EXPECT_EQ(TOFMainGui::getInstance()->getSurface(), nullptr);
}

TEST_F(TowerOfFate, AnOpenFloorIsEnteredFreeThenForItsPriceAndTheTowerReopensOnItsPage) {
    openTower();
    TOFFBDetail& detail = openFloor(2, "kuang1");
    // Id 202 belongs to the second floor on the second page, and it is the id that the later entry
    // has to send.
    EXPECT_EQ(server.next(kFloorAsked).u32(), 202u);
    const LayoutView shown = detail.getSurface();
    EXPECT_EQ(shown.textOf("name"), "Stair of Rain");
    EXPECT_EQ(shown.textOf("tx1"), "30");
    EXPECT_TRUE(shown.isVisible("lq"));
    EXPECT_FALSE(shown.isVisible("sd1"));
    // The price and its two companions are hidden while free entries are left; they come out once
    // the counter has reached 0/3.
    EXPECT_FALSE(shown.isVisible("ewtz") || shown.isVisible("jts") || shown.isVisible("xiaohao"));
    const engine::Sprite* picture = nullptr;
    for (engine::Node* child : shown.get("kuang")->getChildren())
        picture = picture ? picture : dynamic_cast<const engine::Sprite*>(child);
    ASSERT_NE(picture, nullptr);
    EXPECT_LT(picture->getScaleY(), 0);
    EXPECT_EQ(picture->getZOrder(), -1) << "the floor's picture lies beneath what the canvas holds";
    saveScreenshot("tower-floor");
    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Stair of Rain?");
    confirm();
    waitForMap();
    EXPECT_EQ(server.next(kEnterAsked).u32(), 202u);
    // The page is remembered as counted from 0, so the tower's second page is kept as 1.
    EXPECT_EQ(userData().getLastTOFPage(), 1);
    EXPECT_TRUE(world().isInTOF());
    EXPECT_EQ(userData().mapKind, MapKind::Dungeon);
    // The two lines are kept while the role is inside and wait there for an ordinary map.
    EXPECT_EQ(userData().tofContents.size(), 2u) << "the news of the climb";
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr) << "no tip inside the tower";
    saveScreenshot("tower-inside");

    // Back in the world the tip shows the news.
    SendHandler::leaveUnderCity();
    waitForMap();
    ASSERT_TRUE(runUntil([] { return TOFContentTip::getInstance() != nullptr; }, 3));
    saveScreenshot("tower-news-after-climb");
    // Closing the tip uses up the news. Without this step the check after the second entry would
    // find the old lines.
    TOFContentTip::getInstance()->setClosedEvent();
    runFrames(2);

    // The second free entry, then none left.
    openTower();
    // Each entry takes one from the free ones: 2/3 at first, 1/3 here, and 0/3 after the next
    // climb.
    EXPECT_EQ(towerView().textOf("cishu"), "1/3");
    openFloor(2, "kuang1");
    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForMap();
    EXPECT_TRUE(userData().tofContents.empty()) << "the news that was told is not told again";
    SendHandler::leaveUnderCity();
    waitForMap();
    // As long as the tip was allowed for appearing after the first climb, so that its absence
    // means something.
    runFor(3);
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr);

    openTower();
    EXPECT_EQ(towerView().textOf("cishu"), "0/3");
    EXPECT_EQ(colourOf(towerView(), "cishu"), engine::Color3::fromRgb(0xFF0000));
    // The floor's numbers differ from its price, so that each shows where it belongs.
    server.replyTo(
        kFloorAsked,
        Packet(kFloor).u32(202).string("Stair of Rain").u16(12).u32(7).string("a").string("b").u32(45).u8(0));
    // The handmade detail uses 12, 7 and 45 where the values might otherwise coincide: 12 goes to
    // tx1, 7 to tx2, and 45 to the price and the box's question.
    TOFFBDetail& paid = openFloor(2, "kuang1");
    const LayoutView priced = paid.getSurface();
    EXPECT_TRUE(priced.isVisible("ewtz") && priced.isVisible("jts") && priced.isVisible("xiaohao"));
    EXPECT_EQ(priced.textOf("ewtz"), "45");
    EXPECT_EQ(priced.textOf("tx1"), "12");
    EXPECT_EQ(priced.textOf("tx2"), "7");
    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Your free entries are spent. Pay 45 diamonds to enter Stair of Rain?");
    saveScreenshot("tower-floor-paid");
    // The second free entry left its request unread. Without clearing it, the check below would
    // read that one instead of the paid entry's.
    server.forgetRequests();
    confirm();
    waitForMap();
    EXPECT_EQ(server.next(kEnterAsked).u32(), 202u);
    EXPECT_TRUE(world().isInTOF());
}

TEST_F(TowerOfFate, TheClimbsNewsIsOnlyWhatIsTrueOfTheRole) {
    // Asks the sample server's two sources straight from the realm, the soul stones first and the
    // stars second; a source with nothing to tell adds no line.
    const auto news = [this] {
        std::vector<std::string> lines;
        server.with([&](sample::Realm& realm) {
            for (auto line : {sample::soulStoneNews(realm), sample::starNews(realm)}) {
                if (line)
                    lines.push_back(*line);
            }
        });
        return lines;
    };
    const auto atLevel = [this](uint8_t level) {
        server.with([level](sample::Realm& realm) { realm.state<sample::Role>().level = level; });
    };
    // The role's own level is kept, so that the same realm can be put back after the check at
    // level 9.
    uint8_t level = 0;
    server.with([&level](sample::Realm& realm) { level = realm.state<sample::Role>().level; });
    atLevel(9);
    EXPECT_THAT(news(), testing::IsEmpty()) << "below level 10 neither page is open to the role";
    atLevel(level);
    EXPECT_THAT(news(), testing::ElementsAre("A new soul stone place has woken in you.",
                                             "The Ram's third star can be lit now."));

    // Asking for the list is what marks the woken place as seen, so the first of the two lines
    // goes while the star's stays.
    SendHandler::reqSoulStoneList();
    waitForReplies();
    EXPECT_THAT(news(), testing::ElementsAre("The Ram's third star can be lit now."))
        << "the woken place has been seen";
    // Lights the third star of the first sign, the one that the remaining line speaks of.
    SendHandler::starOneUpdate(1, 1003);
    waitForReplies();
    EXPECT_THAT(news(), testing::IsEmpty()) << "the third star is lit, and the fourth is still dark";
}

TEST_F(TowerOfFate, TheRememberedPageWinsOverTheStates) {
    // Without a remembered page the sample's floors would open page 1, so none of these results
    // can come from the states. 7 is cut down to the last page, 3, and 0 counts as a remembered
    // page, not as none.
    for (const auto& [remembered, page] : {std::pair{3, 3}, {7, 3}, {0, 0}}) {
        userData().setLastTOFPage(remembered);
        EXPECT_EQ(openTower().currentPage(), page) << remembered;
        closeScreens();
        runFrames(2);
    }
}

TEST_F(TowerOfFate, ASealedFloorOffersNoEntryAndRefusalsShowTheirText) {
    // The detail's layout hides its lock, so that only the floor's state shows it.
    setVisibleInFile("mingyunzhita/ui_mtzt1.gui.xml", "sd1", false);
    openTower();
    // Index 2 is the page that the layout calls 3, which is why openFloor below is given 3.
    turnTo(2);
    TOFFBDetail& detail = openFloor(3, "kuang");
    const LayoutView shown = detail.getSurface();
    EXPECT_TRUE(shown.isVisible("sd1"));
    EXPECT_FALSE(shown.isVisible("lq") || shown.isVisible("ewtz") || shown.isVisible("jts"));
    saveScreenshot("tower-floor-sealed");

    // A refused entry comes under the entry's own reply id with result 1; its text goes to the
    // warning line and the detail is not closed.
    push(Packet(kEntered, 1).string("This floor is still sealed."));
    EXPECT_EQ(warningLine(), "This floor is still sealed.");
    EXPECT_EQ(findNode<TOFFBDetail>(), &detail) << "the detail stays";
    push(Packet::refusal(kFloor, "The floor is being rebuilt."));
    EXPECT_EQ(warningLine(), "The floor is being rebuilt.");
    ASSERT_NE(detail.detail(), nullptr);
    // The record is replaced, not removed: the pointer stays valid and its floor id falls back to
    // 0.
    EXPECT_EQ(detail.detail()->floorId, 0u) << "a refusal leaves an empty record";
}

// The layout sizes the numbers 16 and gives the texts' canvases nothing: what the detail sets shows only
// once the detail has come, and entering waits for it.
TEST_F(TowerOfFate, TheFloorsTextsTakeTheirLookAndEntryWaitsForTheDetail) {
    // An empty list of replies means that the request gets no answer, so the detail stands open
    // without its data until the test pushes it.
    server.replyTo(kFloorAsked, std::vector<Packet>{});
    openTower();
    TOFFBDetail& detail = openFloor(2, "kuang1");
    const LayoutView shown = detail.getSurface();
    // With no detail there is no name to ask about, so the button may neither open the box nor
    // send an entry.
    tap("lq");
    runFrames(3);
    EXPECT_EQ(confirmText(), "") << "no floor to name yet";
    EXPECT_FALSE(server.received(kEnterAsked));

    // The answer held back until now: the floor's id and name, the two numbers, the two texts, a
    // price of 0 and no drops.
    push(Packet(kFloor)
             .u32(202)
             .string("Stair of Rain")
             .u16(3)
             .u32(4)
             .string("Above")
             .string("Below")
             .u32(0)
             .u8(0));
    for (const char* number : {"tx1", "tx2"})
        EXPECT_EQ(shown.get<qv_uiedit::UELabel>(number)->getLabel()->getFontSize(), 18) << number;
    // The layout leaves this canvas without a text, so the first label found in it is the one that
    // the detail added.
    const engine::LabelTTF* above = nullptr;
    for (engine::Node* child : shown.get("ew")->getChildren())
        above = above ? above : dynamic_cast<const engine::LabelTTF*>(child);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->getString(), "Above");
    EXPECT_EQ(above->getFontSize(), 18);
    EXPECT_EQ(above->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(above->getColor(), engine::Color3::fromRgb(0x00FFFF));
    EXPECT_TRUE(above->isOutlined());
    EXPECT_LT(above->getScaleY(), 0);
    // The anchor at the top left corner and a position of (3, 0) make the text start three points
    // in and grow from there, whatever its length.
    EXPECT_EQ(above->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(above->getPosition(), engine::Point(3, 0));
    const engine::LabelTTF* below = nullptr;
    for (engine::Node* child : shown.get("jsts")->getChildren())
        below = below ? below : dynamic_cast<const engine::LabelTTF*>(child);
    // The second text differs from the first in all that is set for it but the outline: size 16
    // against 18, red against cyan, centred against left.
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->getString(), "Below");
    EXPECT_EQ(below->getFontSize(), 16);
    EXPECT_EQ(below->getColor(), engine::Color3::fromRgb(0xFF0000));
    EXPECT_TRUE(below->isOutlined());
    EXPECT_EQ(below->getHorizontalAlignment(), engine::TextAlignment::Center);

    // A later detail replaces the first text rather than writing over it.
    push(Packet(kFloor)
             .u32(202)
             .string("Stair of Rain")
             .u16(3)
             .u32(4)
             .string("Again")
             .string("Below")
             .u32(0)
             .u8(0));
    // All labels are collected, not just the first, because a text left over from the earlier
    // detail would show here as a second entry.
    std::vector<std::string> texts;
    for (engine::Node* child : shown.get("ew")->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
            texts.push_back(label->getString());
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Again"});

    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Stair of Rain?");
}

// The box enters the floor that it named, though the detail of another came while it was open.
TEST_F(TowerOfFate, TheEntryBoxEntersTheFloorThatItNames) {
    openTower();
    openFloor(2, "kuang1");
    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Stair of Rain?");
    // Floor 303 becomes the screen's current detail behind the open box. An entry that read its id
    // at the time of the answer would send 303 in place of 202.
    push(Packet(kFloor).u32(303).string("Hall of Ash").u16(1).u32(1).string("a").string("b").u32(0).u8(0));
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(kEnterAsked).u32(), 202u);
}

TEST_F(TowerOfFate, TheDropSlotsOpenTheirItemsAndAFloorNameGoesInAsItStands) {
    Packet floor(kFloor);
    // The name carries markup of its own, and the second number is -5, sent as an unsigned word
    // and shown as signed in tx2.
    floor.u32(202)
        .string("<f color=\"ffff0000\">Rain</f>")
        .u16(1)
        .u32(uint32_t(-5))
        .string("a")
        .string("b")
        .u32(0)
        .u8(7);
    // Seven drops with the ids 9311 to 9317, so that slot n has to ask for 9310 + n.
    for (uint32_t drop = 1; drop <= 7; ++drop)
        floor.u32(9310 + drop).string("drop").u8(1).u32(1);
    server.replyTo(kFloorAsked, floor);
    openTower();
    TOFFBDetail& detail = openFloor(2, "kuang1");
    const LayoutView shown = detail.getSurface();
    // The layout shows the slots; the detail hides them and draws nothing in them.
    for (const std::string& slot : numbered("itemshow", 1, TOFFBDetail::kDropSlots))
        EXPECT_FALSE(shown.isVisible(slot)) << slot;
    EXPECT_EQ(shown.textOf("tx2"), "-5");
    EXPECT_EQ(shown.textOf("ewtz"), "-") << "a price of 0 keeps the layout's text";
    ASSERT_EQ(detail.detail()->drops.size(), 7u);
    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    // The name goes into the question with its markup, which the box reads as markup: the word is
    // shown and the element around it is not.
    EXPECT_THAT(confirmText(), testing::AllOf(HasSubstr("Rain"), testing::Not(HasSubstr("<f"))));
    cancel();

    for (int slot : {1, 5}) {
        // The detail has hidden its slots, so they are shown by hand to be touched. Slot 1 has to
        // ask for item 9311 and slot 5 for 9315.
        shown.show(numbered("itemshow", slot));
        server.forgetRequests();
        tap(*shown.get(numbered("itemshow", slot)));
        waitForReplies();
        EXPECT_EQ(server.next(0x2B50).u32(), 9310u + uint32_t(slot));
        ASSERT_NE(findNode<ItemDetail>(), nullptr);
        findNode<ItemDetail>()->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(TowerOfFate, TheProgressRewardIsClaimedOnceAndTheTowerMarksChange) {
    openTower();
    tap("jdjlk");
    waitForReplies();
    TOFReward* reward = findNode<TOFReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->claimable());
    const LayoutView shown = reward->getSurface();
    EXPECT_TRUE(shown.isVisible("b1"));
    EXPECT_FALSE(shown.isVisible("4"));
    saveScreenshot("tower-progress-reward");
    // Clears the query that opening the pop-up sent, so that the check on 0x433B below would catch
    // a second one after the claim.
    server.forgetRequests();
    tap(*shown.get("b1"));
    waitForReplies();
    EXPECT_TRUE(server.received(0x433D));
    EXPECT_FALSE(shown.isVisible("b1"));
    EXPECT_TRUE(shown.isVisible("4"));
    EXPECT_FALSE(server.received(0x433B)) << "the pop-up asks for its reward once, when it opens";
    // The claim reaches the tower behind the pop-up too: the mark of a waiting reward gives way to
    // the mark of one that was taken.
    EXPECT_FALSE(towerView().isVisible("wlqjl"));
    EXPECT_TRUE(towerView().isVisible("ylqjl"));

    tap(*shown.get("itemshow1"));
    waitForReplies();
    EXPECT_EQ(server.next(0x2B50).u32(), 9301u);
    findNode<ItemDetail>()->setClosedEvent();
    reward->setClosedEvent();
    runFrames(2);

    // Nothing to claim: no button, and the claim is never sent.
    tap("jdjlk");
    waitForReplies();
    reward = findNode<TOFReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->claimable());
    EXPECT_FALSE(LayoutView(reward->getSurface()).isVisible("b1"));
    server.forgetRequests();
    // The taken mark stands where the button was; a touch on it must not send a claim.
    tap(*LayoutView(reward->getSurface()).get("4"));
    runFrames(2);
    EXPECT_FALSE(server.received(0x433D));
    reward->setClosedEvent();
    runFrames(2);

    // Here the query itself is refused. The pop-up has nothing to show, so it gives the server's
    // text and closes itself.
    server.replyTo(0x433B, Packet::refusal(0x433C, "The chest is stuck."));
    tap("jdjlk");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The chest is stuck.");
    runFrames(2);
    EXPECT_EQ(findNode<TOFReward>(), nullptr);
}

TEST_F(TowerOfFate, TheProgressRewardsSlotKeepsTheLowBitsAndARefusedClaimChangesNothing) {
    // A count and a quality wider than the slot takes: it shows 70000's low 16 bits and 0x104's low 8.
    server.replyTo(0x433B,
                   Packet(0x433C).string("Floors cleared: 9.").u8(1).u32(9311).u32(70000).u16(66).u32(0x104));
    server.replyTo(0x433D, Packet::refusal(0x433E, "Your bag is full."));
    openTower();
    tap("jdjlk");
    waitForReplies();
    TOFReward* reward = findNode<TOFReward>();
    ASSERT_NE(reward, nullptr);
    const LayoutView shown = reward->getSurface();
    // The slot's tag holds the item's whole id, apart from the narrowed values in its data.
    EXPECT_EQ(shown.get("itemshow1")->getTag(), 9311);
    const ItemShow* slot = nullptr;
    for (engine::Node* child : shown.get("itemshow1")->getChildren())
        if (auto* found = dynamic_cast<const ItemShow*>(child))
            slot = found;
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getData(), nullptr);
    // The count keeps 70000 - 65536 = 4464 and the quality keeps 4 of 0x104, while the icon number
    // 66 fits as it is.
    EXPECT_EQ(std::tuple(slot->getData()->iconId, slot->getData()->count, slot->getData()->quality),
              std::tuple(int16_t(66), int16_t(70000 - 65536), int8_t(4)));

    tap(*shown.get("b1"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your bag is full.");
    EXPECT_TRUE(shown.isVisible("b1")) << "a refused claim leaves the pop-up as it was";
    EXPECT_FALSE(shown.isVisible("4"));
    EXPECT_TRUE(reward->claimable());
}

TEST_F(TowerOfFate, TheProgressChestCountsTheFloorsThatTheRoleClears) {
    openTower();
    tap("jdjlk");
    waitForReplies();
    ASSERT_NE(findNode<TOFReward>(), nullptr);
    EXPECT_TRUE(showsText("Floors cleared: 5. The chest for 5 floors waits."));
    // The waiting chest is claimed first, so that the text after the climb speaks of the next one.
    tap(*LayoutView(findNode<TOFReward>()->getSurface()).get("b1"));
    waitForReplies();
    closeScreens();

    openTower();
    openFloor(2, "kuang1");
    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForMap();
    // The guardians fall wave after wave till the floor is cleared.
    ASSERT_TRUE(runUntil(
        [this] {
            // Each poll fells the guardians standing at that moment with a blow of their full
            // health, and skips the fallen. It has to be repeated because a new wave comes after
            // the last.
            server.with([](sample::Realm& realm) {
                for (sample::Monster& guardian : sample::currentRegion(realm).monsters)
                    if (guardian.body.hp > 0)
                        sample::hurtMonster(realm, guardian, guardian.body.hp);
            });
            return findNode<UnderCityResult>() != nullptr;
        },
        60));
    SendHandler::leaveUnderCity();
    waitForMap();
    closeScreens();

    openTower();
    tap("jdjlk");
    waitForReplies();
    // The climb took the count from 5 to 6, which is short of 8, so no chest waits.
    EXPECT_TRUE(showsText("Floors cleared: 6. The next chest comes at 8."));
}

TEST_F(TowerOfFate, TheExtraRewardShowsTheServersThreeLines) {
    server.replyTo(kTowerAsked, towerOf({{1}}, 1));
    openTower();
    EXPECT_FALSE(towerView().isVisible("sm1"));
    tap("b1");
    waitForReplies();
    // Opening the notice sends its own query; the three lines come with that answer, not with the
    // tower's.
    EXPECT_TRUE(server.received(0x4363));
    TOFCountReward* notice = findNode<TOFCountReward>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(LayoutView(notice->getSurface()).textOf("2"), "Clear three floors today: a Fate Shard.");
    // The notice opens over the frame, which holds the tower in a chain of its own: the tower is not the
    // notice's father, and its marks stay.
    EXPECT_EQ(dynamic_cast<TOFMainGui*>(notice->getFather()), nullptr);
    EXPECT_FALSE(towerView().isVisible("sm1") || towerView().isVisible("sm2"));
    saveScreenshot("tower-extra-reward");
    tap(*LayoutView(notice->getSurface()).get("b1"));
    runFrames(2);
    EXPECT_EQ(findNode<TOFCountReward>(), nullptr);

    // Opened above the tower itself, the notice turns the tower's extra-reward flag off, which shows its
    // lines.
    openScreenAbove(*TOFMainGui::getInstance(), TOFCountReward::create());
    waitForReplies();
    ASSERT_NE(findNode<TOFCountReward>(), nullptr);
    EXPECT_TRUE(towerView().isVisible("sm1") && towerView().isVisible("sm2"));
    findNode<TOFCountReward>()->setClosedEvent();
    runFrames(2);

    // A refused query shows the server's text and leaves the notice open with nothing drawn.
    server.replyTo(0x4363, Packet::refusal(0x4364, "The notice is sealed until dawn."));
    // Unlike the progress reward, this notice stays open when its query is refused: the net wait
    // ends, but no surface is built.
    openScreen(TOFCountReward::create());
    waitForReplies();
    EXPECT_EQ(warningLine(), "The notice is sealed until dawn.");
    EXPECT_FALSE(netWaitShown());
    ASSERT_NE(findNode<TOFCountReward>(), nullptr);
    EXPECT_EQ(findNode<TOFCountReward>()->getSurface(), nullptr);
}

TEST_F(TowerOfFate, TheQuartermasterOpensTheFrameOnTheTowerPage) {
    const sample::Id quartermaster = sample::makeId(sample::kNpcUnit, 108);
    // The first tap takes aim, the second talks.
    tapUnit(quartermaster);
    tapUnit(quartermaster);
    // The menu object may exist before its list has come, so both are waited for.
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("Tower of fate"));
    waitForReplies();
    TOFMenuUI* frame = TOFMenuUI::getInstance();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(LayoutView(frame->getSurface()).isChecked("num1"));
    auto* tower = dynamic_cast<TOFMainGui*>(frame->currentScreen());
    ASSERT_NE(tower, nullptr);
    // Opening from the character also has to ask for the tower, not just show its page.
    EXPECT_NE(tower->info(), nullptr);
}

TEST_F(TowerOfFate, TheTaskListsTowerMissionOpensTheFrameOnTheTowerPage) {
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    // The mission stands last in the list, below its fold.
    drag({100, 280}, {100, 120});
    runFor(1);
    ASSERT_TRUE(tapText("Climb the tower"));
    waitForReplies();
    TOFMenuUI* frame = TOFMenuUI::getInstance();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(LayoutView(frame->getSurface()).isChecked("num1"));
    // The kind of the page is checked as well as its button, since a refused page can leave the
    // button down with nothing on show.
    EXPECT_NE(dynamic_cast<TOFMainGui*>(frame->currentScreen()), nullptr);
}

TEST_F(TowerOfFate, ScreensWithoutTheirLayoutsOpenNothingOrStayEmpty) {
    for (const char* name :
         {"ui_mtzt.gui.xml", "ui_mtzt1.gui.xml", "ui_tiaozhuan.gui.xml", "ui_12xingzuo1.gui.xml"})
        loseFile(name);
    openScreen(TOFMenuUI::node(kTOFTower));
    waitForReplies();
    TOFMainGui* tower = TOFMainGui::getInstance();
    ASSERT_NE(tower, nullptr);
    EXPECT_NE(tower->info(), nullptr) << "the answer is kept";
    EXPECT_EQ(tower->getSurface(), nullptr);
    // Neither call has a surface to work on here; the test goes on only if both cope with that.
    tower->updatePage();
    tower->setVisibleRewardBtn(false);

    EXPECT_EQ(TOFFBDetail::create(1, 1, 1, 2, 0), nullptr);
    // One line of news is kept for a tip that cannot be built. A tip that fails to open must not
    // use it up, as a closed one does.
    userData().tofContents = {{1, "A stone."}};
    EXPECT_EQ(TOFContentTip::node(), nullptr);
    runFrames(2);
    EXPECT_EQ(userData().tofContents.size(), 1u) << "the lines wait for a tip that shows them";
    StarInfoResponse ram;
    ram.sign = 1;
    EXPECT_EQ(StarDescInfo::node(1, &ram), nullptr);
}

TEST_F(TowerOfFate, TheFrameOpensFromTheMainMenuSwitchesPagesAndClosesTheTipWithIt) {
    tap("nk2");
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    // The main menu takes a moment to unfold, and its buttons are touched only once it is wholly
    // out.
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    ASSERT_TRUE(tap(std::to_string(MainMenuUI::kTowerOfFate)));
    waitForReplies();
    TOFMenuUI* frame = TOFMenuUI::getInstance();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(MainMenuUI::getInstance()->isVisible()) << "the menu stays shown beneath the frame";
    EXPECT_TRUE(LayoutView(frame->getSurface()).isChecked("num1"));
    EXPECT_NE(dynamic_cast<TOFMainGui*>(frame->currentScreen()), nullptr);
    // Over the whole of an 800 x 480 view the frame darkens what lies behind and hides the world.
    EXPECT_TRUE(frame->getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible());
    // The tower's two pending counts hang over the corner of its page button.
    auto* towerButton = LayoutView(frame->getSurface()).get("num1");
    // The kinds are gathered and compared as a set, so the order in which the badges were added
    // does not matter.
    std::vector<int> kinds;
    for (engine::Node* child : towerButton->getChildren()) {
        if (auto* badge = dynamic_cast<BackLog*>(child)) {
            kinds.push_back(badge->getKind());
            // The badge reaches 8 points past the button's right edge: on a button 100 wide, a
            // badge 20 wide starts at 88 and ends at 108.
            EXPECT_EQ(
                badge->getPosition(),
                engine::Point(towerButton->getContentSize().width - badge->getContentSize().width + 8, -8));
        }
    }
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(13, 25));
    tap("num2");
    waitForReplies();
    auto* stones = dynamic_cast<SoulStoneMenu*>(frame->currentScreen());
    ASSERT_NE(stones, nullptr);
    EXPECT_TRUE(LayoutView(frame->getSurface()).isChecked("num2"));
    EXPECT_FALSE(LayoutView(frame->getSurface()).isChecked("num1") ||
                 LayoutView(frame->getSurface()).isChecked("num3"));
    saveScreenshot("tower-soul-stones");
    // With no soul menu open, the effect list opens over the frame on the main stack, and the page stays.
    tap(*LayoutView(stones->getSurface()).get("b1"));
    runFor(0.5);
    auto* effects = findNode<SoulStoneEffectMenu>();
    ASSERT_NE(effects, nullptr);
    // The effect list belongs to the main stack, not to the frame's own chain, so opening and
    // closing it leaves the soul stones' page in place.
    EXPECT_EQ(effects->getControllerMenuManage(), mainScreenStack());
    EXPECT_EQ(frame->currentScreen(), stones);
    tap(*LayoutView(effects->getSurface()).get("close"));
    runFor(0.5);
    ASSERT_EQ(findNode<SoulStoneEffectMenu>(), nullptr);
    // A locked stone's hint leads back to the tower.
    tap(*stones->getSoulStoneButton("hj7"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_NE(dynamic_cast<TOFMainGui*>(frame->currentScreen()), nullptr);
    tap("num2");
    waitForReplies();
    stones = dynamic_cast<SoulStoneMenu*>(frame->currentScreen());
    ASSERT_NE(stones, nullptr);
    // The button of the page on show takes no touch: the frame alone puts its buttons down.
    tap("num2");
    waitForReplies();
    EXPECT_EQ(frame->currentScreen(), stones) << "the same list";
    EXPECT_TRUE(LayoutView(frame->getSurface()).isChecked("num2"));

    // No page has this number: the page on show goes, none takes its place, and the button that
    // was down stays down.
    frame->createMenu(3);
    EXPECT_EQ(frame->currentScreen(), nullptr);
    EXPECT_TRUE(LayoutView(frame->getSurface()).isChecked("num2"));

    userData().tofContents = {{2, "A star."}, {1, "A stone."}, {2, "Another star."}};
    openScreen(TOFContentTip::node());
    ASSERT_NE(TOFContentTip::getInstance(), nullptr);
    // The frame takes the open tip along, and the tip's end clears the news as if the player had
    // closed it.
    frame->setClosedEvent();
    runFrames(3);
    EXPECT_EQ(TOFMenuUI::getInstance(), nullptr);
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr);
    EXPECT_TRUE(userData().tofContents.empty());
}

TEST_F(TowerOfFate, TheNewsTipLeadsToThePageItsLinesConcern) {
    // Kind 1 is news of the soul stones and kind 2 of the constellations. One line of kind 1 is
    // enough to lead to the soul stones, even between two of kind 2.
    const struct {
        std::vector<_TOFContentItem> news;
        int page;
    } cases[] = {
        {{{2, "A star."}, {1, R"(<f color="ff00ff00" size="24">A stone woke.</f>)"}, {2, "Another star."}},
         kTOFSoulStones},
        {{{2, "A star."}}, kTOFConstellations},
    };
    for (const auto& each : cases) {
        userData().tofContents = each.news;
        openScreen(TOFContentTip::node());
        TOFContentTip* tip = TOFContentTip::getInstance();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->targetPage(), each.page);
        // The news, then the closing line, each right below the one before it, in the markup's own white,
        // size and face where the line's own elements set nothing.
        auto* lines = LayoutView(tip->getSurface()).get("2");
        // One child for each line of news and one more for the closing line.
        ASSERT_EQ(lines->getChildren().size(), each.news.size() + 1);
        // Adds up the heights so far, which is where the next line has to begin, without a gap or
        // an overlap.
        float y = 0;
        for (engine::Node* child : lines->getChildren()) {
            const auto* line = dynamic_cast<TextShow*>(child);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->getPositionY(), y);
            EXPECT_EQ(line->getContentSize().width, std::trunc(lines->getContentSize().width))
                << "each line wraps within the label";
            y += line->getContentSize().height;
            const qv::TextAttribute& first = line->getLayer()->getText().attributeAt(0);
            // The one line with markup of its own has its colour and size, green and 24; it sets
            // no face, so that stays the common one.
            const auto own = line->displayedText().starts_with("A stone");
            EXPECT_EQ(first.color.toARGB(), own ? 0xFF00FF00 : 0xFFFFFFFF) << line->displayedText();
            EXPECT_EQ(first.size, own ? 24 : 16) << line->displayedText();
            EXPECT_EQ(first.face, "song") << line->displayedText();
            // The font size of the line itself is 20, apart from the 16 that the markup gives to
            // its text.
            EXPECT_EQ(line->getFontSize(), 20);
            EXPECT_EQ(line->getFontFace(), "fonts/123.ttf");
        }
        saveScreenshot("tower-news-tip");

        // The tip's going uses up the news, a line that came while it was open too.
        push(Packet(0x7A09).string("Late news."));
        tap(*LayoutView(tip->getSurface()).get("b1"));
        waitForReplies();
        ASSERT_NE(TOFMenuUI::getInstance(), nullptr);
        // The late line is of the constellations, yet the page is the one that the tip had chosen
        // when it opened.
        EXPECT_EQ(TOFMenuUI::getInstance()->currentPage(), each.page);
        TOFMenuUI::getInstance()->setClosedEvent();
        runFrames(3);
        EXPECT_EQ(TOFContentTip::getInstance(), nullptr);
        EXPECT_TRUE(userData().tofContents.empty());
    }
}

TEST_F(TowerOfFate, NewsCollectedAwayFromTheWorldOpensTheTipOnTheNextOrdinaryMap) {
    // Sets the kind of map by hand, so that the news is collected as it would be inside a dungeon,
    // with no tip opening over it.
    userData().mapKind = MapKind::Dungeon;
    push(Packet(0x6717).string("A stone woke."));
    push(Packet(0x7A09).string("A star woke."));
    EXPECT_EQ(userData().tofContents.size(), 2u);
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr);
    travelTo(2, {6, 22});
    ASSERT_TRUE(runUntil([] { return TOFContentTip::getInstance() != nullptr; }, 3));
    // One line of each kind was collected, and again the soul stones come before the
    // constellations.
    EXPECT_EQ(TOFContentTip::getInstance()->targetPage(), kTOFSoulStones);
    TOFContentTip::getInstance()->setClosedEvent();
    runFrames(2);
    EXPECT_TRUE(userData().tofContents.empty());
    // A second change of map with nothing collected, as the counterpart to the first.
    travelTo(1, {20, 20});
    runFor(1);
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr) << "no news, no tip";
}

size_t nodesUnder(const engine::Node& node) {
    // Starts at 1 for the node itself, so a node without children counts as 1.
    size_t count = 1;
    for (const engine::Node* child : node.getChildren())
        count += nodesUnder(*child);
    return count;
}

/// What the page has built of its last reply: a new one replaces it.
const void* rowsOf(MenuController* page) {
    // The pointer serves as a mark of identity and is compared, not followed. A tower without
    // groups counts as having built nothing, which keeps an empty reply from passing for rows.
    if (auto* tower = dynamic_cast<TOFMainGui*>(page))
        return tower->info() && !tower->info()->groups.empty() ? tower->info() : nullptr;
    if (auto* stars = dynamic_cast<StarMainUI*>(page))
        return stars->descScreen();
    return nullptr;
}

TEST_F(TowerOfFate, APageThatTheFrameHasClosedBuildsNothingOfTheRepliesThatFollow) {
    struct Case {
        _TOFPOWER_INDEX page;
        const char* button;
        void (*ask)();
    };
    const Case cases[] = {
        {kTOFTower, "num1", [] { SendHandler::sendMessage(TOFRequestToGlobalInfo()); }},
        {kTOFConstellations, "num3", [] { SendHandler::starMainInfo(0); }},
    };
    constexpr int kBurst = 20;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        openScreen(TOFMenuUI::node(row.page));
        waitForReplies();
        TOFMenuUI* frame = TOFMenuUI::getInstance();
        ASSERT_NE(frame, nullptr);
        // Kept alive past its close, as a page is until its release.
        const engine::Ref<MenuController> closed(frame->currentScreen());
        // Taken while the page is still open and checked for null, since comparing null with null
        // later would prove nothing.
        const void* rows = rowsOf(closed.get());
        ASSERT_NE(rows, nullptr);
        ASSERT_TRUE(tap("num2"));
        waitForReplies();
        ASSERT_NE(frame->currentScreen(), closed.get());
        // Counted after the page has closed, so that whatever the closing itself changes is not
        // blamed on the replies.
        const size_t built = nodesUnder(*closed);

        // The same reply again and again, as the page would have asked for it.
        for (int time = 0; time < kBurst; ++time)
            row.ask();
        waitForReplies();
        runFrames(2);
        // The same pointer and the same number of nodes together show that none of the twenty
        // replies reached the closed page.
        EXPECT_EQ(rowsOf(closed.get()), rows) << "the closed page built the rows of a reply";
        EXPECT_EQ(nodesUnder(*closed), built);
        EXPECT_NE(dynamic_cast<SoulStoneMenu*>(frame->currentScreen()), nullptr)
            << "nothing opened over the page";

        ASSERT_TRUE(tap(row.button));
        waitForReplies();
        // The closed page is still held, so its address cannot have been used again: a different
        // pointer means a page that is really new.
        EXPECT_NE(frame->currentScreen(), closed.get());
        EXPECT_NE(rowsOf(frame->currentScreen()), nullptr) << "the page opened anew shows its rows";
        frame->setClosedEvent();
        runFrames(3);
    }
}

} // namespace
} // namespace quivane
