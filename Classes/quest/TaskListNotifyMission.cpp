/*
 * Decodes one mission from a network package, where the order of the pops is the wire format
 * itself. TaskListNotifyMission::read fills the plain fields in turn, hands the condition lists
 * and the target to their own readers, and derives firstConditionDone last, from the list just
 * read.
 */
#include "Classes/quest/TaskListNotifyMission.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

TaskListMissionCon readCondition(NetPackage& package) {
    // Braced initialisers run left to right, so the text is popped before the byte. A byte other
    // than 1 counts as not done.
    return {.text = package.popString(), .done = package.popU8() == 1};
}

} // namespace

std::vector<TaskListMissionCon> TaskListMissionCon::readAll(NetPackage& package) {
    return readList<uint8_t>(package, readCondition);
}

MissionFindNextPos MissionFindNextPos::read(NetPackage& package, Form form) {
    MissionFindNextPos target;
    target.hasTarget = package.popBool();
    // In the short form an absent target takes one byte and the rest keeps its defaults. The full
    // form reads on regardless, so the wrong form would shift every later field.
    if (!target.hasTarget && form == Form::Short)
        return target;
    target.targetMap = package.popU32();
    target.targetKind = package.popU8();
    target.targetName = package.popString();
    target.hasPosition = package.popBool();
    if (!target.hasPosition && form == Form::Short)
        return target;
    target.tileX = package.popU8();
    target.tileY = package.popU8();
    target.targetUnit = package.popU32();
    target.autoFight = package.popU8() == 1;
    return target;
}

engine::Ref<TaskListNotifyMission> TaskListNotifyMission::readFrom(NetPackage& package) {
    auto mission = engine::makeRef<TaskListNotifyMission>();
    mission->read(package);
    return mission;
}

void TaskListNotifyMission::read(NetPackage& package) {
    missionId = package.popU32();
    state = package.pop<MissionState>();
    missionType = package.pop<MissionType>();
    bracketValue = package.popU8();
    unfinished = package.popU8();
    name = package.popString();
    conditions = TaskListMissionCon::readAll(package);
    conditions2 = TaskListMissionCon::readAll(package);
    finishMode = package.popU8();
    target = MissionFindNextPos::read(package, MissionFindNextPos::Form::Short);
    openUiId = package.popU16();
    firstConditionDone = !conditions.empty() && conditions.front().done;
}

void TaskListNotifyMission::copy(const TaskListNotifyMission& other) {
    // The base assignment overwrites every field, so the own value is saved first and put back.
    const uint8_t ownFinishMode = finishMode;
    MissionFields::operator=(other);
    finishMode = ownFinishMode;
}

bool TaskListNotifyMission::hasHiddenType() const {
    return missionType == MissionType::Hidden || missionType == MissionType::SecondHidden;
}

bool TaskListNotifyMission::popsUpOnChange() const {
    // With finishMode 1, an accepted mission at unfinished 0 pops up; at unfinished 2 it does so
    // only if openUiId is 100.
    return (finishMode != 0 && canHandIn()) || (unfinished != 0 && openUiId == kPopsUpOnChange);
}

} // namespace quivane
