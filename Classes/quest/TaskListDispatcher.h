#pragma once

// The HUD's list of current missions, inside the side panel's task tab. Each row shows a mission's state in
// colour and its first condition; a touch starts the mission's guide, walks the player to its target, opens
// the screen that it names, or opens its detail. The panel hears the task list's changes and the end of the
// player's walk, where it turns the player to the target and talks, gathers or fights.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/hud/SidePanelList.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/world/AutoRunListener.h"
#include "engine/base/Ref.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UIStage.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace qv {
class UIScrollView;
}

namespace quivane {

class ShowMissionNode;

class TaskListDispatcher : public qv::UIStage,
                           public ui::ActionListener,
                           public TaskListUpdateListener,
                           public AutoRunListener,
                           public OpenInstance<TaskListDispatcher> {
public:
    /// The tag of a component's action that acts as a touch on the mission that the component carries.
    static constexpr intptr_t kMissionAction = 99;
    /// Of the screens that `openUI` opens.
    enum Screen : uint16_t {
        kRoleBag = 1,
        kDivination = 2,
        kManor = 3,
        kMounts = 4,
        kSouls = 5,
        kDailyTasks = 6,
        kSkills = 7,
        kDungeon = 8,
        kActivities = 9,
        kDungeonList = 10,
        kQuiz = 11,
        kTowerOfFate = 12,
        kRobotDuel = 13,
        kActivityPage = 14,
    };

    /// Autoreleased, and the instance from now on.
    static TaskListDispatcher* node();
    static TaskListDispatcher* getInstance();
    /// Whether the player stands within 4 tiles of the target in both directions.
    static bool checkAutoRunResult(int tileX, int tileY, int playerX, int playerY);

    bool init() override;
    void onExit() override;
    void visit() override;

    void listUpdate(TaskListNotifyMission* mission) override;
    void clickEvent(TaskListNotifyMission* mission);
    /// A component whose user data is a mission record, with `kMissionAction`.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void openUI(uint16_t id);
    TaskListNotifyMission* getAutoRunMission() const { return autoRunMission_.get(); }
    /// The player's data keeps it across a change of map, for the next map's panel.
    void setAutoRunMission(TaskListNotifyMission* mission);
    bool autoRunFinishCallback(intptr_t data) override;

    /// For the guide: the row of a mission by its tag, or null.
    ShowMissionNode* getMissionDisplay(int tag) const;
    void setTaskInLookAt(ShowMissionNode* row);
    size_t rowCount() const;
    float rowHeight() const { return rows_.rowSize.height; }
    qv::UIScrollView* rowList() const { return rows_.list; }
    /// The picture behind a pressed row.
    engine::Texture2D* getSelectImg() const { return rows_.picture.get(); }
    /// The rows are drawn from the task list alone, so being told of one mission changes nothing.
    void moveToMission(uint32_t /*missionId*/) {}

private:
    void rebuild(const TaskListNotifify& list);
    void faceTargetOnArrival(const TaskListNotifyMission* mission);

    SidePanelList rows_;
    // Where the layouts stood and how much of the screen they used when the panel was made.
    engine::Point layoutOrigin_;
    engine::Size usedScreenSize_;
    /// The mission that the player was last sent to. It stays after the arrival, until the task list clears
    /// it, and goes with the player to the next map.
    engine::Ref<TaskListNotifyMission> autoRunMission_;
    int16_t arrivalFrames_ = -1;
};

/// One mission's row. Its tag is the mission's id, or minus the id for a daily mission.
class ShowMissionNode : public qv::UICompoment {
public:
    static int tagOf(const TaskListNotifyMission& mission);

    ShowMissionNode(TaskListDispatcher& panel, TaskListNotifyMission* mission, size_t index,
                    engine::Size size);

    void fillData(TaskListNotifyMission* mission);
    TaskListNotifyMission* getNotifyMission() const { return mission_.get(); }
    size_t getIndex() const { return index_; }
    bool isPressed() const { return pressed_; }

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    /// As when the list starts scrolling under the finger: no end follows.
    void onNodeTouchForceCancel() override;

private:
    void setPressed(bool pressed);
    void addLabel(engine::Node* label, engine::Point topLeft);

    TaskListDispatcher& panel_; ///< The parent's parent.
    engine::Ref<TaskListNotifyMission> mission_;
    size_t index_;
    bool pressed_ = false;
    engine::Node* highlight_ = nullptr; ///< A child.
    std::vector<engine::Node*> labels_; ///< Children: the title and the second line.
};

} // namespace quivane
