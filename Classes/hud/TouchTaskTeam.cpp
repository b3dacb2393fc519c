/*
 * Switches a side panel between task, team and challenge contents and slides it between a folded
 * and an unfolded x. Touches enter through the panel's onNodeTouchBegan, which hands them to a
 * TouchLayer; that layer polls the finger on each update and calls showNormal or showCollapse back
 * on the panel. Both end in slideTo, and state_ keeps a swipe or a tab tap from starting a second
 * slide during the first. Taps go through onTab to the changeLable methods, which need the layout
 * and team view that init prepares. The task or team choice is kept in
 * MainController::taskTemState, outside the panel, where init reads it back.
 */
#include "Classes/hud/TouchTaskTeam.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/instance/challenge/ChallengeShow.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/social/team/TeamShow.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cmath>

namespace quivane {
namespace {

namespace act = engine::act;

constexpr char kLayout[] = "kuang/ui_zhujiemian_renwu.gui.xml";
constexpr char kBody[] = "totalcontainers";
constexpr char kTaskTabName[] = "renwu";
constexpr char kTeamTabName[] = "duiwu";
constexpr char kHiddenChallengeTab[] = "tiaozhan1";
constexpr char kChallengeTab[] = "tiaozhan2";
constexpr char kTeamArea[] = "nk";

// Above the swipe layer, which init adds at 0.
constexpr int kContentZ = 2;
constexpr int kLargestTouchId = 0x10000;

} // namespace

// The swipe

TouchLayer::TouchLayer(TouchTaskTeam& panel) : panel_(panel) {
    // Switched on, though its hit test lets every touch through to the panel's components.
    setEnable(true);
    // Swipes are judged in update and not by move events, so without this schedule none would be
    // noticed.
    scheduleUpdate();
}

void TouchLayer::TouchBegan(const engine::Touch& touch, engine::Event*) {
    const engine::Point point = touch.getLocationIn(*this);
    const engine::Size size = getContentSize();
    // A touch that begins outside also drops the swipe being followed, and one inside replaces it,
    // so the latest touch is the one that counts.
    if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height)
        return TouchOver();
    start_ = point;
    touch_ = &touch;
    touchId_ = touch.getId();
    tracking_ = true;
}

void TouchLayer::TouchOver() {
    tracking_ = false;
    touch_ = nullptr;
}

void TouchLayer::update(float) {
    if (!tracking_ || !touch_)
        return;
    // An ended touch's place may already belong to another finger: it is never read.
    if (touchId_ < 0 || touchId_ > kLargestTouchId || touch_->getId() != touchId_ ||
        engine::Director::instance().isCurTouchUp())
        return TouchOver();
    const engine::Point point = touch_->getLocationIn(*this);
    // The fraction is cut off before the comparison: 80.9 points count as 80 and do not exceed
    // kSwipeLength, so a swipe needs a full 81.
    const auto dx = int(point.x - start_.x);
    const auto dy = int(point.y - start_.y);
    // Drift is tested before length, so a move of 90 sideways and 31 up is dropped although it is
    // long enough.
    if (std::abs(dy) > kSwipeDrift)
        return TouchOver();
    if (dx > kSwipeLength) {
        if (panel_.getCurState() == TouchTaskTeam::kFolded)
            panel_.showNormal();
        // The touch is let go even when the state did not match, so one touch folds or unfolds the
        // panel at most once.
        return TouchOver();
    }
    if (dx < -kSwipeLength) {
        if (panel_.getCurState() == TouchTaskTeam::kUnfolded)
            panel_.showCollapse();
        return TouchOver();
    }
}

// The panel

TouchTaskTeam* TouchTaskTeam::create() {
    return engine::create<TouchTaskTeam>();
}

TouchTaskTeam* TouchTaskTeam::getInstance() {
    return openInstance();
}

bool TouchTaskTeam::init() {
    if (!layout_.open(*this, kLayout) || !layout_.has(kBody))
        return false;
    ui::UESurfaceNode* surface = layout_.surface();
    surface->setPosition(kSurfacePlace);
    surface->setTouchEnable(false);
    layout_.setChecked(kTaskTabName, true);
    layout_.setChecked(kTeamTabName, false);
    layout_.setVisible(kTeamTabName, userData().getTeam() != nullptr);
    // The order matters: onTab matches positions 0 and 1, and both challenge tabs fall into its
    // last branch.
    layout_.onTapOneOf({kTaskTabName, kTeamTabName, kHiddenChallengeTab, kChallengeTab},
                       {this, &TouchTaskTeam::onTab});
    // Hooked up before teamShow_ is made, hence the check inside.
    layout_.onTapOneOf(numbered("nk", 1, TeamShow::kSlots), [this](int slot) {
        if (teamShow_)
            teamShow_->doTouchMate(slot);
    });

    teamShow_ = TeamShow::createTeamShow(surface);
    teamShow_->setTeamVisible(false);
    // Folds by hand because Fold would also write sidePanelUnfolded and so overwrite the choice
    // kept in the player's data.
    setPositionX(unfoldedX() - foldDistance());
    state_ = kFolded;
    showTask();

    swipe_ = engine::create<TouchLayer>(*this);
    swipe_->setPosition(kSurfacePlace);
    // The area is wider than the fold distance, so a fold does not carry all of it away. With a
    // body 200 wide and a team area 60 wide it measures 200 + 2 * 60 = 320.
    swipe_->setSize(uint16_t(foldDistance() + 2 * layout_.sizeOf(kTeamArea).width),
                    uint16_t(layout_.sizeOf(kBody).height));
    addChild(swipe_, 0);

    if (MainController::taskTemState == kTeamTab)
        changeLableTeam();
    else
        changeLableTask();
    // Has to come before setChallenge, which shows the second challenge tab again when the
    // player's data asks for it.
    layout_.hide(kHiddenChallengeTab, kChallengeTab);
    setChallenge();
    return true;
}

engine::Node* TouchTaskTeam::onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) {
    if (swipe_)
        swipe_->TouchBegan(touch, engineEvent);
    return ui::UIComponent::onNodeTouchBegan(touch, engineEvent);
}

float TouchTaskTeam::foldDistance() const {
    return layout_.sizeOf(kBody).width;
}

float TouchTaskTeam::unfoldedX() const {
    return ui::UEEditDecode::getRealZeroPositon().x;
}

// Folding

void TouchTaskTeam::Fold(bool fold) {
    // A slide under way would end later in the state that it set out for, over this one.
    stopAllActions();
    setPositionX(fold ? unfoldedX() - foldDistance() : unfoldedX());
    state_ = fold ? kFolded : kUnfolded;
    // Stored before the battle map check, so the wish survives a forced fold: Fold(false) on such
    // a map stores true, yet the panel ends folded.
    userData().sidePanelUnfolded = !fold;
    if (userData().isInBattleMapExceptUC())
        hideFoldShow();
}

void TouchTaskTeam::hideFoldShow() {
    stopAllActions();
    setPositionX(unfoldedX() - foldDistance());
    state_ = kFolded;
}

// The end state and the player's data are set only once the slide has arrived; stopping the action
// earlier leaves both unwritten. The time comes from the full fold distance, so 300 points take
// 300 / 200 = 1.5 seconds.
void TouchTaskTeam::slideTo(float x, State end) {
    state_ = kSliding;
    runAction(
        act::sequence(act::moveTo(foldDistance() / kSlideSpeed, {x, getPositionY()}), act::call([this, end] {
                          state_ = end;
                          userData().sidePanelUnfolded = end == kUnfolded;
                      })));
}

void TouchTaskTeam::showCollapse() {
    slideTo(unfoldedX() - foldDistance(), kFolded);
}

void TouchTaskTeam::showNormal() {
    slideTo(unfoldedX(), kUnfolded);
}

// Tabs

void TouchTaskTeam::onTab(int tab) {
    constexpr int kTaskTabIndex = 0;
    constexpr int kTeamTabIndex = 1;
    if (tab == kTaskTabIndex)
        changeLableTask();
    else if (tab == kTeamTabIndex)
        changeLableTeam();
    else
        changeLableChallenge();
    // A tap during a slide changes the content but starts no second slide, as the state is then
    // kSliding.
    if (state_ == kFolded)
        showNormal();
}

void TouchTaskTeam::changeLableTask() {
    layout_.setChecked(kTaskTabName, true);
    layout_.setChecked(kTeamTabName, false);
    if (taskList_)
        taskList_->setVisible(true);
    teamShow_->setTeamVisible(false);
    updateChallengeButton();
    showTask();
    MainController::taskTemState = kTaskTab;
}

void TouchTaskTeam::changeLableTeam() {
    layout_.setChecked(kTeamTabName, true);
    layout_.setChecked(kTaskTabName, false);
    if (taskList_)
        taskList_->setVisible(false);
    updateChallengeButton();
    showTeam();
    MainController::taskTemState = kTeamTab;
}

void TouchTaskTeam::changeLableChallenge() {
    layout_.setChecked(kTeamTabName, false);
    layout_.setChecked(kTaskTabName, false);
    if (taskList_)
        taskList_->setVisible(false);
    teamShow_->setTeamVisible(false);
    // taskTemState is left alone here, so init restores the last task or team choice, and the
    // challenge content comes back through setChallenge.
    showChallenge();
}

void TouchTaskTeam::showTask() {
    if (taskList_)
        return taskList_->setVisible(true);
    taskList_ = TaskListDispatcher::node();
    if (!taskList_)
        return;
    taskList_->setPosition(kContentPlace);
    const TaskListNotifify* tasks = userData().getTaskList(false);
    if (tasks && !tasks->missions.empty())
        taskList_->listUpdate(nullptr);
    addChild(taskList_, kContentZ);
}

void TouchTaskTeam::showTeam() {
    teamShow_->createTeamShowUI();
    teamShow_->setTeamVisible(true);
    // The tab may still be hidden: init hides it from a player without a team, but opens the team
    // content if that was the remembered choice.
    layout_.show(kTeamTabName);
}

void TouchTaskTeam::showChallenge() {
    // Made on first use, then only shown and hidden. If creation gives null, the next call tries
    // again.
    if (challenge_) {
        challenge_->setVisible(true);
    } else if ((challenge_ = ChallengeShow::create())) {
        challenge_->setPosition(kContentPlace);
        addChild(challenge_, kContentZ);
    }
    showChallengeButton();
}

void TouchTaskTeam::showChallengeButton() {
    layout_.show(kChallengeTab);
}

void TouchTaskTeam::unShowChallenge() {
    if (challenge_)
        challenge_->setVisible(false);
    unShowChallengeButton();
}

void TouchTaskTeam::unShowChallengeButton() {
    layout_.hide(kChallengeTab);
}

void TouchTaskTeam::updateChallengeButton() {
    if (challenge_)
        challenge_->setVisible(false);
    if (layout_.isVisible(kChallengeTab))
        layout_.setChecked(kChallengeTab, false);
}

void TouchTaskTeam::setChallenge() {
    if (!userData().getChallengeButton())
        return;
    layout_.setChecked(kChallengeTab, true);
    changeLableChallenge();
}

void TouchTaskTeam::addTeamInfo() {
    layout_.show(kTeamTabName);
}

void TouchTaskTeam::removeTeamInfo() {
    layout_.hide(kTeamTabName);
    // The team content may be on show when its tab goes, so the panel falls back to the tasks.
    changeLableTask();
}

} // namespace quivane
