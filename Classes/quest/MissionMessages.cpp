/*
 * Writes the mission requests and reads the mission replies, field by field in wire order, so the
 * order of the pops is the format itself. Both detail replies fill a MissionDetailCom through the
 * shared readGoal() and readRewards(), each placing them differently among its own fields.
 * missionDetailOf() then gives callers that common part without their asking which reply came.
 */
#include "Classes/quest/MissionMessages.h"

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/quest.h"

namespace quivane {
namespace {

void readGoal(NetPackage& package, MissionDetailCom& detail) {
    detail.targetText = package.popString();
    detail.conditions = TaskListMissionCon::readAll(package);
    detail.conditions2 = TaskListMissionCon::readAll(package);
}

void readRewards(NetPackage& package, MissionDetailCom& detail) {
    // The package carries no count for these: the size of detail.amounts decides how many are
    // read, so changing it shifts everything after.
    for (uint32_t& amount : detail.amounts)
        amount = package.popU32();
    detail.rewards = readList<uint8_t>(package, MissionRewardProp::read);
    detail.rewards2 = readList<uint8_t>(package, MissionRewardProp::read);
}

Mission readNpcMission(NetPackage& package) {
    // Braces evaluate their initialisers from left to right, so the fields are popped in the order
    // written.
    return {.missionId = package.popU32(),
            .menuFlags = package.popU8(),
            .name = package.popString(),
            .value1 = package.popU16(),
            .value2 = package.popU16()};
}

} // namespace

void TakeMissionRequestTemplate::write(NetPackage& package) const {
    package.pushDataToBody(missionId);
}

MissionFinishRequest::MissionFinishRequest(uint32_t id)
    : TakeMissionRequestTemplate(msg::FinishMission, id) {}

void MissionFinishRequest::write(NetPackage& package) const {
    // The mission id goes first; the two unit ids after it are default ones.
    TakeMissionRequestTemplate::write(package);
    package.pushUnitId(UnitId());
    package.pushUnitId(UnitId());
}

LPublishMissionRequest::LPublishMissionRequest(uint32_t id)
    : TakeMissionRequestTemplate(msg::PublishMission, id) {}

MissionRewardProp MissionRewardProp::read(NetPackage& package) {
    return {.unitId = package.popUnitId(),
            .icon = package.popU16(),
            .extra = package.popU8(),
            .name = package.popString(),
            .count = package.popU16(),
            .quality = package.popU8(),
            .refineLevel = package.popU8()};
}

// extra and refineLevel are not carried over to the item.
engine::Ref<PropItemDisplay> MissionRewardProp::convertPropItem() const {
    auto item = engine::makeRef<PropItemDisplay>(false);
    item->unitId = unitId;
    item->iconId = icon;
    item->count = count;
    item->name = name;
    item->quality = quality;
    return item;
}

TaskListMissionDetailResponse::TaskListMissionDetailResponse() : Response(msg::MissionDetailReply) {}

void TaskListMissionDetailResponse::read(NetPackage& package) {
    detail.missionId = package.popU32();
    detail.name = package.popString();
    detailByte = package.popU8();
    readGoal(package, detail);
    detail.description = package.popString();
    readRewards(package, detail);
    tailByte = package.popU8();
    canAbandon = package.popBool();
}

TaskListMissionCanGetDetailResponse::TaskListMissionCanGetDetailResponse()
    : Response(msg::OfferedMissionDetailReply) {}

// Unlike in the accepted mission's reply, a 16-bit value follows the name, and the description
// comes before the goal.
void TaskListMissionCanGetDetailResponse::read(NetPackage& package) {
    detail.missionId = package.popU32();
    detail.name = package.popString();
    detailValue = package.popU16();
    detail.description = package.popString();
    readGoal(package, detail);
    readRewards(package, detail);
}

NpcMissionList::NpcMissionList() : Response(msg::RequestNPCMissionListReply) {}

// The result points into response and lives no longer than it. canAbandon may be null and is
// written only for an accepted mission, so the caller must set a default for the other cases. A
// null response gives null, as dynamic_cast does.
const MissionDetailCom* missionDetailOf(const Response* response, bool* canAbandon) {
    if (const auto* accepted = dynamic_cast<const TaskListMissionDetailResponse*>(response)) {
        if (canAbandon)
            *canAbandon = accepted->canAbandon;
        return &accepted->detail;
    }
    if (const auto* offered = dynamic_cast<const TaskListMissionCanGetDetailResponse*>(response))
        return &offered->detail;
    return nullptr;
}

void NpcMissionList::read(NetPackage& package) {
    missions = readList<uint16_t>(package, readNpcMission);
}

} // namespace quivane
