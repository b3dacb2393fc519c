// The menu layer: its message lines, the main menu and the tabbed windows.

#include "Classes/hud/GameMenu.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/settings/CSystem.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/menu/RoleAttribute.h"
#include "Classes/hud/message/BottomMessage.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/GameMessTip.h"
#include "Classes/hud/message/Post.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/Controls.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

#include <optional>

namespace quivane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// Plays a running game through taps on named widgets, packets pushed from a test server and
// stepped frames, then reads the outcome from the live node tree and from singletons such as
// MainMenuUI. Opening a window from the main menu hides the menu without destroying it, so the
// tests tell an invisible instance from a null one. The menu manager holds the screen in control,
// and the HUD's joystick shows whether the HUD has its buttons back. Closing and counting down
// take time, so frames or seconds must be run between an action and the check of its effect.
class MenuLayer : public test::InGame {
protected:
    static GameMenu& menu() { return *GameMenu::current(); }
    static bool joystickShown() { return menu().getMainUI()->getTouchWheel()->isVisible(); }

    // Walks visible widgets alone, so a hidden label counts as no text. Callers compare the result
    // with ElementsAre, which also fails on an extra text or a different order.
    static std::vector<std::string> textsOf(engine::Node& node) {
        std::vector<std::string> texts;
        for (const test::Widget& widget : test::visibleWidgets(node))
            texts.push_back(widget.text);
        return texts;
    }

    // Must return void, since ASSERT macros need it. A failure in here ends this helper and not
    // the test that called it.
    void openMainMenu() {
        tap("nk2");
        ASSERT_NE(MainMenuUI::getInstance(), nullptr);
        // The wait matters to the taps that follow: until the slide-in ends, the buttons are still
        // on their way to their places.
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    }
};

TEST_F(MenuLayer, TheMainMenuSlidesInAndATouchBesideItSlidesItOut) {
    openMainMenu();
    // Opening the menu sends this message to the server. The test without a layout checks the
    // opposite, that it is not sent when the menu fails to open.
    server.next(0x3418);
    EXPECT_FALSE(joystickShown());
    // setWarning answers false while the main menu is on show and true further down, once a window
    // has hidden it.
    EXPECT_FALSE(menu().setWarning(true));

    // One short of the 15 that the refusal names, so this checks the edge of the lock.
    user().setLevel(14);
    tap("2");
    EXPECT_THAT(confirmText(), HasSubstr("level 15"));
    // The message box has to go before the next button can be tapped.
    confirm();
    tap("10");
    EXPECT_NE(findNode<CSystem>(), nullptr);
    EXPECT_FALSE(MainMenuUI::getInstance()->isVisible());
    EXPECT_TRUE(menu().setWarning(true));
    // Closing the window hands control back to the menu beneath it, which shows again without
    // being opened anew.
    findNode<CSystem>()->setClosedEvent();
    runFrames(2);
    EXPECT_TRUE(MainMenuUI::getInstance()->isVisible());

    tap(engine::Point{600, 300});
    // The menu leaves the manager as soon as it is touched beside, while its node lives on for the
    // slide-out. The instance is therefore still there on the next line and gone after a second.
    EXPECT_TRUE(menu().getMenuManage()->menuEmpty());
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    runFor(1);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    EXPECT_TRUE(joystickShown());
    // The two fight buttons exclude each other: bringing the HUD back must not simply show every
    // button it has.
    EXPECT_TRUE(menu().getMainUI()->getMenuButton(MainUI::kAutoFightButton)->isVisible());
    EXPECT_FALSE(menu().getMainUI()->getMenuButton(MainUI::kStopFightButton)->isVisible());
}

TEST_F(MenuLayer, ALockedFunctionNamesTheLevelItChecksAndLeavesTheMenuShown) {
    openMainMenu();
    user().setLevel(9);
    // The pet cards and the homeland read their level from a text; the sample's is 10 for both.
    for (const char* function : {"3", "5"}) {
        SCOPED_TRACE(function);
        tap(function);
        EXPECT_THAT(confirmText(), HasSubstr("level 10"));
        EXPECT_TRUE(MainMenuUI::getInstance()->isVisible());
        confirm();
    }
    // A refused function changes nothing in the chain, so the menu is still the screen in control
    // after both refusals.
    EXPECT_EQ(menu().getMenuManage()->getController(), MainMenuUI::getInstance());
}

// With these two layouts lost, functions 1 and 10, which elsewhere open a window, have nothing to
// show. Function 12 is called directly instead of through a button.
TEST_F(MenuLayer, AFunctionThatOpensNothingLeavesTheMenuHiddenUntilTheMenuKey) {
    loseFile("kuang/ui_waikuang.gui.xml");
    loseFile("xitongshezhi/ui_xitongshezhi.gui.xml");
    for (const int function : {1, 10, 12}) {
        SCOPED_TRACE(function);
        openMainMenu();
        if (function == 12)
            MainMenuUI::getInstance()->doFunction(function);
        else
            tap(std::to_string(function));
        // The hidden menu stays in control. That is what lets the menu key find it and close it
        // below, instead of opening a second one.
        EXPECT_EQ(menu().getMenuManage()->getController(), MainMenuUI::getInstance());
        EXPECT_FALSE(MainMenuUI::getInstance()->isVisible());
        EXPECT_EQ(findNode<CSystem>(), nullptr);
        EXPECT_FALSE(joystickShown());

        // The menu key slides the hidden menu out, and the HUD has its buttons again.
        tap("nk2");
        runFor(1);
        EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
        EXPECT_TRUE(joystickShown());
    }
}

TEST_F(MenuLayer, AFunctionButtonOpensNothingDuringTheSlideOutAndASecondTouchBesideStartsNoOther) {
    openMainMenu();
    tap(engine::Point{600, 300});
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    // The button is still in the tree while the menu slides away, but its function must no longer
    // run.
    tap("10");
    EXPECT_EQ(findNode<CSystem>(), nullptr);
    // Long enough for the slide-out to be under way and short enough for it not to have ended.
    runFor(0.1);
    tap(engine::Point{600, 300});
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    // One running action means that the second touch did not add another slide to the panel
    // already moving.
    EXPECT_EQ(findIn(*MainMenuUI::getInstance(), "nk1")->node->getRunningActionCount(), 1);
    runFor(1);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    EXPECT_EQ(findNode<CSystem>(), nullptr);
}

TEST_F(MenuLayer, ATouchOnAPanelThatTakesTouchesClosesTheMenuAtOnce) {
    openMainMenu();
    // A layout may let its panel take touches: its name reads as no function.
    LayoutView(MainMenuUI::getInstance()->getSurface()).setEnabled("nk1", true);
    const engine::Rect panel = test::viewRect(*findIn(*MainMenuUI::getInstance(), "nk1")->node);
    // Three units in from the panel's corner, so the touch lands on the panel itself and not
    // beside it.
    tap(panel.origin + engine::Point{3, 3});
    // Two frames are far too few for a slide-out, which the other tests give a whole second.
    runFrames(2);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr) << "without sliding out";
    EXPECT_TRUE(joystickShown());
}

TEST_F(MenuLayer, TheMainMenusButtonsCarryTheBadgesOfWhatWaitsBehindThem) {
    openMainMenu();
    // The flag tells whether the badge is visible, not whether it exists: button 3 has its badge
    // hung but hidden. Button 6 carries two kinds at once.
    const struct {
        const char* button;
        std::vector<tEBackLogType> kinds;
        bool shown;
    } buttons[] = {
        {"1", {kBackLogAB}, true},
        {"8", {kBackLogF}, true},
        {"5", {kBackLogHome}, true},
        {"3", {kBackLogH}, false},
        {"6", {kBackLogO, kBackLogMarkD}, true},
        {"9", {kBackLogGuild}, true},
    };
    for (const auto& [button, kinds, shown] : buttons) {
        SCOPED_TRACE(button);
        const auto widget = findIn(*MainMenuUI::getInstance(), button);
        ASSERT_TRUE(widget);
        std::vector<tEBackLogType> hung;
        // The search covers every badge in the scene, hidden ones included, so those of other
        // buttons are sorted out by their parent.
        for (const BackLog* badge : findAll<BackLog>()) {
            if (badge->getParent() != widget->node)
                continue;
            hung.push_back(badge->getKind());
            const float width = widget->node->getContentSize().width;
            // A button 60 wide with a badge 20 wide puts the badge at x = 60 - 20 + 8 = 48.
            EXPECT_EQ(badge->getPosition(), engine::Point(width - badge->getContentSize().width + 8, -3));
            EXPECT_EQ(badge->isVisible(), shown);
        }
        // Fails on a missing, a foreign or a doubled badge, but leaves open the order in which
        // they were hung.
        EXPECT_THAT(hung, UnorderedElementsAreArray(kinds));
    }
}

TEST_F(MenuLayer, WithoutItsLayoutTheMainMenuDoesNotOpenAndTheHudKeepsItsButtons) {
    loseFile("kuang/ui_zhucaidan.gui.xml");
    // Taps the key directly, because openMainMenu() would fail on the menu that is meant not to
    // appear.
    tap("nk2");
    runFrames(2);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    EXPECT_TRUE(menu().getMenuManage()->menuEmpty());
    EXPECT_TRUE(joystickShown());
    EXPECT_FALSE(server.received(0x3418));
}

TEST_F(MenuLayer, ATabbedWindowCoversTheWorldAndSwapsItsPages) {
    openMainMenu();
    tap("1");
    ChildMenuUI* frame = findNode<ChildMenuUI>();
    ASSERT_NE(frame, nullptr);
    const LayoutView tabs(frame->getSurface()->getMainRoot());
    EXPECT_FALSE(world().isVisible());
    EXPECT_TRUE(tabs.isChecked("bagbutton"));

    tap("rolebutton");
    EXPECT_NE(findNode<RoleAttribute>(), nullptr);
    EXPECT_FALSE(tabs.isChecked("bagbutton"));
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("button"));
    // Type 30 has no page: the old page goes, no new one comes, and no tab is left checked.
    frame->setMenuType(30);
    EXPECT_TRUE(frame->getMenuManage()->menuEmpty());
    EXPECT_FALSE(tabs.isChecked("rolebutton"));
    // The tab follows the type and the page follows the second argument, so the bag's tab can be
    // lit over the attribute page.
    frame->setMenuType(ChildMenuUI::kBag, RoleAttribute::create());
    EXPECT_TRUE(tabs.isChecked("bagbutton"));
    EXPECT_NE(findNode<RoleAttribute>(), nullptr);
    // "The first tab" is the tab that leads the canvas: a canvas led by something else has none.
    engine::Node* tabList = tabs.get("uimenulist");
    ASSERT_NE(tabList, nullptr);
    // The order of -1 sorts this plain node ahead of the tabs, so the list is no longer led by a
    // tab.
    tabList->addChild(engine::create<engine::Node>(), -1);
    frame->setMenuType(ChildMenuUI::kFirstTab);
    EXPECT_TRUE(frame->getMenuManage()->menuEmpty());
    EXPECT_FALSE(tabs.isChecked("bagbutton"));

    // What waits hidden in the scene's common layer shows once a layout closes.
    engine::Node* waiting = engine::create<engine::Node>();
    waiting->setVisible(false);
    GameScene::getInstance()->getCommonLayer()->addChild(waiting, 0, 8);
    // Counted beforehand because the tab taps have already made sounds. Exactly one more may
    // follow, or the close button would be heard as an ordinary button too.
    const size_t soundsBefore = host.audio().effects.size();
    tap("close");
    runFrames(2);
    ASSERT_EQ(host.audio().effects.size(), soundsBefore + 1) << "a close button sounds as a close alone";
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("close"));
    EXPECT_EQ(findNode<ChildMenuUI>(), nullptr);
    EXPECT_TRUE(world().isVisible());
    EXPECT_TRUE(waiting->isVisible());
    waiting->removeFromParent();

    // A change of map takes the open screens along.
    tap("4");
    EXPECT_EQ(findNode<ChildMenuUI>()->getMenuXmlIndex(), ChildMenuUI::kSocialFrame);
    // The target is the map the player is already on, at another spot. Even so the travel closes
    // the frame and the menu beneath it.
    travelTo(userData().mapId, {30, 22});
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    EXPECT_TRUE(joystickShown());
}

// Over a layout whose root takes no touches, what lies beneath the frame must not hear a tap beside its tabs:
// the portrait's menu button there would close it.
TEST_F(MenuLayer, ATapBesideTheFrameStaysWithItWhereItsLayoutsRootTakesNone) {
    useContraryLayouts(test::Contrary::Off);
    // Looked up before anything covers the HUD. Its place is needed later, when the tap goes to a
    // point and not to a name.
    const std::optional<test::Widget> portrait = find("nk2");
    ASSERT_TRUE(portrait);
    openMainMenu();
    tap("1");
    ChildMenuUI* frame = findNode<ChildMenuUI>();
    ASSERT_NE(frame, nullptr);
    tap(portrait->rect.centre());
    runFrames(3);
    // Had the tap reached the menu key under the frame, the frame would be gone within these
    // frames.
    EXPECT_EQ(findNode<ChildMenuUI>(), frame);
    EXPECT_EQ(menu().getMenuManage()->getController(), frame);
}

TEST_F(MenuLayer, APageThatClosesByItselfLeavesTheFrameOpenWithNoPage) {
    openMainMenu();
    tap("1");
    ChildMenuUI* frame = findNode<ChildMenuUI>();
    ASSERT_NE(frame, nullptr);
    const LayoutView tabs(frame->getSurface()->getMainRoot());
    tap("xuehun");
    // The divination page exists only after the server has answered, so it cannot be checked
    // straight after the tap.
    waitForReplies();
    ASSERT_NE(CDivine::getDivine(), nullptr);
    // With this page open, the close button belongs to the page. Further down the same name closes
    // the whole frame, since the bag page leaves it to the frame.
    tap("close");
    runFrames(2);
    EXPECT_EQ(CDivine::getDivine(), nullptr);
    EXPECT_EQ(findNode<ChildMenuUI>(), frame);
    EXPECT_TRUE(frame->getMenuManage()->menuEmpty());
    // The bag that was shown first does not come back by itself, although the tab of the closed
    // page stays checked.
    EXPECT_EQ(RoleBag::getInstance(), nullptr);
    EXPECT_TRUE(tabs.isChecked("xuehun"));
    saveScreenshot("frame-after-divination");

    tap("bagbutton");
    EXPECT_NE(RoleBag::getInstance(), nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<ChildMenuUI>(), nullptr);
    EXPECT_TRUE(world().isVisible());

    // A kind that is neither frame loads no layout, and a type without a page leaves it empty.
    ChildMenuUI* bare = ChildMenuUI::node(2, 30);
    ASSERT_NE(bare, nullptr);
    // The index is kept as given even though no layout goes with it, and the manager can be used
    // without a surface.
    EXPECT_EQ(bare->getMenuXmlIndex(), 2);
    EXPECT_EQ(bare->getSurface(), nullptr);
    EXPECT_TRUE(bare->getMenuManage()->menuEmpty());
}

// A frame that opens over the reward hub takes the hub along when it goes.
TEST_F(MenuLayer, AFrameClosesTheRewardHubBeneathItAsItGoes) {
    openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
    waitForReplies();
    ASSERT_NE(GetRewardMainUI::getInstance(), nullptr);
    openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kAttributes));
    ChildMenuUI* frame = findNode<ChildMenuUI>();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(GetRewardMainUI::getInstance(), nullptr);
    // Sought inside the frame, so that a close button of the hub beneath cannot be taken for it.
    const std::optional<test::Widget> close = findIn(*frame, "close");
    ASSERT_TRUE(close);
    tap(close->rect.centre());
    runFrames(3);
    EXPECT_EQ(findNode<ChildMenuUI>(), nullptr);
    EXPECT_EQ(GetRewardMainUI::getInstance(), nullptr);
    EXPECT_TRUE(menu().getMenuManage()->menuEmpty());
}

TEST_F(MenuLayer, BroadcastsScrollThroughInPiecesOfCharacters) {
    std::string wide;
    for (int i = 0; i < 25; ++i)
        wide += "é";
    // Only the system's lines reach the strip.
    for (const uint32_t channel : {0x08000000u, 0x04000000u, 0x20000000u, 0x02000000u})
        push(test::Packet(0x8004)
                 .u32(channel)
                 .u32(5)
                 .u8(0)
                 .string("Bo")
                 .string("not broadcast")
                 .u8(0)
                 .u8(0)
                 .u8(0));
    // The colour tag does not count towards the length: the 25 accented letters fill the first
    // piece and the exclamation mark becomes a second one.
    push(test::Packet(0x8004)
             .u32(0x01000000)
             .u32(0)
             .u8(0)
             .string("")
             .string("<f color=\"ffff0000\">" + wide + "</f>!")
             .u8(0)
             .u8(0)
             .u8(0));
    // Queued behind the broadcast, so it must not show until both of its pieces have passed.
    menu().postMessage("later");
    Post& ticker = *findNode<Post>();
    EXPECT_EQ(Post::instance, &ticker);
    EXPECT_EQ(ticker.getColor(), (engine::Color3{0, 0, 0})) << "the strip takes the menu's tint";
    // Two seconds bring the first piece in and each piece takes four, so the checks fall at 2, 6
    // and 10 seconds, and the strip is empty at 14.
    runFor(2);
    for (const std::string& piece : {wide, std::string("!"), std::string("later")}) {
        EXPECT_THAT(textsOf(ticker), ElementsAre(piece));
        EXPECT_EQ(ticker.getOpacity(), 255);
        runFor(4);
    }
    EXPECT_THAT(textsOf(ticker), ElementsAre());
    EXPECT_EQ(ticker.getOpacity(), 0);
    EXPECT_EQ(ticker.getDisplayedOpacity(), 255) << "the fade reaches the strip alone";

    // A strip that has run empty and faded must take up a new message.
    menu().postMessage("again");
    runFor(2);
    EXPECT_THAT(textsOf(ticker), ElementsAre("again"));
}

TEST_F(MenuLayer, ABroadcastIsCutEveryTwentyFiveCharactersAndScrollsOverAnOpenScreen) {
    openMainMenu();
    // Puts a window over the HUD, which the strip then has to be drawn above.
    tap("10");
    ASSERT_FALSE(menu().getMenuManage()->menuEmpty());
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    const std::string twentyFive(25, 'a');
    std::string wide;
    for (int i = 0; i < 30; ++i)
        wide += "\u00e9";
    // The cut heeds neither words nor bytes. "Welcome!" is split after its W, the 25th character,
    // and 30 accented letters of two bytes each break after byte 50. A length of exactly 25 or 50
    // leaves no empty piece behind.
    for (const Case& each : std::initializer_list<Case>{
             {"You have joined Oakmen. Welcome!", {"You have joined Oakmen. W", "elcome!"}},
             {twentyFive, {twentyFive}},
             {twentyFive + "b", {twentyFive, "b"}},
             {twentyFive + twentyFive, {twentyFive, twentyFive}},
             {twentyFive + twentyFive + "c", {twentyFive, twentyFive, "c"}},
             {wide, {wide.substr(0, 50), wide.substr(50)}}}) {
        SCOPED_TRACE(each.text);
        menu().postMessage(each.text);
        Post& ticker = *findNode<Post>();
        ASSERT_GT(ticker.getZOrder(), 0) << "over the screens of the main chain";
        runFor(2);
        for (const std::string& piece : each.pieces) {
            EXPECT_THAT(textsOf(ticker), ElementsAre(piece));
            EXPECT_TRUE(ticker.isDrawn());
            runFor(4);
        }
        // Lets the strip run empty, so that the next text starts on its own timing and not behind
        // this one.
        runFor(2);
        EXPECT_THAT(textsOf(ticker), ElementsAre());
    }
}

TEST_F(MenuLayer, ShoutsAndCountdownsRunOut) {
    BottomMessage& line = *menu().getBottomMessage();
    line.setBossShout("Begone", rgb::kRed, 2);
    // Its top edge centred a hundred below the middle of the window.
    const engine::Node& shout = **line.getChildren().begin();
    const float usedWidth = ui::UEEditDecode::getRealUsedScreenSize().width;
    // Centred on the used part of the screen, not on the window: with a zero point of 20 and a
    // used width of 960, x is 20 + 480 = 500.
    EXPECT_EQ(shout.getPosition(),
              (engine::Point{ui::UEEditDecode::getRealZeroPositon().x + usedWidth / 2,
                             engine::Director::instance().getWinSize().height / 2 + 100}));
    EXPECT_EQ(shout.getAnchorPoint(), (engine::Point{0.5f, 0}));
    EXPECT_EQ(dynamic_cast<const TextShow&>(shout).getWidth(), uint16_t(usedWidth / 2));
    menu().showRunLeftTime(125);
    menu().creatrCountDown(9, 400, 240);
    const engine::Node* digits = menu().getChildByTag(GameMenu::kCountDownTag);
    // A second countdown during the first reuses the node under the tag, so there are never two
    // sets of digits here.
    menu().creatrCountDown(5, 400, 240);
    EXPECT_EQ(menu().getChildByTag(GameMenu::kCountDownTag), digits);
    GameMessCountdown& event = *GameScene::getInstance()->createGameMessCountdown();
    event.showCountdown("Starts in {0%s}", 2.2f, "Arena");
    // Takes the event from 2.2 to 1.0 seconds, shown as 1s, and the run's clock one whole step
    // from 125 to 124 seconds, shown as 2m4s.
    runFor(1.2);
    saveScreenshot("hud_countdowns");
    EXPECT_THAT(textsOf(event), ElementsAre("Arena", "Starts in 1s"));
    EXPECT_TRUE(showsText("2m4s"));

    // The format is the server's, and gets nothing but the time.
    event.showCountdown("{0%n}%s{1%s}{0%d}", 1, "ignored");
    EXPECT_THAT(textsOf(event), ElementsAre("Arena", "Starts in 1s")) << "the running count keeps its title";
    // Does not prolong the running shout: the first one's 2 seconds are over at 1.2 + 1.6 = 2.8,
    // where nine new ones would still be going.
    line.setBossShout("Begone", rgb::kRed, 9);
    // A time of zero ends the countdown early. Without it several seconds would still be left at
    // the check.
    menu().creatrCountDown(0, 0, 0);
    runFor(1.6);
    EXPECT_EQ(event.getChildrenCount(), 0);
    EXPECT_EQ(line.getShoutText(), "");
    EXPECT_EQ(menu().getChildByTag(GameMenu::kCountDownTag), nullptr);
    line.setBossShout("Hold", rgb::kRed, 0);
    runFor(1);
    EXPECT_EQ(line.getShoutText(), "Hold") << "a shout without time stays shut until the next";
    // The text is kept, but the line is folded to no width, so nothing of it can be seen.
    EXPECT_EQ((*line.getChildren().begin())->getScaleX(), 0);
    menu().showRunLeftTime(0);
    EXPECT_TRUE(showsText("0m0s")) << "the run is over: its clock stands at nought";
    menu().showRunLeftTime(3);
    // One whole second has passed, so the clock went one step from 3 to 2. The remaining tenth
    // does not show.
    runFor(1.1);
    EXPECT_TRUE(showsText("0m2s"));
}

TEST_F(MenuLayer, OnlyTheTitleACountdownStartsWithLiftsItsLine) {
    // Finds a label by its exact text and gives no value if there is none, so a comparison with a
    // point fails for a missing text as well as for a wrong place.
    const auto placeOf = [](GameMessCountdown& countdown, const std::string& shown) {
        for (engine::Node* child : countdown.getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child); label && label->getString() == shown)
                return std::optional(label->getPosition());
        }
        return std::optional<engine::Point>();
    };
    GameMessCountdown& untitled = *GameScene::getInstance()->createGameMessCountdown();
    untitled.showCountdown("Starts in {0%s}", 5, "");
    EXPECT_EQ(placeOf(untitled, "Starts in 5s"), engine::Point());
    // The running line goes on with the new words, and the late title does not move it.
    untitled.showCountdown("Ends in {0%s}", 5, "Arena");
    // Brings 5 seconds to 4.4, shown as the whole 4, and gives the label a step at which to take
    // up the new words.
    runFor(0.6);
    EXPECT_EQ(placeOf(untitled, "Ends in 4s"), engine::Point());
    EXPECT_EQ(placeOf(untitled, "Arena"), engine::Point());

    GameMessCountdown& titled = *GameScene::getInstance()->createGameMessCountdown();
    titled.showCountdown("Starts in {0%s}", 5, "Arena");
    const auto* title = dynamic_cast<engine::LabelTTF*>(*titled.getChildren().begin());
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->getString(), "Arena");
    EXPECT_GT(title->getContentSize().height, 0);
    // A title 20 high lifts the line to y = 20, while without a title at the start it stays at 0.
    EXPECT_EQ(placeOf(titled, "Starts in 5s"), engine::Point(0, title->getContentSize().height));
    for (engine::Node* child : titled.getChildren()) {
        // The cast to a reference throws on any other kind of node, so this also demands that the
        // countdown holds nothing but labels.
        const auto& label = dynamic_cast<engine::LabelTTF&>(*child);
        SCOPED_TRACE(label.getString());
        EXPECT_EQ(std::pair(label.getFontName(), label.getFontSize()),
                  std::pair(std::string("fonts/123.ttf"), 18.f));
        EXPECT_EQ(std::pair(label.getColor().rgb(), label.getOutlineColor().rgb()), std::pair(0xFF1A1Au, 0u));
        EXPECT_EQ(label.getAnchorPoint(), engine::Point(0.5f, 0));
    }
}

TEST_F(MenuLayer, TheCaravanTimeIsMadeWhenFirstShownAndStaysAtNought) {
    // Gathers every label hanging directly on the menu, whoever made it. The check for none
    // beforehand is what ties a later count of one to the caravan time.
    const auto caravanLabels = [] {
        std::vector<engine::LabelTTF*> labels;
        for (engine::Node* child : menu().getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                labels.push_back(label);
        }
        return labels;
    };
    ASSERT_TRUE(caravanLabels().empty()) << "nothing before the first time";
    openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kDivination));
    runFor(1);
    // A time that is already past shows nought at once, and nothing counts on from it.
    menu().showRunLeftTime(-5);
    ASSERT_EQ(caravanLabels().size(), 1u);
    engine::LabelTTF& label = *caravanLabels().front();
    EXPECT_EQ(label.getString(), "0m0s");
    EXPECT_EQ(label.getZOrder(), 0);
    EXPECT_EQ(label.getScaleY(), -1);
    // A menu 960 wide puts the label at x = 960 - 235 = 725.
    EXPECT_EQ(label.getPosition(), engine::Point(menu().getContentSize().width - 235, 100));
    EXPECT_EQ(std::pair(label.getFontName(), label.getFontSize()), std::pair(std::string("Arial"), 16.f));
    EXPECT_EQ(std::pair(label.getColor().rgb(), label.getOutlineColor().rgb()), std::pair(0xFF0000u, 0u));
    runFor(2.1);
    EXPECT_EQ(label.getString(), "0m0s");
    menu().showRunLeftTime(2);
    runFor(2.1);
    // A new time reuses the label from the first call, and reaching nought neither removes nor
    // hides it.
    EXPECT_EQ(caravanLabels().size(), 1u);
    EXPECT_EQ(label.getString(), "0m0s");
    EXPECT_TRUE(label.isVisible());
}

TEST_F(MenuLayer, StacksKeepOnlyTheirNewestFour) {
    auto* tips = GameMessTip::getGameMessTip(3, 16, "song", qv::TextAnchor::Center, rgb::kWhite);
    menu().getMainUI()->addChild(tips);
    std::vector<engine::Node*> notices;
    for (int i = 0; i < 6; ++i) {
        tips->addTip(std::to_string(i));
        menu().getShowItemLayer()->addShow(notices.emplace_back(engine::Node::create()), true);
    }
    EXPECT_EQ(tips->getChildrenCount(), 4);
    EXPECT_EQ(notices[0]->getPositionY(), -350);
    // Holds a reference of its own, because finishShow takes the tip off its parent and the tip is
    // still asked for that parent afterwards.
    const engine::Ref<engine::Node> oldest(tips->getChildren()[0]);
    tips->finishShow(oldest.get());
    EXPECT_EQ(tips->getChildrenCount(), 3);
    EXPECT_FALSE(oldest->getParent());
    // Of notices 0 to 5 the newest four are 2 to 5. Number 1 is the last one pushed out, and it is
    // hidden while number 2 still shows.
    EXPECT_FALSE(notices[1]->isVisible());
    EXPECT_TRUE(notices[2]->isVisible());
    // The three tips left over go by themselves, without a finishShow from here.
    runFor(3.6);
    EXPECT_EQ(tips->getChildrenCount(), 0);
}

TEST_F(MenuLayer, TipStacksDropTheOldestAndLayTheRestDownInOrder) {
    for (const auto& [anchor, point] : {std::pair(qv::TextAnchor::Center, engine::Point(0.5f, 1)),
                                        std::pair(qv::TextAnchor::Right, engine::Point(1, 1))}) {
        auto* tips = GameMessTip::getGameMessTip(3, 16, "song", anchor, 0x12AB34);
        EXPECT_EQ(tips->getScaleY(), -1);
        menu().getMainUI()->addChild(tips);
        for (const char* text : {"first", "second", "third", "fourth", "fifth"})
            tips->addTip(text);
        std::vector<std::string> shown;
        // Runs along with the stack: each tip starts where the one before it ended, so heights of
        // 20 give 0, 20, 40 and 60.
        float y = 0;
        for (engine::Node* child : tips->getChildren()) {
            auto* tip = dynamic_cast<TextShow*>(child);
            ASSERT_NE(tip, nullptr);
            shown.push_back(tip->displayedText());
            EXPECT_EQ(tip->getAnchorPoint(), point);
            EXPECT_EQ(tip->getPosition(), engine::Point(0, y));
            EXPECT_GT(tip->getContentSize().height, 0);
            const qv::TextAttribute& look = tip->getLayer()->getText().attributeAt(0);
            // The colour was passed without an alpha, and the tip makes it fully opaque.
            EXPECT_EQ(look.color.toARGB(), 0xFF12AB34u);
            EXPECT_EQ(std::pair(look.size, look.face), std::pair(16.f, std::string("song")));
            EXPECT_EQ(tip->getLayer()->getAnchor(), anchor);
            // Only a right-aligned tip is outlined, in opaque black.
            EXPECT_EQ(tip->getLayer()->getBorderWidth(), anchor == qv::TextAnchor::Right ? 4 : 0);
            if (anchor == qv::TextAnchor::Right) {
                EXPECT_EQ(tip->getLayer()->getBorderColor().toARGB(), 0xFF000000u);
            }
            y += tip->getContentSize().height;
        }
        EXPECT_THAT(shown, ElementsAre(HasSubstr("second"), HasSubstr("third"), HasSubstr("fourth"),
                                       HasSubstr("fifth")));
        // Clears the stack away before the next anchor is tried with a new one.
        tips->removeFromParent();
    }
}

} // namespace
} // namespace quivane
