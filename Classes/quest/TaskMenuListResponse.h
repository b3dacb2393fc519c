#pragma once

// Missions grouped into series: those that the player has, or those that are on offer.

#include "Classes/net/AbstractMessage.h"
#include "Classes/quest/TaskListNotifyMission.h"

namespace quivane {

struct TaskListMission {
    static TaskListMission read(NetPackage& package);

    uint32_t missionId = 0;
    std::string name;
    uint16_t value1 = 0;
    uint16_t value2 = 0;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    uint8_t byte3 = 0;
    std::vector<TaskListMissionCon> conditions;
    std::vector<TaskListMissionCon> conditions2;
    MissionFindNextPos target;
};

struct TaskListCanGetMissionInfo {
    static TaskListCanGetMissionInfo read(NetPackage& package);

    uint32_t missionId = 0;
    uint8_t infoByte = 0;
    std::string name;
    uint16_t value1 = 0;
    uint16_t value2 = 0;
};

struct TaskListSerieInfo {
    static TaskListSerieInfo read(NetPackage& package, bool holdsMissions);
    bool checkMissionInThisSerie(uint32_t missionId) const;

    uint16_t serieId = 0;
    std::string name;
    bool holdsMissions = false; ///< Which of the two lists is in use.
    std::vector<TaskListMission> missions;
    std::vector<TaskListCanGetMissionInfo> offers;
};

class TaskMenuListResponse : public Response {
public:
    using Response::Response;
    void read(NetPackage& package) override;

    const TaskListSerieInfo* allMissionBySerieId(uint16_t serieId) const;
    bool checkMissionInResponse(uint32_t missionId) const;

    uint8_t serieCount = 0; ///< As it came; `series` holds as many unless the body was cut short.
    std::vector<TaskListSerieInfo> series;
};

} // namespace quivane
