#pragma once

// The requests about one mission, the replies that describe one, and the list that an NPC offers.

#include "Classes/net/AbstractMessage.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/unit/UnitId.h"

#include <array>

namespace quivane {

class PropItemDisplay;

/// Any request whose body is a mission's id.
class TakeMissionRequestTemplate : public Request {
public:
    TakeMissionRequestTemplate(MessageType type, uint32_t id) : Request(type), missionId(id) {}
    void write(NetPackage& package) const override;

    uint32_t missionId;
};

class MissionFinishRequest : public TakeMissionRequestTemplate {
public:
    explicit MissionFinishRequest(uint32_t id);
    void write(NetPackage& package) const override;
};

class LPublishMissionRequest : public TakeMissionRequestTemplate {
public:
    explicit LPublishMissionRequest(uint32_t id);
};

struct MissionRewardProp {
    static MissionRewardProp read(NetPackage& package);
    engine::Ref<PropItemDisplay> convertPropItem() const;

    UnitId unitId;
    uint16_t icon = 0;
    uint8_t extra = 0;
    std::string name;
    uint16_t count = 0;
    uint8_t quality = 0;
    uint8_t refineLevel = 0;
};

struct MissionDetailCom {
    uint32_t missionId = 0;
    std::string name;
    std::string targetText;
    std::vector<TaskListMissionCon> conditions;
    std::vector<TaskListMissionCon> conditions2;
    std::string description;
    std::array<uint32_t, 6> amounts{};
    std::vector<MissionRewardProp> rewards;
    std::vector<MissionRewardProp> rewards2;
};

/// Describes a mission that has been accepted.
class TaskListMissionDetailResponse : public Response {
public:
    TaskListMissionDetailResponse();
    void read(NetPackage& package) override;

    MissionDetailCom detail;
    uint8_t detailByte = 0;
    uint8_t tailByte = 0;
    bool canAbandon = false;
};

/// Describes a mission that is on offer.
class TaskListMissionCanGetDetailResponse : public Response {
public:
    TaskListMissionCanGetDetailResponse();
    void read(NetPackage& package) override;

    MissionDetailCom detail;
    uint16_t detailValue = 0;
};

/// The mission that either detail reply describes, or null for another response. An accepted mission's
/// `canAbandon` goes into `canAbandon`, when given; an offered one leaves it as it was.
const MissionDetailCom* missionDetailOf(const Response* response, bool* canAbandon = nullptr);

struct Mission {
    uint32_t missionId = 0;
    uint8_t menuFlags = 0;
    std::string name;
    uint16_t value1 = 0;
    uint16_t value2 = 0;
};

class NpcMissionList : public Response {
public:
    NpcMissionList();
    void read(NetPackage& package) override;

    std::vector<Mission> missions;
};

} // namespace quivane
