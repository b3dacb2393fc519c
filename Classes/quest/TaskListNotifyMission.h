#pragma once

// One mission of the player's task list, and its parts.

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

struct TaskListMissionCon {
    /// Reads a count byte and that many conditions.
    static std::vector<TaskListMissionCon> readAll(NetPackage& package);

    std::string text;
    bool done = false;
};

/// Where a mission's auto-run leads.
struct MissionFindNextPos {
    /// The short form ends at the first "has" that is false.
    enum class Form { Short, Full };

    static MissionFindNextPos read(NetPackage& package, Form form);

    uint16_t mapId() const { return static_cast<uint16_t>(targetMap); }

    bool hasTarget = false;
    uint32_t targetMap = 0;
    uint8_t targetKind = 0;
    std::string targetName;
    bool hasPosition = false;
    uint8_t tileX = 0;
    uint8_t tileY = 0;
    uint32_t targetUnit = 0; ///< The template of the unit to turn to on arrival.
    bool autoFight = false;  ///< Automatic fighting starts on arrival.
};

enum class MissionState : uint8_t { CanAccept = 0, Accepted = 1, CanPublish = 2 };

enum class MissionType : uint8_t {
    Main = 1,
    Side = 2,
    Daily = 3,
    Hidden = 4, ///< Until it is accepted, as is the next.
    SecondHidden = 5,
    Special = 6,
};

struct MissionFields {
    /// The `finishMode` with which arriving at the target NPC does not open its dialogue.
    static constexpr uint8_t kFinishWithoutDialog = 2;
    /// The `openUiId` of a mission whose detail pops up with every change while it is unfinished.
    static constexpr uint16_t kPopsUpOnChange = 100;

    uint32_t missionId = 0;
    MissionState state = MissionState::CanAccept;
    MissionType missionType{};
    uint8_t bracketValue = 0; ///< Shown in brackets before the name.
    uint8_t unfinished = 0;   ///< 0 when it can be handed in.
    uint8_t finishMode = 0;   ///< Unless 0, the detail pops up when it becomes complete.
    std::string name;
    std::vector<TaskListMissionCon> conditions;
    std::vector<TaskListMissionCon> conditions2;
    MissionFindNextPos target;
    uint16_t openUiId = 0; ///< The screen that a click opens when there is no target.
    bool firstConditionDone = false;
};

class TaskListNotifyMission : public engine::Object, public MissionFields {
public:
    static engine::Ref<TaskListNotifyMission> readFrom(NetPackage& package);
    void read(NetPackage& package);

    /// Takes every field but `finishMode`.
    void copy(const TaskListNotifyMission& other);

    bool isAccepted() const { return state == MissionState::Accepted; }
    bool canHandIn() const { return isAccepted() && unfinished == 0; }
    bool hasHiddenType() const;
    /// Whether a change notice that reports it opens its detail.
    bool popsUpOnChange() const;
};

} // namespace quivane
