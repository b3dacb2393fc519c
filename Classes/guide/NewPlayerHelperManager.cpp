// The guide's manager: the one running guide, its start from a mission, a kind or a script name, the
// triggers that the game calls, the queue of the guide to follow, the end of a guide with its effects, the
// skip button and the progress tags that the server stores.

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/TextParse.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/guide/GuideTagRequest.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/manor/game/ManorGame.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr char kSystemSettings[] = "res://system.ini";
constexpr char kSwitchSection[] = "Switch";
constexpr char kSwitchKey[] = "NewPlayerHelper";

constexpr char kGlobalSection[] = "NewPlayerGlobal";
constexpr char kEntryKey[] = "missions_check";
constexpr char kAcceptableKey[] = "mission_check_get";
constexpr char kLevelSection[] = "lvup";
constexpr char kSecondSection[] = "Second";
constexpr char kCoverKey[] = "Cover";
constexpr char kTextSection[] = "Text";
constexpr char kSkipQuestionKey[] = "step_over";

constexpr char kConditionSection[] = "Condition";
constexpr char kNoSkipKey[] = "no_jump";
constexpr std::array<const char*, 3> kRestartKeys{"RestartAccess", "RestartAccept", "RestartFinish"};

constexpr char kSecondPrefix[] = "second_";
constexpr char kScriptSuffix[] = ".ini";

// The store edition reads its scripts from a folder of its own, but its skip button from this one.
constexpr char kSkipNormal[] = "new_player/close_normal.png";
constexpr char kSkipPressed[] = "new_player/close_select.png";
constexpr char kSkipAction[] = "TagAction";
constexpr int kSkipPriority = -257;
constexpr int kSkipBoxZ = 101;
constexpr int kSkipOkText = 59;
constexpr int kSkipCancelText = 60;
constexpr int kButtonTexts = 5;

/// The level from which the second guides of kinds 2 and 3 start.
constexpr int32_t kSecondGuideLevel = 18;

/// The missions whose requests wait for the held-mission bit.
constexpr std::array<uint32_t, 2> kHeldMissions{10007, 1786};
/// The missions whose guide jumps to step 11 once they can be handed in.
constexpr std::array<uint32_t, 2> kJumpingMissions{8012, 8061};
constexpr int16_t kJumpFrom = 1;
constexpr int16_t kJumpTo = 10;
constexpr uint32_t kLevelGuideMission = 10403;
constexpr char kLevelGuideAfterMission[] = "lvup_32.ini";

enum MissionStateArg : int32_t { kCanAccept = 0, kAcceptedState = 1, kCanHandIn = 2 };

std::vector<uint32_t> readMissionList(const qv::IniSimpleToolA& settings, const char* key) {
    std::vector<uint32_t> missions;
    for (const std::string& entry : qv::stringSplit(settings.GetString(kGlobalSection, key, ""), ",")) {
        missions.push_back(static_cast<uint32_t>(qv::stringToInt(qv::stringTrim(entry))));
    }
    return missions;
}

TaskListNotifify* taskList() {
    return MainController::userData ? MainController::userData->getTaskList(false) : nullptr;
}

uint32_t guideTagMask() {
    return MainController::userData ? MainController::userData->getGuideTag() : 0;
}

/// The restart mode of an entry mission as the first entry sees it; -1 to skip it.
int restartModeOf(const TaskListNotifyMission& mission, bool acceptable) {
    if (mission.state == MissionState::CanAccept)
        return acceptable ? kCanAccept : -1;
    if (mission.isAccepted())
        return mission.unfinished != 0 ? kAcceptedState : kCanHandIn;
    return -1;
}

bool holdsPair(const std::string& cover, int32_t running, int32_t kind) {
    for (const std::string& pair : qv::stringSplit(cover, " ")) {
        const std::vector<std::string> numbers = qv::stringSplit(pair, ",");
        int32_t from = 0;
        int32_t to = 0;
        if (numbers.size() == 2 && qv::stringToInt(numbers[0], &from) && qv::stringToInt(numbers[1], &to) &&
            from == running && to == kind)
            return true;
    }
    return false;
}

} // namespace

engine::WeakRef<NewPlayerHelper> NewPlayerHelper::running_;
bool NewPlayerHelper::switchOn_ = false;
bool NewPlayerHelper::firstEntry_ = true;
std::vector<uint32_t> NewPlayerHelper::entryMissions_;
std::vector<uint32_t> NewPlayerHelper::acceptableMissions_;
std::map<int32_t, std::string> NewPlayerHelper::levelGuides_;

// Which guide runs.

NewPlayerHelper* NewPlayerHelper::getInstance() {
    NewPlayerHelper* guide = running_.get();
    return guide && !guide->closing_ ? guide : nullptr;
}

bool NewPlayerHelper::isRunningAndEnabled() {
    const NewPlayerHelper* guide = getInstance();
    return guide && guide->isEnable();
}

// Starting a guide.

NewPlayerHelper* NewPlayerHelper::initInstance(const std::string& name, int32_t step) {
    return create(name, step);
}

NewPlayerHelper* NewPlayerHelper::initInstance(int32_t kind) {
    return create(kind);
}

NewPlayerHelper* NewPlayerHelper::initInstance(uint32_t missionId, int mode, bool restart) {
    return getInstance() ? nullptr : create(missionId, mode, restart);
}

NewPlayerHelper* NewPlayerHelper::create(const std::string& name, int32_t step) {
    return startGuide([&](NewPlayerHelper& guide) { return guide.initGuide(name, step); });
}

NewPlayerHelper* NewPlayerHelper::create(int32_t kind) {
    return startGuide([&](NewPlayerHelper& guide) { return guide.initGuide(kind); });
}

NewPlayerHelper* NewPlayerHelper::create(uint32_t missionId, int mode, bool restart) {
    return startGuide([&](NewPlayerHelper& guide) { return guide.initGuide(missionId, mode, restart); });
}

NewPlayerHelper* NewPlayerHelper::startGuide(const std::function<bool(NewPlayerHelper&)>& init) {
    // The new object's own reference is the guide's hold on itself; the local one outlives a failed start.
    // The guide that ran before may go while this one starts.
    const engine::WeakRef<NewPlayerHelper> previous = running_;
    engine::Ref<NewPlayerHelper> guide(new NewPlayerHelper());
    guide->setContentSize(engine::Director::instance().getWinSize());
    guide->holdsItself_ = true;
    running_ = guide.get();
    const bool started = init(*guide);
    if (!started) {
        // Nothing is queued yet, so nothing follows it; a guide that was running before goes on running.
        running_ = previous;
        guide->setClose(false);
        return nullptr;
    }
    // Beside the world and the game menu in the scene's node, above both.
    if (GameScene* scene = GameScene::getInstance(); scene && scene->getScene())
        scene->getScene()->addChild(guide, kSceneZ);
    return guide;
}

bool NewPlayerHelper::startScript(const std::string& fileName) {
    if (MainController::userData && MainController::userData->mapKind == MapKind::SnowBattle)
        return false;
    return loadScript(fileName);
}

bool NewPlayerHelper::initGuide(uint32_t missionId, int mode, bool restart) {
    if (!startScript(std::to_string(missionId) + kScriptSuffix))
        return false;
    missionId_ = missionId;
    if (ui::UEEditDecode* decoder = ui::UEEditDecode::getInstance())
        decoder->addGlobalListener(this);
    if (restart && mode >= 0 && mode < static_cast<int>(kRestartKeys.size())) {
        const int32_t step = script_.GetLongValue(kConditionSection, kRestartKeys[mode], -1);
        curStep_ = static_cast<int16_t>(step >= 0 ? step - 1 : step);
    }
    initValue();
    return getInstance() == this;
}

bool NewPlayerHelper::initGuide(const std::string& name, int32_t step) {
    if (!startScript(name))
        return false;
    missionId_ = 0;
    secondKind_ = 0;
    iniName_ = name;
    curStep_ = static_cast<int16_t>(step - 1);
    initValue();
    return getInstance() == this;
}

bool NewPlayerHelper::initGuide(int32_t kind) {
    if (!startScript(kSecondPrefix + std::to_string(kind) + kScriptSuffix))
        return false;
    missionId_ = 0;
    secondKind_ = kind;
    curStep_ = 0;
    initValue();
    return getInstance() == this;
}

void NewPlayerHelper::initValue() {
    viewWidth_ = kDefaultViewWidth;
    viewHeight_ = kDefaultViewHeight;
    setContentSize(ui::UEEditDecode::getRealUsedScreenSize());
    setPosition(ui::UEEditDecode::getRealZeroPositon());
    if (ui::UEEditDecode* decoder = ui::UEEditDecode::getInstance())
        decoder->addGlobalListener(this);
    qv::IniSimpleToolA settings;
    settings.LoadFile(scriptFolder() + std::string(kGlobalScript));
    skipText_ = settings.GetString(kTextSection, kSkipQuestionKey, "");
    if (!script_.GetBoolValue(kConditionSection, kNoSkipKey, false))
        createSkipButton();
    lastCreateAction_.type = kActionNone;
    tryToNextSetp(true);
    if (getInstance() == this) {
        newStepInit();
        visitActions();
    }
}

// Triggers.

bool NewPlayerHelper::readSwitch() {
    qv::IniSimpleToolA settings;
    settings.LoadFile(kSystemSettings);
    switchOn_ = settings.GetBoolValue(kSwitchSection, kSwitchKey, false);
    return switchOn_;
}

void NewPlayerHelper::readGlobalSettings() {
    qv::IniSimpleToolA settings;
    settings.LoadFile(scriptFolder() + std::string(kGlobalScript));
    entryMissions_ = readMissionList(settings, kEntryKey);
    acceptableMissions_ = readMissionList(settings, kAcceptableKey);
    levelGuides_.clear();
    for (const std::string& key : settings.GetAllKeys(kLevelSection)) {
        int32_t level = 0;
        if (qv::stringToInt(key, &level))
            levelGuides_[level] = settings.GetString(kLevelSection, key);
    }
}

bool NewPlayerHelper::isAcceptable(uint32_t missionId) {
    return std::ranges::find(acceptableMissions_, missionId) != acceptableMissions_.end();
}

std::string NewPlayerHelper::levelScript(int32_t level) {
    const auto found = levelGuides_.find(level);
    return found != levelGuides_.end() ? found->second : std::string();
}

bool NewPlayerHelper::checkFirstEnter() {
    if (!readSwitch() || !firstEntry_)
        return false;
    firstEntry_ = false;
    taskListHidden_ = false;
    readGlobalSettings();
    if (TaskListNotifify* list = taskList()) {
        for (const uint32_t missionId : entryMissions_) {
            const TaskListNotifyMission* mission = list->getMissionFromId(missionId);
            const int mode = mission ? restartModeOf(*mission, isAcceptable(missionId)) : -1;
            if (mode >= 0 && initInstance(missionId, mode, true))
                break;
        }
    }
    MainUI* hud = MainUI::getInstance();
    auto* panel = hud ? hud->getChildByTag<TouchTaskTeam>(MainUI::kSidePanelTag) : nullptr;
    if (!taskListHidden_ && panel)
        panel->Fold(false);
    return true;
}

bool NewPlayerHelper::checkAccessMission(uint32_t missionId) {
    if (!switchOn_ || !isAcceptable(missionId))
        return false;
    NewPlayerHelper* guide = getInstance();
    if (!guide)
        return true;
    if (guide->missionId_ != missionId)
        guide->setNextGuideMission(missionId);
    return false;
}

void NewPlayerHelper::checkAccessMissionInList() {
    const TaskListNotifify* list = taskList();
    if (!list)
        return;
    // A start may change the list, so the walk runs over a copy.
    const TaskListNotifify::Missions missions = list->missions;
    for (const auto& mission : missions) {
        if (mission->state == MissionState::CanAccept && checkAccessMission(mission->missionId)) {
            initInstance(mission->missionId, kCanAccept, false);
            return;
        }
    }
}

void NewPlayerHelper::checkAcceptedMission(uint32_t missionId) {
    if (!switchOn_ || getInstance() || isAcceptable(missionId) ||
        std::ranges::find(entryMissions_, missionId) == entryMissions_.end())
        return;
    initInstance(missionId, kAcceptedState, false);
}

void NewPlayerHelper::checkSecondGuide(int32_t kind) {
    if (!switchOn_)
        return;
    UserData* player = MainController::userData.get();
    const uint32_t mask = guideTagMask();
    uint32_t onceBit = 0;
    switch (kind) {
    case kSecondLevel18A:
    case kSecondLevel18B: {
        const GameWorld* world = GameWorld::current();
        const User* user = world ? world->getUser() : nullptr;
        if (!user || user->getLevel() < kSecondGuideLevel)
            return;
        break;
    }
    case kSecondFirstItem:
        if (mask & kTagFirstItem) {
            if (player)
                player->setGuideAlert(1);
            return;
        }
        SendHandler::sendMessage(GuideTagRequest(mask | kTagFirstItem));
        break;
    case kSecondLevelUp:
        if (player)
            player->levelUpNotice = true;
        if (MailRepair* column = MailRepair::getInstance())
            column->setLvUpShow(true);
        break;
    case kSecondStars:
        onceBit = kTagStars;
        break;
    case kSecondOnce12:
        onceBit = kTagOnce12;
        break;
    default:
        break;
    }
    if (onceBit != 0 && (mask & onceBit))
        return;

    NewPlayerHelper* guide = getInstance();
    if (!guide) {
        initInstance(kind);
        if (onceBit != 0)
            SendHandler::sendMessage(GuideTagRequest(mask | onceBit));
        return;
    }
    if (guide->secondKind_ == 0)
        return guide->setNextGuideType(kind);
    qv::IniSimpleToolA settings;
    settings.LoadFile(scriptFolder() + std::string(kGlobalScript));
    if (holdsPair(settings.GetString(kSecondSection, kCoverKey, ""), guide->secondKind_, kind))
        guide->setClose(kind);
}

void NewPlayerHelper::checkLvUp(int32_t level) {
    if (level < kFirstGuidedLevel)
        return;
    const std::string script = levelScript(level);
    if (script.empty())
        return;
    NewPlayerHelper* guide = getInstance();
    if (!guide)
        initInstance(script, 1);
    else if (guide->iniName_ != script)
        guide->setNextConfigIniName(script, 1);
}

bool NewPlayerHelper::checkAfterMissionStateChange(uint32_t missionId, int32_t state, uint32_t messageType) {
    if (state > kCanAccept && std::ranges::find(kHeldMissions, missionId) != kHeldMissions.end())
        return checkAndResetGuideTag(kTagMissionHeld, true);
    if (state == kCanHandIn && std::ranges::find(kJumpingMissions, missionId) != kJumpingMissions.end()) {
        if (NewPlayerHelper* guide = getInstance(); guide && guide->curStep_ == kJumpFrom)
            guide->curStep_ = kJumpTo;
    }
    if (state == kCanHandIn && missionId == kLevelGuideMission && messageType == msg::FinishMissionReply &&
        !getInstance())
        initInstance(kLevelGuideAfterMission, 1);
    return true;
}

bool NewPlayerHelper::checkAndResetGuideTag(uint32_t bit, bool send) {
    const uint32_t mask = guideTagMask();
    if (mask & bit)
        return true;
    if (send)
        SendHandler::sendMessage(GuideTagRequest(mask | bit));
    return false;
}

void NewPlayerHelper::reset() {
    if (NewPlayerHelper* guide = running_.get()) {
        guide->nextIniName_.clear();
        guide->nextGuideMission_ = 0;
        guide->nextGuideType_ = 0;
        guide->setClose(true);
    }
    firstEntry_ = true;
    taskListHidden_ = false;
}

// The end of a guide and the queue.

void NewPlayerHelper::setClose(bool chain) {
    if (closing_)
        return;
    setWaitState(idle);
    closing_ = true;
    chainOnClose_ = chain;
    if (holdsItself_) {
        holdsItself_ = false;
        release();
    }
}

void NewPlayerHelper::setClose(int32_t kind) {
    if (closing_)
        return;
    nextGuideType_ = kind;
    const bool chain = chainOnClose_;
    setClose(true);
    chainOnClose_ = chain;
}

void NewPlayerHelper::wouldBeClose(uint32_t missionId) {
    if (missionId_ == missionId && !closing_)
        setClose(true);
}

void NewPlayerHelper::setNextConfigIniName(std::string name, int32_t step) {
    if ((secondKind_ != 0 || !iniName_.empty()) && !forced_)
        setClose(true);
    nextIniName_ = std::move(name);
    nextStartStep_ = step;
}

void NewPlayerHelper::setNextGuideType(int32_t kind) {
    if ((secondKind_ != 0 || !iniName_.empty()) && !forced_)
        setClose(true);
    nextGuideType_ = kind;
}

void NewPlayerHelper::setNextGuideMission(uint32_t missionId) {
    if ((secondKind_ != 0 || !iniName_.empty()) && !forced_)
        setClose(true);
    nextGuideMission_ = missionId;
}

void NewPlayerHelper::saveDeadData(uint32_t icon, int32_t mountLevel, int32_t ballLevel, std::string content,
                                   std::string text, int32_t waitTime, int32_t reviveTime,
                                   int32_t messageKind, std::string message) {
    deadData_ = {.icon = icon,
                 .mountLevel = mountLevel,
                 .ballLevel = ballLevel,
                 .content = std::move(content),
                 .text = std::move(text),
                 .waitTime = waitTime,
                 .messageKind = messageKind,
                 .message = std::move(message),
                 .reviveTime = reviveTime};
}

void NewPlayerHelper::showDeadData() {
    // The notice stays kept: a later touch lock may close the pop-up again, and it then opens once more.
    GameWorld* world = GameWorld::current();
    const User* user = world ? world->getUser() : nullptr;
    if (user && user->getHP() == 0 && !KillPopup::getInstance())
        world->ShowKillPopup(deadData_);
}

void NewPlayerHelper::onGuideDestroyed() {
    if (skipButton_) {
        skipButton_->removeFromParent();
        skipButton_.reset();
    }
    if (auto box = skipBox_.lock())
        ui::SimpleMessageBox::cleanMessageBox(box.get());
    engine::Director& director = engine::Director::instance();
    director.setPriorityTouchNodeEnable(true);
    // A guide that goes without clearing its step, as one whose start failed or whose scene went first,
    // leaves no target taking the touches before the screens over it.
    for (const engine::Ref<engine::Node>& node : curStepNodes_)
        director.removePriorityTouchNode(node.get());
    curStepNodes_.clear();
    darkTexture_.reset();
    maskImage_ = engine::Image();
    SendHandler::removePackageListener(msg::GuideEquipListReply, this);
    if (ui::UEEditDecode* decoder = ui::UEEditDecode::getInstance())
        decoder->removeGlobalListener(this);
    equipList_.clear();
    chosenEquip_.reset();
    releaseOverlay();
    showDeadData();
    PopUpNode::setCreateFutureVisiable(true);
    PopUpNode::setOrderByCreateTime(false);
    if (UserData* player = MainController::userData.get()) {
        if (OnHookAI* autoFight = player->getOnHookAI())
            autoFight->start(OnHookAI::kForcedGuideStep);
    }
    if (ManorUI* manor = ManorUI::getInstance()) {
        if (auto* game = dynamic_cast<ManorGame*>(manor->getManor()))
            game->setReadyAnimatPlay(true);
    }
    if (MailRepair* column = MailRepair::getInstance(); column && !MainMenuUI::getInstance()) {
        column->setOlineRewardVisible(true);
        column->setShowSlicedDownBtn(true);
    }
    // Before the next guide starts, which may hold the camera still itself.
    if (GameWorld* world = stillCamera_.get(); world && world == GameWorld::current())
        world->setAutoCamera(true);
    chainToNext();
    if (GameWorld* world = GameWorld::current()) {
        if (User* user = world->getUser(); user && user->getAutoRunTargetLiser() == this)
            user->setAutoRunTargetLiser(nullptr, 0);
    }
}

void NewPlayerHelper::chainToNext() const {
    const GameScene* scene = GameScene::getInstance();
    if (!chainOnClose_ || !scene || !scene->getScene())
        return;
    if (!nextIniName_.empty()) {
        if (NewPlayerHelper* next = initInstance(nextIniName_, nextStartStep_)) {
            if (nextGuideType_ != 0)
                next->setNextGuideType(nextGuideType_);
            if (nextGuideMission_ != 0)
                next->setNextGuideMission(nextGuideMission_);
        }
    } else if (nextGuideType_ != 0) {
        if (NewPlayerHelper* next = initInstance(nextGuideType_); next && nextGuideMission_ != 0)
            next->setNextGuideMission(nextGuideMission_);
    } else if (nextGuideMission_ != 0) {
        initInstance(nextGuideMission_, kCanAccept, false);
    }
}

// The skip button.

void NewPlayerHelper::createSkipButton() {
    if (skipButton_)
        return;
    engine::Sprite* normal = engine::Sprite::create(kSkipNormal);
    engine::Sprite* pressed = engine::Sprite::create(kSkipPressed);
    for (engine::Sprite* picture : {normal, pressed}) {
        if (picture && picture->getTexture())
            picture->getTexture()->setAntiAliasTexParameters();
    }
    ui::ImageButton* button = ui::ImageButton::buttonWithEngineNode(normal, pressed);
    if (!button)
        return;
    button->setEventActionByTag(kSkipButtonTag, this, kSkipAction);
    button->setPriority(kSkipPriority);
    button->setVisible(false);
    skipButton_ = button;
}

void NewPlayerHelper::onSkip() {
    if (isSkipAsked())
        return;
    ui::SimpleMessageBox::setOkCancelText(TextParse::getString(kButtonTexts, kSkipOkText),
                                          TextParse::getString(kButtonTexts, kSkipCancelText));
    ui::SimpleMessageBox::setContentAlign(engine::TextAlignment::Center);
    ui::UESurfaceNode* box =
        ui::SimpleMessageBox::showMessageBox(skipText_.c_str(), ui::SimpleMessageBox::kOkCancel, this);
    ui::SimpleMessageBox::setContentAlign(engine::TextAlignment::Left);
    if (!box)
        return;
    // A layout's y axis runs downward, the guide's upward.
    box->setScaleY(-1);
    box->setPosition({0, getContentSize().height - getPositionY()});
    addChild(box, kSkipBoxZ);
    skipBox_ = box->watch();
    engine::Director::instance().setPriorityTouchNodeEnable(false);
}

void NewPlayerHelper::answerSkip(bool ok) {
    engine::Director::instance().setPriorityTouchNodeEnable(true);
    if (auto box = skipBox_.lock())
        ui::SimpleMessageBox::cleanMessageBox(box.get());
    skipBox_.reset();
    if (ok)
        setClose(true);
}

void NewPlayerHelper::onTouchFromUEComp(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    // Only the guide's own confirmation speaks to it.
    if (!component || !surface || surface != skipBox_.lock().get())
        return;
    const std::string& name = component->getName();
    if (name == ui::SimpleMessageBox::getLeftBtnName())
        answerSkip(true);
    else if (name == ui::SimpleMessageBox::getRightBtnName())
        answerSkip(false);
}

} // namespace quivane
