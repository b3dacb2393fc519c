/*
 * Keeps a scrolling list of mission rows in step with the player's task list and turns a touch on
 * a row into an action. Changes arrive through `listUpdate`, which refills one row or rebuilds
 * them all. A touch that ends on a row goes to `clickEvent`, which starts the guide, opens a
 * screen or a detail window, or sends the player walking. For a walk, the mission is kept in
 * `autoRunMission_`, because `autoRunFinishCallback` is not told which mission it was for. That
 * callback also starts a short frame count, which `visit` runs down before it releases the guide.
 */
#include "Classes/quest/TaskListDispatcher.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/quiz/ActivityAnswer.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <cstdlib>
#include <utility>

namespace quivane {
namespace {

// The list and its rows use the same priority.
constexpr int kRowTouchPriority = -128;
constexpr int kArrivalRange = 4;
constexpr float kTilePixels = 32;
/// The guide's wait for the player to find a mission's target ends this many frames after arrival.
constexpr int16_t kFindWaitFrames = 3;
// The test is strictly greater, so level 11 is the first that starts fighting on arrival.
constexpr uint16_t kAutoFightLevel = 10;

// The guide's waits that the panel ends.
constexpr int kGuideAcceptWait = 22;
/// The guide of an accepted mission that is not finished.
constexpr int kGuideAcceptedMode = 1;
constexpr int kGuideFindWait = 13;

constexpr float kTitleSize = 16;
constexpr float kSingaporeTitleSize = 12;
constexpr engine::Point kTitlePlace{2, 4};
constexpr engine::Point kProgressPlace{2, 28};
constexpr char kTitleFont[] = "song";

constexpr TextId kHandInText{TextFile::TaskList, 57};
constexpr TextId kOnOfferText{TextFile::TaskList, 51};
constexpr TextId kTypeLabel{TextFile::TaskList, 52};
constexpr TextId kHiddenLabel{TextFile::TaskList, 86};
constexpr TextId kSpecialLabel{TextFile::TaskList, 88};
constexpr TextId kDailyLabel{TextFile::TaskList, 81};
constexpr TextId kDungeonClosed{TextFile::Warning, 271};
constexpr TextId kActivityPageTitle{TextFile::UtilExt, 241};

constexpr Rgb kUnfinished = 0xFFFF00;
constexpr Rgb kHandIn = 0x00FF00;
constexpr Rgb kOnOffer = 0x00FFFF;
constexpr Rgb kSpecial = 0xFF6600;
constexpr Rgb kConditionDone = 0x00FF00;
constexpr Rgb kConditionOpen = 0xB8B8B8;

bool isHidden(const TaskListNotifyMission& mission) {
    return mission.missionType == MissionType::Hidden || mission.missionType == MissionType::SecondHidden;
}

/// A hidden mission has no row while it is on offer or to be published.
bool listed(const TaskListNotifyMission& mission) {
    return !isHidden(mission) ||
           (mission.state != MissionState::CanAccept && mission.state != MissionState::CanPublish);
}

std::string titleOf(const TaskListNotifyMission& mission) {
    // The labels of main and side missions are found by adding the type's number to `kTypeLabel`,
    // so the enum's values and the order of those texts must stay in step. A type without a case
    // gets its bare name.
    switch (mission.missionType) {
    case MissionType::Main:
    case MissionType::Side:
        return text(kTypeLabel + int(mission.missionType)) + mission.name;
    case MissionType::Hidden:
    case MissionType::SecondHidden:
        return text(kHiddenLabel) + mission.name;
    case MissionType::Special:
        return text(kSpecialLabel) + mission.name;
    case MissionType::Daily:
        return text(kDailyLabel) + mission.name;
    }
    return mission.name;
}

/// The Singapore edition writes its rows smaller, but for its Chinese variant.
float rowTextSize() {
    return ThirdSdkMgr::isSingapore() && !ThirdSdkMgr::isSingapore_CN() ? kSingaporeTitleSize : kTitleSize;
}

void releaseGuideWait(int wait, uint32_t missionId) {
    // Does nothing when no guide is running, so callers need not check for one.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->translateWaitAction(nullptr, wait, missionId);
}

void openOnMainStack(MenuController* screen) {
    openScreen(screen);
}

} // namespace

// The panel

TaskListDispatcher* TaskListDispatcher::node() {
    return engine::create<TaskListDispatcher>();
}

TaskListDispatcher* TaskListDispatcher::getInstance() {
    return openInstance();
}

bool TaskListDispatcher::init() {
    layoutOrigin_ = ui::UEEditDecode::getRealZeroPositon();
    usedScreenSize_ = ui::UEEditDecode::getRealUsedScreenSize();
    rows_.addTo(*this);
    // The list takes no touch of its own until it enters, when it takes those that no row takes.
    rows_.list->setEnable(false, kRowTouchPriority, true);

    // The panel does not register itself here; it only drops whatever listener the list still had.
    if (TaskListNotifify* tasks = MainController::userData->getTaskList(false))
        tasks->updateListener = nullptr;
    // A walk that began on the map before goes on here.
    if (GameWorld* world = GameWorld::current(); world && world->getUser()->autoRunMission) {
        // Both steps are needed: the mission tells the arrival code what to face, and the listener
        // call brings the end of the walk to this panel.
        autoRunMission_ = world->getUser()->autoRunMission;
        world->getUser()->setAutoRunTargetLiser(this);
    }
    return true;
}

void TaskListDispatcher::onExit() {
    // The world's handling of the next change hands the list to the panel that is then open.
    if (TaskListNotifify* tasks = MainController::userData->getTaskList(false))
        tasks->updateListener = nullptr;
    stopBeingOpen();
    // The rows built so far keep their own hold on the picture.
    rows_.picture = nullptr;
    qv::UIStage::onExit();
}

void TaskListDispatcher::listUpdate(TaskListNotifyMission* mission) {
    NewPlayerHelper::checkAccessMissionInList();
    // A visible mission has its own row refilled in place, which leaves the order of the rows
    // alone; if it has no row, nothing is drawn. A hidden mission takes the rebuild below instead,
    // because its row comes and goes with its state. Null also means a rebuild.
    if (mission && !isHidden(*mission)) {
        if (ShowMissionNode* row = getMissionDisplay(ShowMissionNode::tagOf(*mission))) {
            row->fillData(mission);
            if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
                guide->mayBeCreateEffect(row, mission);
            if (mission->isAccepted())
                releaseGuideWait(kGuideAcceptWait, mission->missionId);
        }
        return;
    }
    if (const TaskListNotifify* tasks = MainController::userData->getTaskList(false))
        rebuild(*tasks);
}

void TaskListDispatcher::rebuild(const TaskListNotifify& tasks) {
    // All rows are made anew, so a `ShowMissionNode` pointer taken before this call must not be
    // used after it.
    rows_.list->removeAllComponent();
    float y = 0;
    size_t index = 0;
    for (const auto& mission : tasks.missions) {
        if (!listed(*mission))
            continue;
        // Index and height advance for listed missions only, so a skipped one leaves no gap. With
        // rows 40 high, the third listed mission gets index 2 and stands at y 80, wherever it is
        // in the task list.
        const auto row = engine::makeRef<ShowMissionNode>(*this, mission.get(), index++, rows_.rowSize);
        row->setPosition(0, y);
        y += rows_.rowSize.height;
        rows_.list->addComponent(row.get());
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
            guide->mayBeCreateEffect(row.get(), mission.get());
        if (mission->isAccepted())
            releaseGuideWait(kGuideAcceptWait, mission->missionId);
    }
    // By now `index` equals the number of rows built, which is 0 for an empty list.
    rows_.settle(index);
}

size_t TaskListDispatcher::rowCount() const {
    return size_t(rows_.list->getComponentCount());
}

ShowMissionNode* TaskListDispatcher::getMissionDisplay(int tag) const {
    // The cast gives null both for an unknown tag and for a component that is not a mission row.
    return dynamic_cast<ShowMissionNode*>(rows_.list->getComponentByTag(tag));
}

void TaskListDispatcher::setTaskInLookAt(ShowMissionNode* row) {
    // Up and down only, with the row in the middle of the list where the content lets it be.
    if (row)
        rows_.list->lookAt(row, qv::ScrollAxis::Vertical);
}

void TaskListDispatcher::setAutoRunMission(TaskListNotifyMission* mission) {
    autoRunMission_ = mission;
}

// Touches

void TaskListDispatcher::clickEvent(TaskListNotifyMission* mission) {
    if (!mission)
        return;
    const bool accepted = mission->isAccepted();
    const bool hasTarget = mission->target.hasTarget;
    // The guide is asked only about an accepted, unfinished mission without a target. If it takes
    // the mission, the touch ends here, before the button sound.
    if (accepted && mission->unfinished != 0 && !hasTarget &&
        NewPlayerHelper::initInstance(mission->missionId, kGuideAcceptedMode, true))
        return;
    SoundController::getInstance()->playOggEffectEffectByIndex(UiSound::Button);
    // Without a target there is nowhere to walk. The mission's own screen opens if `unfinished` is
    // exactly 1 and a screen is named; otherwise the detail window does, as for a mission on
    // offer.
    if (!hasTarget) {
        if (mission->unfinished == 1 && mission->openUiId != 0)
            return openUI(mission->openUiId);
        MissionDetailPop::createAndAdd(mission);
        return;
    }
    GameWorld* world = GameWorld::current();
    // Only an accepted mission whose `unfinished` is 1 starts a walk. Others with a target have
    // had the sound and get nothing more.
    if (!world || !accepted || mission->unfinished != 1)
        return;
    world->setAutoRun(mission->target.mapId(), mission->target.tileX, mission->target.tileY);
    world->setAutoRunLiser(this);
    // Remembered for the arrival, which reads it to check the distance and choose whom to face.
    autoRunMission_ = mission;
}

void TaskListDispatcher::itemAction(ui::UIComponent* source, ui::ActionEvent*) {
    // Any record a component carries: the list's own, or a copy such as a mission window's.
    if (source && source->getEventActionTag() == kMissionAction)
        clickEvent(source->getUserData<TaskListNotifyMission>());
}

void TaskListDispatcher::openUI(uint16_t id) {
    GameMenu* menu = GameMenu::current();
    // The id comes from the mission record. One that matches no case opens nothing.
    switch (Screen(id)) {
    case kRoleBag:
        if (menu)
            menu->openRoleBag(nullptr);
        return;
    case kDivination:
        return openOnMainStack(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kDivination));
    case kSkills:
        return openOnMainStack(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kSkills));
    case kManor:
        return openOnMainStack(ManorUI::node());
    case kMounts:
        // With false, a null result is possible here, and then no screen opens.
        if (CMountsUI* mounts = CMountsUI::getInstance(false))
            openOnMainStack(mounts);
        return;
    case kSouls:
        return openOnMainStack(SoulMenu::node(SoulMenu::kSlots));
    case kDailyTasks:
        return openOnMainStack(DailyTaskUI::getInstance(true));
    case kDungeon:
    case kDungeonList:
        // Both dungeon ids pass the same check first. Then id 8 opens the first list and id 10 the
        // third.
        if (!UndercityUI::canOpenUI())
            return showError(kDungeonClosed);
        return openOnMainStack(
            UndercityUI::node(id == kDungeon ? UndercityUI::kFirstList : UndercityUI::kThirdList));
    case kActivities:
        // Opened only if there is no instance yet; `kActivityPage` below makes its page without
        // that test.
        if (!CHuoDong::getInstance())
            openOnMainStack(CHuoDong::node(0, 0));
        return;
    case kQuiz:
        return openScreen(ActivityAnswer::getInstance(true));
    case kTowerOfFate:
        return openOnMainStack(TOFMenuUI::node(kTOFTower));
    case kRobotDuel:
        return MailRepair::openPKRobot();
    case kActivityPage:
        return openOnMainStack(CHuoDong::node(CHuoDong::kNamedActivity, text(kActivityPageTitle)));
    }
}

// Arrival

bool TaskListDispatcher::checkAutoRunResult(int tileX, int tileY, int playerX, int playerY) {
    // The area is a square, not a circle: a player 4 tiles off both ways has arrived, while one 5
    // tiles off in a single direction has not.
    return std::abs(tileX - playerX) <= kArrivalRange && std::abs(tileY - playerY) <= kArrivalRange;
}

bool TaskListDispatcher::autoRunFinishCallback(intptr_t) {
    GameWorld* world = GameWorld::current();
    TaskListNotifyMission* mission = getAutoRunMission();
    // This must come before the position is read, and `faceTargetOnArrival` relies on it too.
    if (!world)
        return true;
    User& user = *world->getUser();
    // Pixels become whole tiles by dropping the fraction: x 100 gives 3.125, so tile 3.
    const auto x = static_cast<int>(user.getPositionX() / kTilePixels);
    const auto y = static_cast<int>(user.getPositionY() / kTilePixels);
    // False means that the player ended the walk too far from the target; nobody is turned and the
    // frame count does not start. A walk with no mission, or with one that has no target, skips
    // the distance test.
    if (mission && mission->target.hasTarget &&
        !checkAutoRunResult(mission->target.tileX, mission->target.tileY, x, y))
        return false;
    faceTargetOnArrival(mission);
    // Zero starts the count in `visit`; a new arrival during a count starts it over.
    arrivalFrames_ = 0;
    return true;
}

void TaskListDispatcher::faceTargetOnArrival(const TaskListNotifyMission* mission) {
    // The world is dereferenced unchecked, so the caller must have made sure that there is one.
    // The mission may be null.
    GameWorld& world = *GameWorld::current();
    User& user = *world.getUser();
    Unit* target = mission && mission->target.targetUnit != 0
                       ? world.getSpFromTemId(mission->target.targetUnit)
                       : nullptr;
    if (target) {
        user.setAim(target);
        user.aimChosen = true;
        // Or the end of the walk would choose another aim.
        user.movedThisWalk = false;
    }
    // Whatever the walk was for, the hero ends it facing what it aims at.
    if (user.getAim())
        user.changeDirToAim();
    // Turning to the aim applies to any walk, but what follows needs a mission.
    if (!mission)
        return;
    // Both casts give null for a missing target, so neither branch runs then. An NPC whose mission
    // finishes without a dialog is faced but not spoken to.
    if (dynamic_cast<Npc*>(target) && mission->finishMode != MissionFields::kFinishWithoutDialog)
        world.doOk(false);
    else if (dynamic_cast<InteractMetiral*>(target))
        world.startGatherAI();
    // Independent of the branches above: this also runs when no target unit was found.
    if (user.getLevel() > kAutoFightLevel && !MainController::userData->isOnHook() &&
        mission->target.autoFight)
        SendHandler::startOnHook();
}

void TaskListDispatcher::visit() {
    qv::UIStage::visit();
    // A negative count means that no arrival is pending, and the first test keeps it from being
    // counted up. After an arrival the count goes 1, 2, 3, and the third visit passes.
    if (arrivalFrames_ < 0 || ++arrivalFrames_ < kFindWaitFrames)
        return;
    // Reset first, so that one arrival releases the wait once.
    arrivalFrames_ = -1;
    if (const TaskListNotifyMission* mission = getAutoRunMission())
        releaseGuideWait(kGuideFindWait, mission->missionId);
}

// A row

int ShowMissionNode::tagOf(const TaskListNotifyMission& mission) {
    // Negated as unsigned: an id from 2^31 up has no opposite among the ints.
    return int(mission.missionType == MissionType::Daily ? 0u - mission.missionId : mission.missionId);
}

ShowMissionNode::ShowMissionNode(TaskListDispatcher& panel, TaskListNotifyMission* mission, size_t index,
                                 engine::Size size)
    : qv::UICompoment(uint16_t(size.width), uint16_t(size.height)), panel_(panel), index_(index) {
    // The tag is set here and not in `fillData`, so a row may be refilled only with a record that
    // yields the same tag. The mission must not be null.
    setTag(tagOf(*mission));
    setEnable(true, kRowTouchPriority, true);
    // Without a picture the row has no highlight, and `setPressed` then only records the state.
    if (engine::Texture2D* picture = panel.getSelectImg())
        highlight_ = upright(engine::Sprite::createWithTexture(picture));
    place(this, highlight_, align::kTopLeft);
    if (highlight_)
        highlight_->setVisible(false);
    fillData(mission);
}

void ShowMissionNode::fillData(TaskListNotifyMission* mission) {
    mission_ = mission;
    // Only its own labels: what the guide lays on the row stays through a refill.
    for (engine::Node* label : std::exchange(labels_, {}))
        label->removeFromParent();
    const bool accepted = mission->isAccepted();
    // An unfinished accepted mission is yellow with no status text, a finished one is green with
    // the hand-in text, and one not accepted is cyan with the offer text.
    Rgb colour = accepted ? (mission->unfinished != 0 ? kUnfinished : kHandIn) : kOnOffer;
    std::string status =
        accepted ? (mission->unfinished != 0 ? std::string() : text(kHandInText)) : text(kOnOfferText);
    // Replaces the colour of the title and the status text, but not that of a condition, which
    // shows whether it is done.
    if (mission->missionType == MissionType::Special)
        colour = kSpecial;
    const float size = rowTextSize();
    addLabel(uprightLabel(titleOf(*mission), size, colour, kTitleFont), kTitlePlace);

    // The second line is either the first condition or the status. An accepted, unfinished mission
    // without conditions has neither, so its row shows the title alone.
    if (accepted && mission->unfinished != 0 && !mission->conditions.empty()) {
        const TaskListMissionCon& first = mission->conditions.front();
        // As wide and high as the row, so that a long condition wraps within it.
        auto* progress =
            upright(engine::LabelTTF::create(first.text, getContentSize(), engine::TextAlignment::Left,
                                             engine::VerticalAlignment::Top, kTitleFont, size));
        progress->setColor(engine::Color3::fromRgb(first.done ? kConditionDone : kConditionOpen));
        addLabel(progress, kProgressPlace);
    } else if (!status.empty()) {
        addLabel(uprightLabel(status, size, colour, kTitleFont), kProgressPlace);
    }
}

void ShowMissionNode::addLabel(engine::Node* label, engine::Point topLeft) {
    place(this, label, align::kTopLeft, topLeft);
    // These pointers do not own the labels; the row does, as their parent. `fillData` empties the
    // list as it removes them, so no stale pointer stays behind.
    labels_.push_back(label);
}

void ShowMissionNode::setPressed(bool pressed) {
    pressed_ = pressed;
    if (highlight_)
        highlight_->setVisible(pressed);
}

void ShowMissionNode::onTouchBegan(const qv::TouchEvent*) {
    setPressed(true);
}

void ShowMissionNode::onTouchMoved(const qv::TouchEvent* event) {
    const engine::Size size = getContentSize();
    const qv::Point2D point = event->localPoint;
    // Leaving the row drops the highlight, and coming back does not restore it. The edges
    // themselves count as inside.
    if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height)
        setPressed(false);
}

void ShowMissionNode::onTouchCancelled(const qv::TouchEvent*) {
    setPressed(false);
}

void ShowMissionNode::onNodeTouchForceCancel() {
    setPressed(false);
    qv::UICompoment::onNodeTouchForceCancel();
}

void ShowMissionNode::onTouchEnded(const qv::TouchEvent* event) {
    // Done before any return below, so the row never stays lit after the finger lifts.
    setPressed(false);
    const TouchTaskTeam* side = TouchTaskTeam::getInstance();
    // While the side panel slides, the touch belongs to that movement and must not start a
    // mission.
    if (side && side->getCurState() == TouchTaskTeam::kSliding)
        return;
    const engine::Size size = getContentSize();
    const qv::Point2D point = event->localPoint;
    // The position decides, not `pressed_`: a finger that left the row and came back still counts
    // as a click.
    if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height)
        return engine::Director::instance().cleanLatestTouchUpNode();
    panel_.clickEvent(mission_.get());
}

} // namespace quivane
