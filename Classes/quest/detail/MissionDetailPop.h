#pragma once

// A mission's detail in a window over the game, opened by a touch on the HUD's task list or by itself when
// a mission becomes complete. Its one button does what the mission's state allows; any answer to it closes
// the window. While a screen is open the window waits hidden over the game menu, and shows as the next
// layout closes.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/quest/detail/MissionDetail.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace quivane {

class MissionDetailPop : public engine::Layer, public MissionDetailDataLisener {
public:
    /// Its tag among the children of the game menu, or of the scene's common layer while it waits.
    static constexpr int kTag = 8;
    /// The frame of the description goes up this far when there are no rewards.
    static constexpr float kNoRewardsRise = 65;

    /// The window for `mission`, in place of one that shows the same mission; null when none opens: while
    /// the quest list is open, or when the guide keeps it shut.
    static MissionDetailPop* createAndAdd(TaskListNotifyMission* mission);

    ~MissionDetailPop() override;

    using engine::Layer::init;
    bool init(TaskListNotifyMission* mission);
    MissionDetail* getMissionDetail() const { return detail_.get(); }
    TaskListNotifyMission* getMission() const { return mission_.get(); }
    bool isClosed() const { return closed_; }
    LayoutView layout() const { return layout_; }

    void onRecivedDetailData(MessageType type, uint16_t result, const Response* response) override;
    /// Kept for callers; nothing reads it.
    static void setMissionDetailNotPopUp(bool flag);

private:
    static void replaceOld(engine::Node& parent, uint32_t missionId);
    void act();
    void forgetNextWindow();
    void close();
    void showDetail(const MissionDetailCom& detail);

    Layout layout_;
    engine::Ref<TaskListNotifyMission> mission_;
    std::unique_ptr<MissionDetail> detail_;
    /// The action sent from the window, until its answer or the end of its wait.
    PendingRequest action_;
    float frameY_ = 0;
    bool closed_ = false;
    bool holdsTheHero_ = false; ///< Counted among the open windows.
};

} // namespace quivane
