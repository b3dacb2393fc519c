/*
 * Holds the running newcomer guides and decides when a new one starts. On first use it reads the
 * switch, the entry missions and the level-to-script table from ini files, then starts guides for
 * entry missions already in the player's task list. Later starts come from mission state changes,
 * level-ups and the special guide kinds, and all of them go through add into one shared list. UI
 * events are passed on to the guides in that list, while lookups return the first match in the
 * order the guides were added.
 */
#include "Classes/guide/NewPlayerHelperManage.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Pending.h"
#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <array>
#include <memory>

namespace quivane {

namespace {

// Built by the first getInstance call and dropped by destroyInstance. A later getInstance builds a
// fresh manager and reads the ini files again, so don't keep the raw pointer across a destroy.
std::unique_ptr<NewPlayerHelperManage> instance;

constexpr char kSystemSettings[] = "res://system.ini";
constexpr std::array<uint32_t, 2> kJumpingMissions{8012, 8061};
constexpr int16_t kJumpFrom = 1;
constexpr int16_t kJumpTo = 10;
constexpr uint32_t kLevelGuideMission = 10403;
constexpr char kLevelGuideAfterMission[] = "lvup_32.ini";
constexpr int32_t kCanHandIn = 2;
constexpr int32_t kSecondGuideLevel = 18;
constexpr char kRightPad[] = "rightpad";

// Null until user data exists, so callers have to test the result before walking the missions.
TaskListNotifify* taskList() {
    return MainController::userData ? MainController::userData->getTaskList(false) : nullptr;
}

} // namespace

NewPlayerHelperManage* NewPlayerHelperManage::getInstance() {
    if (!instance) {
        instance = std::make_unique<NewPlayerHelperManage>();
        // Runs after instance is assigned, so a nested getInstance call made while guides are
        // being started gets this object instead of building a second one.
        instance->init();
    }
    return instance.get();
}

void NewPlayerHelperManage::destroyInstance() {
    instance.reset();
}

void NewPlayerHelperManage::init() {
    qv::IniSimpleToolA system;
    system.LoadFile(kSystemSettings);
    qv::IniSimpleToolA settings;
    settings.LoadFile(NewPlayerHelper::scriptFolder() + std::string(NewPlayerHelper::kGlobalScript));
    std::vector<uint32_t> entries;
    // The list is comma-separated and entries are trimmed, so "8012, 8061" gives two ids.
    for (const std::string& entry :
         qv::stringSplit(settings.GetString("NewPlayerGlobal", "missions_check", ""), ","))
        entries.push_back(static_cast<uint32_t>(qv::stringToInt(qv::stringTrim(entry))));
    std::map<int32_t, std::string> levels;
    for (const std::string& key : settings.GetAllKeys("lvup")) {
        int32_t level = 0;
        // Keys that don't parse as a number are skipped; the others map a level to the script name
        // stored under that key.
        if (qv::stringToInt(key, &level))
            levels[level] = settings.GetString("lvup", key);
    }
    takeSettings(system.GetBoolValue("Switch", "NewPlayerHelper", false), std::move(entries),
                 std::move(levels));

    // The settings are already stored by now, so with no task list the manager still works and
    // just starts no guides here.
    const TaskListNotifify* list = taskList();
    if (!list)
        return;
    for (const uint32_t missionId : entryMissions_) {
        const TaskListNotifyMission* mission = list->getMissionFromId(missionId);
        if (!mission)
            continue;
        // -1 means the mission is in neither state and gets no guide. An acceptable mission gives
        // 0; an accepted one gives 1 while unfinished is nonzero, say 3, and 2 once it reaches 0.
        int mode = -1;
        if (mission->state == MissionState::CanAccept)
            mode = 0;
        else if (mission->isAccepted())
            mode = mission->unfinished != 0 ? 1 : 2;
        if (mode >= 0)
            add(NewPlayerHelper::initInstance(missionId, mode, true));
    }
}

void NewPlayerHelperManage::takeSettings(bool switchOn, std::vector<uint32_t> entryMissions,
                                         std::map<int32_t, std::string> levels) {
    switchOn_ = switchOn;
    entryMissions_ = std::move(entryMissions);
    levelGuides_ = std::move(levels);
}

// Ignores null, so the result of initInstance can be passed straight in. It doesn't look for
// duplicates; addNewPlayerHelper does.
void NewPlayerHelperManage::add(NewPlayerHelper* guide) {
    if (guide)
        helpers_.emplace_back(guide);
}

// Duplicates are judged by pointer, so two separate guides running the same script can both be
// held.
void NewPlayerHelperManage::addNewPlayerHelper(NewPlayerHelper* guide) {
    if (guide && std::ranges::find(helpers_, guide, &engine::Ref<NewPlayerHelper>::get) == helpers_.end())
        add(guide);
}

void NewPlayerHelperManage::removeNewPlayerHelper(NewPlayerHelper* guide) {
    std::erase_if(helpers_,
                  [guide](const engine::Ref<NewPlayerHelper>& each) { return each.get() == guide; });
}

NewPlayerHelper* NewPlayerHelperManage::getEnableHelper() const {
    const auto found = std::ranges::find_if(helpers_, [](const auto& guide) { return guide->isEnable(); });
    return found != helpers_.end() ? found->get() : nullptr;
}

// Only the first enabled guide is asked; with none enabled the answer is false.
bool NewPlayerHelperManage::touchingOk(engine::Node* node, engine::Node* touchNode) const {
    NewPlayerHelper* guide = getEnableHelper();
    return guide && guide->touchingOk(node, touchNode);
}

void NewPlayerHelperManage::mayBeCreateEffect([[maybe_unused]] engine::Node* row,
                                              [[maybe_unused]] TaskListNotifyMission* mission) const {
    for (const auto& guide : helpers_)
        PENDING("NewPlayerHelper::mayBeCreateEffect", guide, row, mission);
}

void NewPlayerHelperManage::translateWaitAction(ui::UESurfaceNode* surface, int type,
                                                uint32_t missionId) const {
    // A guide may end while it hears the event.
    const auto guides = helpers_;
    // Walking the copy keeps the loop valid if a guide is removed from helpers_ meanwhile. A guide
    // added during the event doesn't receive it.
    for (const auto& guide : guides)
        guide->translateWaitAction(surface, type, missionId);
}

void NewPlayerHelperManage::wouldBeClose(uint32_t missionId) const {
    for (const auto& guide : helpers_)
        guide->wouldBeClose(missionId);
}

bool NewPlayerHelperManage::checkMissionId(uint32_t missionId) const {
    return std::ranges::find(entryMissions_, missionId) != entryMissions_.end();
}

// Starts at most one guide per call, for the first acceptable entry mission in task list order.
void NewPlayerHelperManage::checkAccessMissionInList() {
    const TaskListNotifify* list = taskList();
    if (!list)
        return;
    for (const auto& mission : list->missions) {
        if (mission->state == MissionState::CanAccept && checkMissionId(mission->missionId)) {
            add(NewPlayerHelper::initInstance(mission->missionId, 0, false));
            return;
        }
    }
}

bool NewPlayerHelperManage::checkAfterMissionStateChange(uint32_t missionId, int32_t state,
                                                         uint32_t messageType) {
    // The jump applies to each held guide standing at step 1, whichever mission it belongs to; a
    // guide at step 2 stays where it is.
    if (state == kCanHandIn && std::ranges::find(kJumpingMissions, missionId) != kJumpingMissions.end()) {
        for (const auto& guide : helpers_) {
            if (guide->getCurStep() == kJumpFrom)
                guide->setCurStep(kJumpTo);
        }
    }
    // The message type must match too, so the same mission reaching this state through another
    // message starts nothing.
    if (state == kCanHandIn && missionId == kLevelGuideMission && messageType == msg::FinishMissionReply)
        add(NewPlayerHelper::initInstance(kLevelGuideAfterMission, 1));
    return true;
}

// Leaving the switch with break starts the guide for this kind; return means no guide is started.
void NewPlayerHelperManage::checkSecondGuide(int32_t kind) {
    UserData* player = MainController::userData.get();
    switch (kind) {
    case NewPlayerHelper::kSecondLevel18A:
    case NewPlayerHelper::kSecondLevel18B: {
        const GameWorld* world = GameWorld::current();
        const User* user = world ? world->getUser() : nullptr;
        // Level 17 stops here and 18 goes on. A missing world or user also stops it.
        if (!user || user->getLevel() < kSecondGuideLevel)
            return;
        break;
    }
    case NewPlayerHelper::kSecondFirstItem:
        // When the tag check succeeds, the player gets an alert in place of the guide; otherwise
        // the guide starts at once.
        if (!NewPlayerHelper::checkAndResetGuideTag(NewPlayerHelper::kTagFirstItem, true)) {
            break;
        }
        if (player)
            player->setGuideAlert(1);
        return;
    case NewPlayerHelper::kSecondLevelUp:
        if (player)
            player->levelUpNotice = true;
        break;
    default:
        break;
    }
    add(NewPlayerHelper::initInstance(kind));
}

void NewPlayerHelperManage::checkLvUp(int32_t level) {
    if (level < NewPlayerHelper::kFirstGuidedLevel)
        return;
    const auto script = levelGuides_.find(level);
    // A level without a script does nothing, and a script that already has a guide in the list
    // isn't started twice.
    if (script == levelGuides_.end() || getNewPlayerHelperWithConfigName(script->second))
        return;
    add(NewPlayerHelper::initInstance(script->second, 1));
}

NewPlayerHelper* NewPlayerHelperManage::getNewPlayerHelperWithConfigName(const std::string& name) const {
    const auto found =
        std::ranges::find_if(helpers_, [&](const auto& guide) { return guide->getIniName() == name; });
    return found != helpers_.end() ? found->get() : nullptr;
}

NewPlayerHelper* NewPlayerHelperManage::getNewPlayerHelperWithTagString() const {
    const auto found = std::ranges::find_if(
        helpers_, [](const auto& guide) { return guide->getCurTagString() == kRightPad; });
    return found != helpers_.end() ? found->get() : nullptr;
}

// Marks the guides closed but doesn't itself take them out of the list.
void NewPlayerHelperManage::closeAll() const {
    for (const auto& guide : helpers_)
        guide->setClose(true);
}

} // namespace quivane
