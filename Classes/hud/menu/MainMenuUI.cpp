/*
 * Slides two panels of buttons in and out, and turns a tap on a button into the screen that its
 * user tag stands for. `init` finds the panels, starts the slide and hides the HUD's buttons,
 * which `onExit` brings back however the menu was closed. A tap runs through `onTap` and
 * `doFunction` to an opening method, which either puts a screen above the menu or refuses with a
 * notice. `closing_`, set by `closeMenu`, keeps taps and further closes out while the panels
 * leave.
 */
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/social/plaza/SquareMainUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/settings/CSystem.h"
#include "Classes/hud/Badge.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/menu/HomeLand.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/net/AbstractMessage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/QVVipPrivilege.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/kinds/UEButton.h"

#include <cmath>
#include <cstdlib>

namespace quivane {

namespace act = engine::act;

namespace {

constexpr TextId kSoulsLocked{TextFile::Warning, 536};
// This entry and `kHomelandLevel` are parsed as numbers and never shown, so their texts have to
// stay plain numbers.
constexpr TextId kPetCardLevel{TextFile::Warning, 540};
constexpr TextId kPetCardsLocked{TextFile::Warning, 541};
constexpr TextId kHomelandLevel{TextFile::Warning, 544};
constexpr TextId kHomelandLocked{TextFile::Warning, 545};

constexpr int kSoulLevel = 15;

/// In points per second.
constexpr float kSlideSpeed = 200;

// An entry with `shown` false still has its badge hung on the button, and the badge is then
// hidden.
struct BadgePlace {
    const char* button;
    int kind;
    bool shown = true;
};

// A button may stand here more than once: "6" carries the kinds 13 and 25, each hung by itself.
constexpr BadgePlace kBadges[] = {{"1", 26}, {"8", 5},  {"5", 28}, {"3", 30, false},
                                  {"6", 13}, {"6", 25}, {"9", 27}};

// `hideMenuUI` takes true to bring the buttons back, so `show` is passed on as it is. Without a
// HUD nothing happens, which matters to `onExit`.
void showHudButtons(bool show) {
    if (MainUI* hud = MainUI::getInstance())
        hud->hideMenuUI(show);
}

void hideAdvertisement() {
    if (ThirdSdkMgr::isAppStoreVersion())
        Sdk_AppStore::hiddenIAD();
    else if (ThirdSdkMgr::isSingapore())
        Sdk_Singapore::getInstance()->hideIAD();
}

} // namespace

MainMenuUI* MainMenuUI::node() {
    return openOrMake([] { return engine::create<MainMenuUI>(); });
}

MainMenuUI* MainMenuUI::getInstance() {
    return openInstance();
}

bool MainMenuUI::init() {
    if (!openLayout(ThirdSdkMgr::isAppStoreVersion() ? "ui_app/ui_zhucaidan.gui.xml"
                                                     : "kuang/ui_zhucaidan.gui.xml"))
        return false;
    topPanel_ = layout_.get("nk1");
    leftPanel_ = layout_.get("nk2");
    // The slides and `isFullVisible` use both panels without a check, so a layout that lacks
    // either one has to fail here.
    if (!topPanel_ || !leftPanel_)
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.onOtherTap({this, &MainMenuUI::onTap});

    slideIn();
    showHudButtons(false);
    SendHandler::sendMessage(Request(msg::MenuShown));
    addBadges();
    hideAdvertisement();
    return true;
}

void MainMenuUI::setClosedEvent() {
    setClosed();
}

// The HUD returns here and not in `closeMenu`, so its buttons stay away until the menu has left
// the scene. `stopBeingOpen` then gives up the menu's place as the open instance.
void MainMenuUI::onExit() {
    Screen::onExit();
    showHudButtons(true);
    stopBeingOpen();
}

void MainMenuUI::addBadges() {
    for (const BadgePlace& place : kBadges) {
        engine::Node* badge = hangBadge(layout_.get(place.button), place.kind);
        if (badge && !place.shown)
            badge->setVisible(false);
    }
}

void MainMenuUI::setMenuVisible(const std::string& name, bool visible) {
    if (auto* button = layout_.find<qv_uiedit::UEButton>(name))
        button->setVisible(visible);
}

// Sliding

void MainMenuUI::slideIn() {
    const float height = topPanel_->getContentSize().height;
    // Both panels share the time that the top one needs for its own height, so they arrive
    // together: at a height of 100 that is 100 / 200 = 0.5 seconds, however wide the left panel
    // is.
    const float seconds = height / kSlideSpeed;
    // The rest place has to be read before the panel is moved off it. It is cut to whole points,
    // 57.8 to 57, and the same value is both the target of the slide and what `isFullVisible`
    // compares with.
    topPanelRestY_ = std::trunc(topPanel_->getPositionY());
    topPanel_->setPositionY(topPanelRestY_ - height);
    topPanel_->runAction(act::moveTo(seconds, {topPanel_->getPositionX(), topPanelRestY_}));
    leftPanelRestX_ = std::trunc(leftPanel_->getPositionX());
    leftPanel_->setPositionX(leftPanelRestX_ - leftPanel_->getContentSize().width);
    leftPanel_->runAction(act::moveTo(seconds, {leftPanelRestX_, leftPanel_->getPositionY()}));
}

// An exact comparison of floats, which relies on the slide ending on the very values stored as
// rest places. It is false while the panels are on their way.
bool MainMenuUI::isFullVisible() const {
    return topPanel_->getPositionY() == topPanelRestY_ && leftPanel_->getPositionX() == leftPanelRestX_;
}

void MainMenuUI::closeMenu() {
    // Tests and sets the flag in one step, so a second call neither enters the menu in the close
    // list again nor starts another slide.
    if (std::exchange(closing_, true))
        return;
    if (MenuManage* screens = getControllerMenuManage())
        screens->addCloseList(this, nullptr);

    const float height = topPanel_->getContentSize().height;
    // The way leads from the present y down to -height: with a height of 100 and y at 300 that is
    // 400 points, or 2 seconds. The left panel gets the same time for its own way.
    const float seconds = (height + topPanel_->getPositionY()) / kSlideSpeed;
    // The closing hangs on the end of this sequence, since closing at once would cut the slide
    // short.
    topPanel_->runAction(act::sequence(act::moveTo(seconds, {topPanel_->getPositionX(), -height}),
                                       act::call(this, &MainMenuUI::setClosedEvent)));
    leftPanel_->runAction(
        act::moveTo(seconds, {-leftPanel_->getContentSize().width, leftPanel_->getPositionY()}));
}

// Repeated touches during the slide-out do no harm, because `closeMenu` ignores all calls after
// the first.
bool MainMenuUI::testCacheTouch(const qv::TouchEvent&) {
    closeMenu();
    return false;
}

// The functions

void MainMenuUI::onTap(Layout::Component& component) {
    // Taps are dropped while the client waits for the network, and also during the slide-out, so
    // that a menu on its way out opens nothing.
    if (isNetWaiting() || closing_)
        return;
    // Read as its leading digits: a name without them closes the menu.
    if (std::atoi(component.getName().c_str()) < 1)
        setClosedEvent();
    else
        doFunction(component.getEditUserTag());
}

// True stands for shown. Without a screen stack the call does nothing.
void MainMenuUI::showCurrentScreen(bool visible) {
    if (MenuManage* screens = getControllerMenuManage())
        screens->setCurrentUnvisible(visible);
}

void MainMenuUI::refuse(const std::string& reason) {
    // `doFunction` has hidden the current screen before the level was checked, so a refusal has to
    // show it again.
    showCurrentScreen(true);
    // A plain notice: its OK only closes it.
    if (PopUpNode* holder = popUpHolder())
        holder->createPopUpUI("soulmenu_ok", "", reason, nullptr);
}

// Hides the current screen before the choice is made. Cases that go through `openAbove` leave it
// hidden, while the guild, the homeland, the tower and a refusal show it again themselves.
void MainMenuUI::doFunction(int function) {
    showCurrentScreen(false);
    switch (function) {
    case kCharacter:
        return openAbove(ChildMenuUI::node(ChildMenuUI::kCharacterFrame));
    case kSouls:
        return openSouls();
    case kPetCards:
        return openPetCards();
    case kSocial:
        return openAbove(ChildMenuUI::node(ChildMenuUI::kSocialFrame));
    case kHomeland:
        return openHomeland();
    case kTowerOfFate:
        return openTowerOfFate();
    case kShop:
        return openAbove(Shopping::create());
    case kVip:
        return openVip();
    case kGuild:
        showCurrentScreen(true);
        return LegionManager::Intance()->LM_LegionInfo();
    case kSettings:
        return openAbove(CSystem::create());
    case kPlaza:
        // The plaza has no other way in on this client, so the menu carries a button for it.
        return openAbove(SquareMainUI::create());
    default:
        return;
    }
}

void MainMenuUI::openAbove(MenuController* screen) {
    openScreenAbove(*this, screen);
}

void MainMenuUI::openSouls() {
    // The level that is checked is also put into the notice, so the two cannot differ: 14 is
    // refused and 15 gets in.
    if (playerLevel() < kSoulLevel)
        return refuse(text(kSoulsLocked, kSoulLevel));
    openAbove(SoulMenu::node(SoulMenu::kSlots));
}

void MainMenuUI::openPetCards() {
    if (playerLevel() < qv::stringToInt(text(kPetCardLevel)))
        return refuse(text(kPetCardsLocked));
    if (auto* screen = PetCardUI::getInstance(false)) {
        showCurrentScreen(true);
        openScreenAbove(*this, screen);
    }
}

void MainMenuUI::openHomeland() {
    // The notice names the level that is checked, read from the same text, rather than a fixed 15 that
    // would be wrong whenever the two differ.
    if (const int level = qv::stringToInt(text(kHomelandLevel)); playerLevel() < level)
        return refuse(text(kHomelandLocked, level));
    showCurrentScreen(true);
    openScreenAbove(*this, HomeLand::create());
}

void MainMenuUI::openTowerOfFate() {
    // Comes before the rule is asked, because the screen has to be visible either way, whether the
    // map forbids the tower or the tower opens.
    showCurrentScreen(true);
    if (refusedByRule(userData().checkMap()))
        return;
    openScreenAbove(*this, TOFMenuUI::node(kTOFTower));
}

void MainMenuUI::openVip() {
    // A VIP scene that is there already ends the call, so it is not opened a second time.
    if (QVVipMainScene::getInstance(false))
        return;
    showCurrentScreen(true);
    QVVipMainScene* screen = QVVipMainScene::getInstance(true);
    openScreenAbove(*this, screen);
    if (!screen || QVVipMainScene::isMainSceneClose)
        return;
    // The level page gives way to the privileges, which are added to the same scene below.
    if (engine::Node* homePage = screen->getChildByTag(QVVipMainScene::kLevelPageTag))
        homePage->setVisible(false);
    // `getInstance` may hand back a page that already hangs in a scene, and a node can have only
    // one parent, so it is added only while it has none.
    if (QVVipPrivilege* privileges = QVVipPrivilege::getInstance(true);
        privileges && !privileges->getParent())
        screen->addChild(privileges);
}

} // namespace quivane
