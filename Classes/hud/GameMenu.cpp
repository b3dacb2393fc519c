/*
 * Builds the interface layer over the map and decides what lies above what in it. The constructor
 * makes the screen stack and registers for layout events, and `init` then adds the HUD, the
 * notices, the panel of the current event and the message lines. Frame updates and packages pass
 * through to the screen stack, while pop-ups, battlefield panels, the ticker and tips join the
 * layer when they are asked for. Many of these are found through their own `getInstance` and not
 * through a member here, so they can exist before this layer does. `init` must run before
 * `postMessage`, which reads the HUD.
 */
#include "Classes/hud/GameMenu.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/BottomMessage.h"
#include "Classes/hud/message/Post.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/answer/AnswerUI.h"
#include "Classes/instance/battlefield/BattlefieldInfoUI.h"
#include "Classes/instance/battlefield/BattlefieldResult.h"
#include "Classes/instance/boss/WorldBossInfoUI.h"
#include "Classes/instance/hero/PKRobotResult.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/instance/seal/SealBattleInfoUI.h"
#include "Classes/instance/snow/SnowBattleInfoUI.h"
#include "Classes/instance/trial/EndlessTrialInfoUI.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/reward/tip/AchievementTip.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {

namespace {

constexpr TextId kSecondsUnit{TextFile::UtilExt, 63};
constexpr TextId kMinutesUnit{TextFile::UtilExt, 161};

// The HUD, the panels of the events and the screens lie at 0.
constexpr int kCountDownZ = 1;
// Confirm boxes cover the HUD, the event panels and the countdown digits, but stay under the
// battlefield result, the notices and the effects.
constexpr int kPopUpZ = 2;
constexpr int kBattlefieldResultZ = 4;
constexpr int kNoticeZ = 5;
constexpr int kEffectZ = 6;
constexpr int kTickerZ = 98;
constexpr int kTopMessageZ = 99;
constexpr int kTipZ = 100;
// The highest order used in this layer, so the text of `BottomMessage` shows even over a tip.
constexpr int kShoutZ = 101;

/// The tag of what waits hidden in the scene's common layer for a layout to close.
constexpr int kWaitingInSceneTag = 8;

constexpr float kTickerHeight = 32;
/// The strip takes the red, green and blue; the alpha is not used.
constexpr engine::Color4 kTickerTint{0, 0, 0, 200};
constexpr float kWarningBelowTicker = 45;

constexpr float kCaravanFontSize = 16;
// Distances in the flipped layer: the label sits this far in from the right edge and `kCaravanY`
// down from the top.
constexpr float kCaravanFromRight = 235;
constexpr float kCaravanY = 100;

/// Where the ticker's lower left corner goes: where the portrait says its messages start.
engine::Point tickerOrigin(const MainUI& hud) {
    const TouchHeroIcon* hero = hud.getTouchHeroIcon();
    // Without a portrait the strip starts at the left edge with its lower side 32 down, so its
    // height of 32 just fits below the window's top.
    return hero ? hero->getPostStartPosition() : engine::Point{0, kTickerHeight};
}

} // namespace

GameMenu* GameMenu::create() {
    return engine::create<GameMenu>();
}

GameMenu* GameMenu::current() {
    const GameScene* scene = GameScene::getInstance();
    return scene ? scene->getGameMenu() : nullptr;
}

// `screens_` is the first member declared, so `MenuManage` receives `this` before the pointers to
// the HUD, effects and notices are set. Its constructor must not read them through the menu.
GameMenu::GameMenu() : screens_(std::make_unique<MenuManage>(this)) {
    scheduleUpdate();
    effects_ = EffectCartoon::node();
    addChild(effects_, kEffectZ);
    ui::UEEditDecode::getInstance()->addGlobalListener(this);
}

// The listener goes first, so layouts that close along with the screens no longer report to a
// layer that is being torn down. The screens are dropped by hand here, while the other members
// still exist, because they hold a pointer back to this menu.
GameMenu::~GameMenu() {
    ui::UEEditDecode::getInstance()->removeGlobalListener(this);
    screens_.reset();
    PopUpNode::release();
    closeRunSchedule();
}

bool GameMenu::init() {
    if (!Layer::init())
        return false;
    // Turns the y axis downward for all children. One that wants the usual direction has to flip
    // itself back, as the HUD does below.
    setScaleY(-1);

    mainUI_ = MainUI::node();
    // Only a layer that cannot be a layer fails: a HUD that lacks parts goes in with those it has.
    mainUI_->init();
    mainUI_->setScaleY(-1);
    // Flipped twice, the HUD is upright again, and this puts its origin at the window's bottom
    // left. In a window 640 high, a HUD point at y 100 lies at 540 in this layer, which is 100
    // above the bottom.
    mainUI_->setPosition(0, engine::Director::instance().getWinSize().height);
    addChild(mainUI_, 0, kMainUITag);

    notices_ = ShowItemLayer::getNode();
    addChild(notices_, kNoticeZ);
    addEventPanels();
    // The request goes out only when the state flag is set and the instance exists.
    if (PvpArenaBattleAgain* again = PvpArenaManage::getBattleAgainIns();
        PvpArenaManage::battleAgainState() && again)
        again->reqBattleAgain();

    TopMessage* overlay = TopMessage::node();
    addChild(overlay, kTopMessageZ);
    // Needs the portrait, so the HUD must be built by now. With no portrait the warning is drawn
    // at 32 + 45 = 77.
    overlay->setDrawWarningY(int32_t(tickerOrigin(*mainUI_).y + kWarningBelowTicker));
    addChild(BottomMessage::node(), kShoutZ);
    return true;
}

// Writes all four flags on every map, true or false, so a flag left from the previous map is
// cleared. The panels that come from `getInstance` may still have another parent and are therefore
// adopted, while the snow battle's panel is newly created and can be added directly.
void GameMenu::addEventPanels() {
    UserData& user = *MainController::userData;
    user.setEndLessTrialFlag(user.mapKind == MapKind::EndlessTrial);
    user.setWorldBossFlag(user.mapKind == MapKind::WorldBoss);
    user.setSealBattleFlag(user.mapKind == MapKind::SealBattle);
    user.setAnswerFlag(user.mapKind == MapKind::Quiz);
    switch (user.mapKind) {
    case MapKind::EndlessTrial:
        if (EndlessTrialInfoUI* panel = EndlessTrialInfoUI::getInstance())
            adoptKeptPanel(panel, 0);
        break;
    case MapKind::WorldBoss:
        if (WorldBossInfoUI* panel = WorldBossInfoUI::getInstance())
            adoptKeptPanel(panel, 0);
        break;
    case MapKind::SealBattle:
        if (SealBattleInfoUI* panel = SealBattleInfoUI::getInstance())
            adoptKeptPanel(panel, 0);
        break;
    case MapKind::Quiz:
        if (AnswerUI* panel = AnswerUI::getInstance())
            adoptKeptPanel(panel, 0);
        break;
    case MapKind::SnowBattle:
        if (SnowBattleInfoUI* panel = SnowBattleInfoUI::create())
            addChild(panel);
        break;
    default:
        break;
    }
    if (user.isInBattlefield()) {
        getBattlefieldInfoUI();
        // `getBattlefieldResult` would create a missing result, so it is called only to bring over
        // one that already exists.
        if (BattlefieldResult::getInstance())
            getBattlefieldResult();
    }
}

void GameMenu::update(float seconds) {
    screens_->update(seconds);
    if (MailRepair* column = MailRepair::getInstance())
        column->update(seconds);
}

TopMessage* GameMenu::getTopMessage() const {
    return TopMessage::getInstance();
}

BottomMessage* GameMenu::getBottomMessage() const {
    return BottomMessage::getInstance();
}

// The instance is looked up on each call and no pointer is kept, since `closPopUpNode` and the
// destructor release it.
PopUpNode* GameMenu::getPopUpNode() {
    if (!PopUpNode::getInstance())
        addChild(PopUpNode::initPopUpNode(), kPopUpZ);
    return PopUpNode::getInstance();
}

BattlefieldInfoUI* GameMenu::getBattlefieldInfoUI() {
    BattlefieldInfoUI* panel = BattlefieldInfoUI::getInstance();
    if (!panel) {
        panel = BattlefieldInfoUI::initBattlefieldInfoUI();
        if (!panel)
            return nullptr;
        // Taken once, when the panel is made. This extra reference keeps it alive while it has no
        // parent, both between two menus and during the move in `adoptKeptPanel`.
        panel->retain();
    }
    adoptKeptPanel(panel, 0);
    return panel;
}

BattlefieldResult* GameMenu::getBattlefieldResult() {
    BattlefieldResult* layer = BattlefieldResult::getInstance();
    if (!layer) {
        layer = BattlefieldResult::initBattlefieldResult();
        if (!layer)
            return nullptr;
        layer->retain();
    }
    adoptKeptPanel(layer, kBattlefieldResultZ);
    return layer;
}

// The battlefield's panels outlive the menu that held them, and a state message asks for one again and again;
// the panels of the other events may still hang on the menu of the map that is being left.
void GameMenu::adoptKeptPanel(engine::Node* panel, int z) {
    // Repeated requests end here, so a panel that already hangs on this menu keeps its place and
    // its order. Otherwise it must leave its old parent before it can be added, and something
    // besides that parent must hold a reference to it.
    if (panel->getParent() == this)
        return;
    panel->removeFromParent(false);
    addChild(panel, z);
}

bool GameMenu::processMess(NetPackage& package) {
    return screens_->processMess(package);
}

void GameMenu::closeTopMessage() {
    closeNetWait();
}

void GameMenu::closPopUpNode() {
    PopUpNode::release();
}

void GameMenu::postMessage(const std::string& text) {
    const engine::Point origin = tickerOrigin(*mainUI_);
    // Leaves the same margin on the right as the portrait needs on the left: with a window 960
    // wide and a start at x 100, the strip is 760 wide.
    const float width = engine::Director::instance().getWinSize().width - 2 * origin.x;
    Post* ticker = Post::getInstanceWithColorWidthHeight(kTickerTint, width, kTickerHeight);
    // Only a ticker without a parent is placed and added; one that is already showing just gets
    // the next text.
    if (!ticker->getParent()) {
        ticker->setPosition(origin);
        addChild(ticker, kTickerZ);
    }
    ticker->postMessage(text);
}

void GameMenu::showTip(const std::string& text) {
    if (AchievementTip* banner = AchievementTip::node(text))
        addChild(banner, kTipZ);
}

// The item matters only when the bag is opened by this call. If the bag is already open, the
// method returns early and leaves its page as it is.
void GameMenu::openRoleBag(const UnitId* itemId) {
    if (RoleBag* bag = RoleBag::getInstance()) {
        bag->CloseChildController();
        if (auto* frame = dynamic_cast<ChildMenuUI*>(screens_->getControllerByObject(bag)))
            frame->CloseChildController();
        return;
    }
    // While a `PKRobotResult` exists, `closeMenu` is skipped and the open screens are not closed
    // to make room for the bag.
    if (PKRobotResult::getInstance())
        screens_->setCurrentUnvisible(false);
    else
        screens_->closeMenu();
    screens_->setMenuController(ChildMenuUI::node(ChildMenuUI::kCharacterFrame));
    // Looked up again, because the bag did not exist at the top of the method and can only have
    // come with the frame. Both it and its packsack may still be missing.
    if (RoleBag* bag = RoleBag::getInstance(); bag && bag->getPacksack())
        bag->getPacksack()->setPageByItemId(itemId);
}

// The main menu does not count as a screen that hides the attack, so it gives false just like an
// empty stack. With a covering screen, the real call triggers the scene's warning unless the
// player is on hook, and the probe triggers nothing.
bool GameMenu::setWarning(bool probe) {
    if (screens_->menuEmpty() || dynamic_cast<MainMenuUI*>(screens_->getController()))
        return false;
    if (!probe && !MainController::userData->isOnHook())
        GameScene::getInstance()->setAttackWarning();
    return probe;
}

void GameMenu::creatrCountDown(int32_t seconds, int32_t x, int32_t y) {
    if (seconds <= 0)
        return removeChildByTag(kCountDownTag);
    // A running countdown is not restarted: a call with 5 while one that began at 10 is still in
    // the layer changes nothing. To replace it, first call with 0.
    if (getChildByTag(kCountDownTag))
        return;
    CDCartoon* countdown = CDCartoon::node(seconds);
    countdown->start();
    countdown->setAnchorPoint({0.5f, 0.5f});
    countdown->setPosition(engine::Point{x, y});
    addChild(countdown, kCountDownZ, kCountDownTag);
}

// The caravan's time

void GameMenu::showRunLeftTime(int32_t seconds) {
    // A time already past counts as none: counted down from below nought, it would never stop.
    caravanSeconds_ = std::max(seconds, 0);
    // A new time during a running countdown replaces the seconds left, and the label follows at
    // the next tick.
    if (caravanSeconds_ > 0)
        return schedule(&GameMenu::remainRunTimeUpdate, 1);
    closeRunSchedule();
    createRunBussinessTime();
}

void GameMenu::closeRunSchedule() {
    unschedule(&GameMenu::remainRunTimeUpdate);
}

void GameMenu::remainRunTimeUpdate() {
    // Counts down before drawing, so a start of 90 first shows 1 minute 29 seconds. At nought the
    // timer stops, but the label is still redrawn once and stays at 0 and 0.
    if (--caravanSeconds_ == 0)
        closeRunSchedule();
    createRunBussinessTime();
}

void GameMenu::createRunBussinessTime() {
    // Minutes are not capped and seconds are not padded: 125 gives 2 and 5, and 3700 gives 61 and
    // 40.
    const std::string time = qv::stringFormat("{0%d}{1%s}{2%d}{3%s}", caravanSeconds_ / 60,
                                              text(kMinutesUnit), caravanSeconds_ % 60, text(kSecondsUnit));
    if (caravanLabel_)
        return caravanLabel_->setString(time);
    caravanLabel_ = outlinedLabel(time, kCaravanFontSize, rgb::kRed, "Arial");
    caravanLabel_->setPosition(getContentSize().width - kCaravanFromRight, kCaravanY);
    addChild(caravanLabel_);
}

// What the layer does for every layout

void GameMenu::onTouchFromUEDecode(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) {
    // The name is tested first, so a button called "close" plays the closing sound alone.
    // Components that are neither kind of button stay silent.
    if (component->getName() == "close")
        playSound(UiSound::Close);
    else if (dynamic_cast<qv_uiedit::UEButton*>(component) ||
             dynamic_cast<qv_uiedit::UEToggleButton*>(component))
        playSound(UiSound::Button);
}

void GameMenu::onDestorySurface(ui::UESurfaceNode* surface) {
    // Only a surface with a black back brings the world back; closing any other leaves the world's
    // visibility as it was.
    if (GameWorld* world = GameWorld::current(); world && surface->getIsBackBlack())
        world->setVisible(true);
    // What waits hidden in the scene's common layer while a screen is open shows again.
    if (const GameScene* scene = GameScene::getInstance(); scene && scene->getCommonLayer()) {
        if (engine::Node* waiting = scene->getCommonLayer()->getChildByTag(kWaitingInSceneTag))
            waiting->setVisible(true);
    }
}

} // namespace quivane
