// The HUD's function buttons, their highlight rings, and the screens that they lead to.

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/autofight/OnHookFightUI.h"
#include "Classes/hud/Badge.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"

namespace quivane {

/// The data of the buttons' actions.
enum class MainUI::Function : intptr_t {
    // These numbers travel as a button's data: createButton stores one, and itemAction turns
    // event->data() back into a Function to choose the screen.
    AutoFightSettings = 1,
    Dungeons = 2,
    Rewards = 3,
    // Shares the dungeon button with Dungeons. addFunctionButtons picks one of the two when it
    // makes the button, by whether the map is a dungeon.
    DungeonMenu = 4,
    StopAutoFight = 5,
    Activities = 6,
};

namespace {

constexpr TextId kDungeonsLocked{TextFile::Warning, 543};

// The name that createButton gives to each function button. itemAction drops events with another
// name before it reads their data.
constexpr char kFunctionAction[] = "function";
/// The OK of the notice that the dungeons are locked: `itemAction` takes it for nothing, and the box closes.
constexpr char kNoticeOkAction[] = "mainui_ok";

// A button's number is added to this to make its child tag, by which getMenuButton and showButton
// find it again.
constexpr int kFirstButtonTag = 4095;
/// The centre of the first button, from the display's top right corner.
constexpr engine::Point kFirstButton{-328, -40};
// In points, to the right from one centre to the next: the button at place 2 has its centre 328 -
// 2 * 60 = 208 points from the right edge.
constexpr int kButtonPitch = 60;

// The numbers of the normal pictures. Each is followed by the pressed one.
constexpr int kDungeonPicture = 21;
constexpr int kRewardPicture = 23;
constexpr int kAutoFightPicture = 25;
constexpr int kActivityPicture = 27;
constexpr int kStopFightPicture = 29;

constexpr int kActivityBadge = 15;
constexpr int kRewardAnimationTag = 3;

constexpr int kJapaneseAutoFightLevel = 30;

// What the other screens are opened with.
constexpr int kFirstRewardPage = 1;
constexpr int kDungeonListMode = 5;
constexpr uint8_t kGuildDungeonTab = 4;
constexpr int kDungeonMenuBackType = 2;

// Locked only in the Japanese version and below the level above: level 29 is locked, 30 is not.
// Without a world there is no level to ask for, and the answer is not locked.
bool isAutoFightLocked() {
    const GameWorld* world = GameWorld::current();
    return ThirdSdkMgr::isJapanVersion() && world && world->getUser()->getLevel() < kJapaneseAutoFightLevel;
}

// In a legion dungeon, or where isInTOF holds, the menu is cut down to leaving. The world is asked
// only when the map kind has not settled it.
std::vector<int> dungeonMenuEntries() {
    if (MainController::userData->mapKind == MapKind::LegionDungeon || GameWorld::current()->isInTOF())
        return {FunctionMenu::kLeaveDungeon};
    return {FunctionMenu::kFriendList, FunctionMenu::kTeamList, FunctionMenu::kLeaveDungeon};
}

} // namespace

// Makes the buttons first and dresses them after: the badge, the rings and the visibility all find
// their button by its tag, so they have nothing to work on until it has been added.
void MainUI::addFunctionButtons() {
    const UserData& user = *MainController::userData;
    const bool inDungeon = user.mapKind == MapKind::Dungeon || user.mapKind == MapKind::LegionDungeon;
    const engine::Size display = ui::UEEditDecode::getRealUsedScreenSize();
    const engine::Point first =
        ui::UEEditDecode::getRealZeroPositon() + engine::Point{display.width, display.height} + kFirstButton;

    const auto add = [&](Button button, Function function, int picture) {
        // Caps the place, so a button numbered above kAutoFightButton lies on the same spot as
        // that one. The tag below still uses the button's own number, so each can be shown and
        // hidden by itself.
        const int place = std::min(button, kAutoFightButton);
        addChild(createButton(int(first.x) + place * kButtonPitch, int(first.y), int(function), picture), 0,
                 kFirstButtonTag + button);
    };
    add(kRewardButton, Function::Rewards, kRewardPicture);
    add(kActivityButton, Function::Activities, kActivityPicture);
    add(kDungeonButton, inDungeon ? Function::DungeonMenu : Function::Dungeons, kDungeonPicture);
    add(kAutoFightButton, Function::AutoFightSettings, kAutoFightPicture);
    add(kStopFightButton, Function::StopAutoFight, kStopFightPicture);

    hangBadge(getMenuButton(kActivityButton), kActivityBadge, kBadgeTop, 1);
    if (user.getJiangLiInfo())
        createQuanQuanByParentTag(kRewardButton);
    if (user.getHuodongInfo())
        createQuanQuanByParentTag(kActivityButton);
    // The ring marks an open legion undercity only outside a dungeon, since inside one the same
    // button opens the dungeon menu instead.
    showUndercityIconAnim(!inDungeon && user.getOpenLegionUndercity() > 0);
    showButton(kAutoFightButton, user.isOnHook() == isAutoFightLocked());
    showButton(kStopFightButton, user.isOnHook());
}

// `data` is a Function number, and `picture` the number of the normal picture: 21 takes cd21 and,
// while pressed, cd22. Null when the button could not be made.
ui::ImageButton* MainUI::createButton(int x, int y, int data, int picture) {
    auto* button = ui::ImageButton::buttonWithEngineNode(hudSprite(numbered("cd", picture)),
                                                         hudSprite(numbered("cd", picture + 1)));
    if (!button)
        return nullptr;
    button->setEventActionByTag(data, this, kFunctionAction);
    button->setPosition(engine::Point{x, y});
    // The flip turns about the anchor, which the next line puts at the centre, so the picture is
    // mirrored without moving off its position.
    button->setScaleY(-1);
    button->setAnchorPoint({0.5f, 0.5f});
    return button;
}

engine::Node* MainUI::getMenuButton(int button) const {
    return getChildByTag(kFirstButtonTag + button);
}

void MainUI::showButton(int button, bool visible) {
    showChild(kFirstButtonTag + button, visible);
}

// Reads the state from the user data, so that must be changed before the call. While auto-fight is
// locked, neither button is touched; otherwise exactly one of the two is shown.
void MainUI::updateOnHookButton() {
    if (isAutoFightLocked())
        return;
    const bool fighting = MainController::userData->isOnHook();
    showButton(kAutoFightButton, !fighting);
    showButton(kStopFightButton, fighting);
}

// Highlights

void MainUI::createQuanQuanByParentTag(int button) {
    // The ring is a child of the button under kRingTag, which is how removeQuanQuanByParentTag
    // finds it.
    if (engine::Node* node = getMenuButton(button))
        UtilExt::drawPrizeAnim(node, kRingTag);
}

void MainUI::removeQuanQuanByParentTag(int button) {
    if (engine::Node* node = getMenuButton(button))
        node->removeChildByTag(kRingTag);
}

void MainUI::showUndercityIconAnim(bool on) {
    // Removed even when it is to be shown, so that repeated calls do not pile up rings on the
    // button.
    removeQuanQuanByParentTag(kDungeonButton);
    if (on)
        createQuanQuanByParentTag(kDungeonButton);
}

// Leaves the animation at rest on its first frame. A button that is absent, or has no animation
// under the tag, is left as it is.
void MainUI::StopHuodongAction(int button, int animationTag) {
    const engine::Node* node = getMenuButton(button);
    if (auto* animation = node ? node->getChildByTag<ui::SimpleAnimat>(animationTag) : nullptr) {
        // Rewound before the stop, as the animation would otherwise freeze on whichever frame it
        // had reached.
        animation->setCurrentFrame(animation->getCurrentAnimate(), 0);
        animation->stop();
    }
}

// Counts the remaining opening time down and takes the ring off when it reaches zero. After that
// the check below returns at once, so the removal happens once for each opening.
void MainUI::updateLegionUnderCityTime(float seconds) {
    UserData& user = *MainController::userData;
    if (user.getOpenLegionUndercity() < 1)
        return;
    // Taken in double, since a float holds whole numbers exactly only up to 16,777,216. A step
    // longer than the rest ends at 0: 2 left and 3 seconds passed give 0, not -1.
    const auto left = std::max(int32_t(double(user.getOpenLegionUndercity()) - seconds), 0);
    user.setOpenLegionUndercity(left);
    if (left == 0)
        showUndercityIconAnim(false);
}

// Actions

void MainUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event->name() != kFunctionAction)
        return;
    UserData& user = *MainController::userData;
    switch (Function(event->data())) {
    case Function::AutoFightSettings:
        return goOnHook();
    case Function::Dungeons:
        // The tab is set before goUnderCityUI makes the screen, and it stays set when that call
        // refuses to open one.
        if (user.getOpenLegionUndercity() > 0)
            user.undercityListMode = kGuildDungeonTab;
        return goUnderCityUI();
    case Function::Rewards:
        return goActive();
    case Function::DungeonMenu:
        return goUnderCityMenu();
    case Function::StopAutoFight:
        user.onHookActionStop(true);
        // The start button comes back at once rather than with the server's answer: without that answer the
        // player would be left with a stop button that stops nothing.
        return updateOnHookButton();
    case Function::Activities:
        // Only the request and the wait are started here; no screen is opened by this case.
        SendHandler::getHuoDongList(msg::GetHuoDongListOfHud);
        return showNetWait();
    }
}

void MainUI::goActive() {
    closeScreens();
    openScreen(GetRewardMainUI::node(kFirstRewardPage, 0));
    StopHuodongAction(kRewardButton, kRewardAnimationTag);
}

void MainUI::goOnHook() {
    closeScreens();
    openScreen(OnHookFightUI::node());
}

void MainUI::goShop() {
    closeScreens();
    openScreen(Shopping::create());
}

// Both refusals come before closeScreens, so a player who may not enter keeps the screens that are
// open.
void MainUI::goUnderCityUI() {
    if (refusedByRule(userData().checkMap()))
        return;
    if (!UndercityUI::canOpenUI()) {
        if (PopUpNode* holder = popUpHolder())
            holder->createPopUpUI(kNoticeOkAction, "", text(kDungeonsLocked), this);
        return;
    }
    closeScreens();
    openScreen(UndercityUI::node(kDungeonListMode));
}

// Needs the dungeon button, because the menu is placed from it. A refusal by the map's rule or an
// absent button leaves the open screens alone.
void MainUI::goUnderCityMenu() {
    const engine::Node* button = getMenuButton(kDungeonButton);
    if (refusedByRule(userData().checkMapLeave()) || !button)
        return;
    closeScreens();
    const engine::Size size = button->getContentSize();
    const float windowHeight = engine::Director::instance().getWinSize().height;
    // Turns the button's upward y into a distance from the window's top. In a window 480 high, a
    // 50 by 50 button centred at (700, 440) gives (725, 90): level with its right edge and 25
    // below its lower one.
    const engine::Point centre{button->getPositionX() + size.width / 2,
                               windowHeight - button->getPositionY() + size.height};
    FunctionMenu* menu = FunctionMenu::node();
    for (const int entry : dungeonMenuEntries())
        menu->addMenu(entry, "");
    // The entries are in the menu by now, and the other screens are closed. If this fails, nothing
    // is opened in their place.
    if (!menu->createMenu(FunctionMenu::kDungeon, this))
        return;
    menu->setBackUIType(kDungeonMenuBackType);
    menu->setLayerCenter(centre);
    openScreen(menu);
}

} // namespace quivane
