#pragma once

// A registry that runs several guides at once, each started as the single guide starts. It keeps its own
// reading of the guide switch, the entry missions and the level-up scripts, and passes the game's events to
// every guide that it holds. GL thread only.

#include "Classes/guide/NewPlayerHelper.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quivane {

class TaskListNotifyMission;

class NewPlayerHelperManage {
public:
    /// Made on first use: it starts the guide of every entry mission in the task list.
    static NewPlayerHelperManage* getInstance();
    /// Drops the registry with its guides.
    static void destroyInstance();

    /// Reads the settings and starts the entry missions' guides.
    void init();
    /// The first guide that holds the touches, or null.
    NewPlayerHelper* getEnableHelper() const;
    bool isForceEnable() const { return getEnableHelper() != nullptr; }
    /// Passes a touch to the guide that holds the touches; false when none does.
    bool touchingOk(engine::Node* node, engine::Node* touchNode) const;
    void mayBeCreateEffect(engine::Node* row, TaskListNotifyMission* mission) const;
    void translateWaitAction(ui::UESurfaceNode* surface, int type, uint32_t missionId) const;
    void wouldBeClose(uint32_t missionId) const;

    bool checkMissionId(uint32_t missionId) const;
    void checkAccessMissionInList();
    bool checkAfterMissionStateChange(uint32_t missionId, int32_t state, uint32_t messageType);
    void checkSecondGuide(int32_t kind);
    void checkLvUp(int32_t level);

    NewPlayerHelper* getNewPlayerHelperWithConfigName(const std::string& name) const;
    /// The guide that points at the right pad.
    NewPlayerHelper* getNewPlayerHelperWithTagString() const;
    void addNewPlayerHelper(NewPlayerHelper* guide);
    void removeNewPlayerHelper(NewPlayerHelper* guide);
    void closeAll() const;
    void reset() {}

    const std::vector<engine::Ref<NewPlayerHelper>>& getHelpers() const { return helpers_; }
    bool isEnableSwitch() const { return switchOn_; }
    const std::vector<uint32_t>& getEntryMissions() const { return entryMissions_; }
    /// Replaces the settings, as a test or another settings file gives them.
    void takeSettings(bool switchOn, std::vector<uint32_t> entryMissions,
                      std::map<int32_t, std::string> levels);

private:
    void add(NewPlayerHelper* guide);

    std::vector<engine::Ref<NewPlayerHelper>> helpers_;
    bool switchOn_ = false;
    std::vector<uint32_t> entryMissions_;
    std::map<int32_t, std::string> levelGuides_;
};

} // namespace quivane
