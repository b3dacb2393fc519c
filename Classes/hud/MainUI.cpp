// The HUD's widgets: building them, hiding them, and the target panel.

#include "Classes/hud/MainUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/TargetUI.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/social/voice/VoiceHudChat.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/TouchSmallMap.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

namespace {

constexpr int kMinimapZ = 1;
constexpr int kSoulButtonZ = 1;

/// For a layout, which finds the display's corner by itself.
engine::Point windowTopLeft() {
    return {0, engine::Director::instance().getWinSize().height};
}

// The used screen area may be smaller than the window. With its zero point at (0, 40) and a height
// of 560 this gives (0, 600), whatever the window's height.
engine::Point displayTopLeft() {
    return ui::UEEditDecode::getRealZeroPositon() +
           engine::Point{0, ui::UEEditDecode::getRealUsedScreenSize().height};
}

} // namespace

// `hud` drops its reference on return, so one more is taken and handed to the autorelease pool.
// The caller must add or retain the node before the pool drains.
MainUI* MainUI::node() {
    const auto hud = engine::makeRef<MainUI>();
    hud->retain();
    hud->autorelease();
    return hud;
}

MainUI* MainUI::getInstance() {
    return openInstance();
}

MainUI::MainUI() {
    schedule(&MainUI::updateLegionUnderCityTime, 1);
}

MainUI::~MainUI() {
    unschedule(&MainUI::updateLegionUnderCityTime);
}

// The world is checked before anything is built, because its user has to accept this HUD as target
// listener further down. On failure the HUD stays without widgets, and the getters return null.
bool MainUI::init() {
    GameWorld* world = GameWorld::current();
    if (!world)
        return false;
    addFunctionButtons();
    wheel_ = TouchWheel::node();
    addChild(wheel_);
    TouchSmallMap::SmallMap = TouchSmallMap::create();
    addLayoutNode(TouchSmallMap::SmallMap.get(), displayTopLeft(), kMinimapZ, kMinimapTag);
    heroIcon_ = TouchHeroIcon::create();
    addLayoutNode(heroIcon_, windowTopLeft());
    chat_ = TouchChat::getInstance();
    addChild(chat_);
    addSkillControls();
    addSidePanel();
    // From here on the user can report targets. `addTarget` also writes to the right pad, which
    // has been built by this point.
    world->getUser()->setTargetListner(this);
    addNotices();
    voiceChat_ = VoiceHudChat::node();
    addChild(voiceChat_);
    return true;
}

// Ignores null, so callers can pass on a widget whose creation failed. The flip makes the layout
// run downward from `topLeft`, although y grows upward in the HUD.
void MainUI::addLayoutNode(engine::Node* node, engine::Point topLeft, int zOrder, int tag) {
    if (!node)
        return;
    node->setScaleY(-1);
    node->setPosition(topLeft);
    addChild(node, zOrder, tag);
}

void MainUI::addSkillControls() {
    const UserData& user = *MainController::userData;
    const bool snowBattle = user.mapKind == MapKind::SnowBattle;
    const bool soulButtonShown = user.soulTip && !snowBattle;
    soulButton_ = SoulButton::node();
    if (soulButton_) {
        // The button is added even when hidden, so it can be shown later through `getSoulButton`.
        // In a snow battle it starts hidden whatever `soulTip` says.
        soulButton_->setVisible(soulButtonShown);
        addChild(soulButton_, kSoulButtonZ);
    }
    rightPad_ = snowBattle ? SBRightPad::create() : RightPad::create();
    if (rightPad_)
        addChild(rightPad_);
}

void MainUI::addSidePanel() {
    UserData& user = *MainController::userData;
    // Clears what a dungeon left behind before the panel is created. It also has to precede
    // `addNotices`, which reads the lift count flag and would otherwise show a revive count
    // outside a dungeon.
    if (user.mapKind != MapKind::Dungeon) {
        user.setChallengeButton(false);
        user.challengeMissions.clear();
        user.setShowLiftCount(false);
    }
    TouchTaskTeam* panel = TouchTaskTeam::create();
    addLayoutNode(panel, displayTopLeft(), 0, kSidePanelTag);
    if (panel)
        panel->Fold(!user.sidePanelUnfolded);
}

void MainUI::addNotices() {
    const UserData& user = *MainController::userData;
    MailRepair* column = MailRepair::node();
    addLayoutNode(column, windowTopLeft());
    if (column && user.getShowLiftCount())
        column->showTOFReviveCount(user.getLeftReviveCount(), user.getMaxReviveCount());
}

// Hiding

void MainUI::showChild(int tag, bool visible) {
    if (engine::Node* child = getChildByTag(tag))
        child->setVisible(visible);
}

// The start and stop buttons share a place, so on return `updateOnHookButton` picks one of them;
// hiding can simply switch off both.
void MainUI::hideMenuUI(bool show) {
    for (const Button button : {kRewardButton, kActivityButton, kDungeonButton})
        showButton(button, show);
    if (MailRepair* column = MailRepair::getInstance())
        column->setSecondButtonVisibile(show);
    if (show) {
        updateOnHookButton();
    } else {
        showButton(kAutoFightButton, false);
        showButton(kStopFightButton, false);
    }
    showChild(kSidePanelTag, show);
    if (wheel_)
        wheel_->setVisible(show);
    if (heroIcon_)
        heroIcon_->setShow(show);
    // The panel may have removed itself while the reference here still holds it, hence the check
    // of its parent.
    if (targetPanel_ && targetPanel_->getParent() == this)
        targetPanel_->setVisible(show);
}

void MainUI::hideUI() {
    // Walks the `Button` values from first to last, so they must stay consecutive. The wheel,
    // portrait, minimap and right pad are left showing.
    for (int button = kRewardButton; button <= kStopFightButton; ++button)
        showButton(button, false);
    if (chat_)
        chat_->setVisible(false);
    if (soulButton_)
        soulButton_->setVisible(false);
    showChild(kSidePanelTag, false);
}

// The target

void MainUI::addTarget(Unit* unit) {
    // Takes the old panel out first, since overwriting the reference alone would leave it hanging
    // in the HUD. This also clears the pad's text before the new unit is set.
    if (targetPanel_)
        removeTarget();
    targetPanel_ = TargetUI::setTarget(unit);
    addLayoutNode(targetPanel_, windowTopLeft());
    if (rightPad_)
        rightPad_->createShowTxt(unit, true);
}

void MainUI::removeTarget() {
    // Works without a target too: the panel part is skipped and the pad is still told that there
    // is no unit.
    if (targetPanel_)
        targetPanel_->removeFromParent();
    targetPanel_.reset();
    if (rightPad_)
        rightPad_->createShowTxt(nullptr, true);
}

} // namespace quivane
