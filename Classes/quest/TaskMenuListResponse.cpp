/*
 * Reads a reply that groups missions into series and answers lookups in it. The message type
 * decides once, for the whole reply, whether the series carry full missions or the shorter offers.
 * That flag is handed down to each series and kept there, so that a later search knows which list
 * to look in.
 */
#include "Classes/quest/TaskMenuListResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/quest.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace quivane {

TaskListMission TaskListMission::read(NetPackage& package) {
    // Designated initialisers are evaluated in the order written, which must also be the order of
    // the members. Moving a member in the struct therefore means moving its pop, and that would
    // break the wire order.
    TaskListMission mission{.missionId = package.popU32(),
                            .name = package.popString(),
                            .value1 = package.popU16(),
                            .value2 = package.popU8(),
                            .byte1 = package.popU8(),
                            .byte2 = package.popU8(),
                            .byte3 = package.popU8(),
                            .conditions = TaskListMissionCon::readAll(package),
                            .conditions2 = TaskListMissionCon::readAll(package),
                            .target = MissionFindNextPos::read(package, MissionFindNextPos::Form::Full)};
    engine::log("Mission id: %d", static_cast<int>(mission.missionId));
    engine::log("%s", mission.name.c_str());
    engine::log("%s", mission.target.targetName.c_str());
    return mission;
}

TaskListCanGetMissionInfo TaskListCanGetMissionInfo::read(NetPackage& package) {
    TaskListCanGetMissionInfo offer{.missionId = package.popU32(),
                                    .infoByte = package.popU8(),
                                    .name = package.popString(),
                                    .value1 = package.popU16(),
                                    .value2 = package.popU16()};
    engine::log("CanGetMission id: %d", static_cast<int>(offer.missionId));
    engine::log("CanGetMission Name: %s", offer.name.c_str());
    return offer;
}

TaskListSerieInfo TaskListSerieInfo::read(NetPackage& package, bool holdsMissions) {
    TaskListSerieInfo serie;
    serie.serieId = package.popU16();
    serie.name = package.popString();
    serie.holdsMissions = holdsMissions;
    // One list is filled and the other stays empty. Both start with a 16-bit count, but their
    // entries differ in length, so a wrong flag would misread everything that follows.
    if (holdsMissions)
        serie.missions = readList<uint16_t>(package, TaskListMission::read);
    else
        serie.offers = readList<uint16_t>(package, TaskListCanGetMissionInfo::read);
    return serie;
}

bool TaskListSerieInfo::checkMissionInThisSerie(uint32_t missionId) const {
    // Generic because the two lists hold different types that share the name missionId.
    const auto isWanted = [=](const auto& entry) { return entry.missionId == missionId; };
    return holdsMissions ? std::ranges::any_of(missions, isWanted) : std::ranges::any_of(offers, isWanted);
}

void TaskMenuListResponse::read(NetPackage& package) {
    // Any type but the offered one is read as missions held.
    const bool holdsMissions = getType() != msg::OfferedMissionSeries;
    serieCount = package.popU8();
    series = readElements(package, serieCount,
                          [=](NetPackage& body) { return TaskListSerieInfo::read(body, holdsMissions); });
}

const TaskListSerieInfo* TaskMenuListResponse::allMissionBySerieId(uint16_t serieId) const {
    const auto found = std::ranges::find(series, serieId, &TaskListSerieInfo::serieId);
    // Points into series, so it lasts only until the list is next read or changed. The first match
    // wins.
    return found != series.end() ? &*found : nullptr;
}

bool TaskMenuListResponse::checkMissionInResponse(uint32_t missionId) const {
    return std::ranges::any_of(series,
                               [=](const auto& serie) { return serie.checkMissionInThisSerie(missionId); });
}

} // namespace quivane
