#pragma once

// The player's task list, which every quest screen reads, and the notices that change it.

#include "Classes/net/AbstractMessage.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "engine/base/WeakListener.h"

namespace quivane {

/// Implemented by an engine object, so that the list's handle empties as the listener goes.
class TaskListUpdateListener {
public:
    /// Null when the whole list has changed.
    virtual void listUpdate(TaskListNotifyMission* mission) = 0;

protected:
    ~TaskListUpdateListener() = default;
};

struct MissionChangeNotifyData {
    enum class Kind : uint8_t { Add = 0, Update = 1, Remove = 2 };

    Kind changeKind = Kind::Add;
    uint8_t changeFlag = 0;
    engine::Ref<TaskListNotifyMission> mission; ///< For a removal it holds only the id.
};

class MissionChangeNotify : public Response {
public:
    MissionChangeNotify();
    void read(NetPackage& package) override;

    std::vector<MissionChangeNotifyData> entries;
};

class TaskListNotifify : public Response {
public:
    using Missions = std::vector<engine::Ref<TaskListNotifyMission>>;

    TaskListNotifify();

    /// Replaces the missions, unless the body is cut short.
    void read(NetPackage& package) override;
    /// Also notes in the player's data which mission has just been accepted, and sorts the list.
    void updateTaskListFromChange(const MissionChangeNotify& notice);
    /// Those that are nearest to being handed in come first.
    void sortMissions();
    void clearMissions() { missions.clear(); }

    /// `kind`, the change flag of a notice or 0, does not narrow the search.
    Missions::const_iterator findMission(uint8_t kind, uint32_t id) const;
    /// The same, but a hidden mission is found only once it is accepted.
    Missions::const_iterator findMissionSpec(uint8_t kind, uint32_t id) const;
    TaskListNotifyMission* getMissionFromId(uint32_t id) const;
    TaskListNotifyMission* getNextFinishMission() const;
    TaskListNotifyMission* getNextCanTakeMission() const;
    bool isMissionExist(const TaskListNotifyMission* mission) const;
    bool isTypeExist(MissionState state) const;

    /// The mission whose detail is due to pop up after an update, or null. Asking ends `popUpPending`.
    TaskListNotifyMission* takePopUpMission();

    Missions missions;
    uint16_t missionCount = 0; ///< As the whole list last came; change notices leave it alone.
    bool popUpPending = false;
    uint32_t popUpMissionId = 0; ///< The one that the next pop-up prefers; 0 for none.
    engine::WeakListener<TaskListUpdateListener> updateListener; ///< Empties as the listener goes.
};

} // namespace quivane
