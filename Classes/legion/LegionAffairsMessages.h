#pragma once

// The messages about what a guild does together: contributing to it, the skills that the guild researches and
// its members study, the buildings of its manor, and its missions.

#include "Classes/legion/LegionRecords.h"
#include "Classes/legion/LegionResponse.h"
#include "Classes/net/messages/guild.h"
#include "Classes/quest/MissionMessages.h"
#include "engine/base/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace quivane {

class TaskListNotifyMission;

/// A requirement that an item of the skills or manor page lists: a value, in yellow once met, else in red.
struct LegionRequirement {
    uint32_t value = 0;
    uint8_t met = 0;
};

/// A skill that the guild may research, or a building of its manor. Both pages show them alike.
struct _ResSkillInfo {
    static constexpr size_t kRequirements = 3;

    uint32_t id = 0;
    /// The number in the name of its picture.
    uint32_t icon = 0;
    std::string title;
    /// Follows the title, in red.
    std::string highlight;
    std::string description;
    /// 1 or 2 name which of the item's two buttons shows; any other value shows neither.
    uint8_t state = 0;
    /// 0: the item shows no requirements, though the wire carries them.
    uint8_t hasRequirements = 0;
    std::array<LegionRequirement, kRequirements> requirements{};
};

/// A building of the guild manor; what it has not been told is -1, or 255 for a byte.
struct _DemesneInfoStu : _ResSkillInfo {
    _DemesneInfoStu() : _ResSkillInfo{uint32_t(-1), uint32_t(-1), {}, {}, {}, 255, 255, {}} {
        requirements.fill({uint32_t(-1), 255});
    }
};

/// A skill that a member may study. It lists one requirement.
struct _StuSkillInfo {
    uint32_t id = 0;
    uint32_t icon = 0;
    std::string title;
    std::string highlight;
    std::string description;
    uint8_t state = 0;
    uint8_t hasRequirements = 0;
    LegionRequirement requirement;
};

/// A mission of `LMissionResponse`. No page shows it.
struct _LMissionInfo {
    uint32_t firstValue = 0;
    std::string text;
    uint16_t secondValue = 0;
    uint8_t thirdValue = 0;
};

/// A request that names one skill, building or mission by its id.
class LegionItemRequest : public Request {
public:
    LegionItemRequest(MessageType type, uint32_t id) : Request(type), itemId(id) {}
    void write(NetPackage& package) const override;

    uint32_t itemId;
};

template <MessageType Type> class LegionItemIdRequest : public LegionItemRequest {
public:
    explicit LegionItemIdRequest(uint32_t id = uint32_t(-1)) : LegionItemRequest(Type, id) {}
};

// Contributions

using LPreAddContributeRequest = LegionEmptyRequest<msg::LPreAddContribute>;

/// How much of each kind the player may give at most.
class LPreAddContributeResponse : public LegionResponse {
public:
    explicit LPreAddContributeResponse(bool success) : LegionResponse(msg::LPreAddContributeReply, success) {}

    uint32_t firstLimit = 0;
    uint32_t secondLimit = 0;
    uint32_t moneyLimit = 0;

private:
    void readBody(NetPackage& package) override;
};

class LAddContributeRequest : public Request {
public:
    LAddContributeRequest(uint32_t first = 0, uint32_t second = 0, uint32_t money = 0)
        : Request(msg::LAddContribute), firstAmount(first), secondAmount(second), moneyAmount(money) {}
    void write(NetPackage& package) const override;

    uint32_t firstAmount;
    uint32_t secondAmount;
    uint32_t moneyAmount;
};

using LAddContributeResponse = LegionTextResponse<msg::LAddContributeReply>;

// Skills

using LLookSkillRequest = LegionEmptyRequest<msg::LLookSkill>;

class LLookSKillResponse : public LegionResponse {
public:
    explicit LLookSKillResponse(bool success) : LegionResponse(msg::LLookSkillReply, success) {}

    /// Shown in the page's labels "mc1", "my1", "jf1" and "grgx1".
    std::array<uint32_t, 4> figures{};
    std::vector<_ResSkillInfo> researchSkills;
    std::vector<_StuSkillInfo> studySkills;

private:
    void readBody(NetPackage& package) override;
};

using LResearchSKillRequest = LegionItemIdRequest<msg::LResearchSkill>;
using LResearchSKillResponse = LegionTextResponse<msg::LResearchSkillReply>;
using LStudySKillRequest = LegionItemIdRequest<msg::LStudySkill>;
using LStudySKillResponse = LegionTextResponse<msg::LStudySkillReply>;

// The guild manor

using LLookDemesneRequest = LegionEmptyRequest<msg::LLookDemesne>;

class LLookDemesneResponse : public LegionResponse {
public:
    explicit LLookDemesneResponse(bool success) : LegionResponse(msg::LLookDemesneReply, success) {}

    /// Shown in the page's labels "mc1", "my1" and "jf1".
    std::array<uint32_t, 3> figures{};
    std::vector<_DemesneInfoStu> buildings;

private:
    void readBody(NetPackage& package) override;
};

using LUpdateDemesneRequest = LegionItemIdRequest<msg::LUpdateDemesne>;

/// The page stores the count itself before it asks for the buildings again.
class LUpdateDemesneResponse : public LegionResponse {
public:
    explicit LUpdateDemesneResponse(bool success) : LegionResponse(msg::LUpdateDemesneReply, success) {}

    uint8_t rewardPublishCount = 0;

private:
    void readBody(NetPackage& package) override;
};

// Missions

using LMissionListRequest = LegionEmptyRequest<msg::LMissionList>;

class LMissionListResponse : public LegionResponse {
public:
    explicit LMissionListResponse(bool success);
    ~LMissionListResponse() override;

    std::vector<engine::Ref<TaskListNotifyMission>> missions;

private:
    void readBody(NetPackage& package) override;
};

// Publishing a mission as a guild reward is `LPublishMissionRequest` of the mission messages, which the
// mission detail sends.

// These have no message type, so they are neither sent nor read by the game; their bodies are known.

class LMissionRequest : public Request {
public:
    LMissionRequest() : Request(0) {}
};

class LMissionResponse : public LegionResponse {
public:
    explicit LMissionResponse(bool success) : LegionResponse(0, success) {}

    std::vector<std::unique_ptr<_LMissionInfo>> missions;

private:
    void readBody(NetPackage& package) override;
};

/// The body of a publishing reply but for the count that a success carries, which its page reads itself.
class LPublishMissionResponse : public LegionResponse {
public:
    explicit LPublishMissionResponse(bool success) : LegionResponse(0, success) {}
};

} // namespace quivane
