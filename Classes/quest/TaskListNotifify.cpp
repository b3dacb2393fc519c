/*
 * Holds the player's missions as read from the network, applies changes to them and answers
 * questions about them. A full read replaces the list in the order received, while
 * `updateTaskListFromChange` applies a batch and then sorts. The searches return the first match,
 * so that order decides which mission is offered next. The pointers they return are borrowed from
 * the list.
 */
#include "Classes/quest/TaskListNotifify.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/quest.h"

#include <algorithm>
#include <tuple>

namespace quivane {
namespace {

using Change = MissionChangeNotifyData;

Change readChange(NetPackage& package) {
    Change change;
    change.changeKind = package.pop<Change::Kind>();
    change.mission = engine::makeRef<TaskListNotifyMission>();
    // The kind is read first because it decides the layout. A removal carries just an id and a
    // flag, so the rest of its record keeps its defaults; other kinds carry a full record.
    if (change.changeKind == Change::Kind::Remove) {
        change.mission->missionId = package.popU32();
        change.changeFlag = package.popU8();
    } else {
        change.mission->read(package);
    }
    return change;
}

void update(TaskListNotifyMission& stored, const TaskListNotifyMission& received) {
    // Must be worked out before `copy` overwrites the old state. Copying into the stored record,
    // not replacing it, lets rows and walks that hold it see the new values.
    const bool justAccepted = stored.state == MissionState::CanAccept && received.isAccepted();
    stored.copy(received);
    MainController::userData->setCurTaskAccept(
        UserData::kJustAccepted, justAccepted ? static_cast<int32_t>(stored.missionId) : UserData::kNoTask);
}

auto sortKey(const TaskListNotifyMission* mission) {
    // Smaller keys come first: `unfinished` 0 goes before 1, then a done first condition before an
    // open one. The state is negated, so a higher state value goes first.
    return std::tuple(mission->unfinished, !mission->firstConditionDone, -static_cast<int>(mission->state),
                      mission->missionType, mission->bracketValue);
}

template <typename Matches>
TaskListNotifyMission* firstMission(const TaskListNotifify::Missions& missions, Matches matches) {
    const auto found = std::ranges::find_if(missions, matches);
    return found != missions.end() ? found->get() : nullptr;
}

} // namespace

MissionChangeNotify::MissionChangeNotify() : Response(msg::MissionsChanged) {}

void MissionChangeNotify::read(NetPackage& package) {
    entries = readList<uint16_t>(package, readChange);
}

TaskListNotifify::TaskListNotifify() : Response(msg::TaskListReply) {}

void TaskListNotifify::read(NetPackage& package) {
    // Read into a local list, so that a truncated package leaves the old missions and their count
    // untouched.
    auto received = readList<uint16_t>(package, TaskListNotifyMission::readFrom);
    if (package.truncated())
        return;
    missions = std::move(received);
    missionCount = static_cast<uint16_t>(missions.size());
}

void TaskListNotifify::updateTaskListFromChange(const MissionChangeNotify& notice) {
    for (const Change& change : notice.entries) {
        if (change.changeKind == Change::Kind::Add) {
            missions.push_back(change.mission);
            continue;
        }
        // Looked up anew for each entry, since an earlier addition or removal may have invalidated
        // iterators. A change to an unknown mission is skipped.
        const auto stored = findMissionSpec(change.changeFlag, change.mission->missionId);
        if (stored == missions.end())
            continue;
        if (change.changeKind == Change::Kind::Update)
            update(**stored, *change.mission);
        else if (change.changeKind == Change::Kind::Remove)
            missions.erase(stored);
    }
    sortMissions();
}

void TaskListNotifify::sortMissions() {
    // Stable, so missions with equal keys keep their places.
    std::ranges::stable_sort(missions, {}, sortKey);
}

TaskListNotifify::Missions::const_iterator TaskListNotifify::findMission(uint8_t, uint32_t id) const {
    return std::ranges::find_if(missions, [=](const auto& mission) { return mission->missionId == id; });
}

TaskListNotifify::Missions::const_iterator TaskListNotifify::findMissionSpec(uint8_t, uint32_t id) const {
    return std::ranges::find_if(missions, [=](const auto& mission) {
        // Unlike `findMission`, this passes over a mission of hidden type until it is accepted.
        // The first parameter is ignored in both.
        return mission->missionId == id && (!mission->hasHiddenType() || mission->isAccepted());
    });
}

TaskListNotifyMission* TaskListNotifify::getMissionFromId(uint32_t id) const {
    const auto found = findMission(0, id);
    return found != missions.end() ? found->get() : nullptr;
}

TaskListNotifyMission* TaskListNotifify::getNextFinishMission() const {
    return firstMission(missions, [](const auto& mission) { return mission->canHandIn(); });
}

TaskListNotifyMission* TaskListNotifify::getNextCanTakeMission() const {
    return firstMission(missions, [](const auto& mission) {
        return mission->state == MissionState::CanAccept && !mission->hasHiddenType();
    });
}

bool TaskListNotifify::isMissionExist(const TaskListNotifyMission* mission) const {
    // Compares identity, not ids: a copy of a stored record is not found.
    return std::ranges::any_of(missions, [=](const auto& stored) { return stored.get() == mission; });
}

bool TaskListNotifify::isTypeExist(MissionState state) const {
    return std::ranges::any_of(missions, [=](const auto& mission) { return mission->state == state; });
}

TaskListNotifyMission* TaskListNotifify::takePopUpMission() {
    // Reading the flag clears it, so a second call gives null until it is set again.
    if (!std::exchange(popUpPending, false))
        return nullptr;
    if (popUpMissionId != 0) {
        // The remembered id is cleared even if its mission is gone; the choice then falls to one
        // to hand in, and after that to one on offer.
        if (TaskListNotifyMission* remembered = getMissionFromId(std::exchange(popUpMissionId, 0)))
            return remembered;
    }
    TaskListNotifyMission* finished = getNextFinishMission();
    return finished ? finished : getNextCanTakeMission();
}

} // namespace quivane
