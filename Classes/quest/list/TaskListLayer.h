#pragma once

// The quest list, a page of the character's frame: the player's ordinary missions as rows, and beside them
// the detail of the one selected with its action and abandon buttons. While it is open no detail window
// pops up over the game.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/quest/detail/MissionDetail.h"

#include <memory>
#include <optional>

namespace quivane {

class TaskListLayer : public Screen, public MissionDetailDataLisener, public OpenInstance<TaskListLayer> {
public:
    /// The detail frame goes up this far when the mission has no rewards.
    static constexpr float kNoRewardsRise = 111;
    using Row = std::optional<size_t>;

    /// Autoreleased; the function menu passes a number that nothing reads.
    static TaskListLayer* node(int16_t kind);
    /// The open quest list, or null.
    static TaskListLayer* getInstance();

    bool init() override;
    /// Rows for the missions of the task list, but the daily and the hidden ones.
    void refreshList();
    /// Selects a row and shows its mission; none clears the selection.
    void changeSelectFocus(Row row);

    void onRecivedDetailData(MessageType type, uint16_t result, const Response* response) override;

    Row selectedRow() const { return selected_; }
    size_t rowCount() const { return rowMissions_.size(); }
    MissionDetail* getDetail() const { return detail_.get(); }
    /// The page goes with its frame, or when another tab takes its place.
    void setClosedEvent() override {}
    void setNullShow() {}

private:
    void hideDetail();
    void showDetail(const MissionDetailCom& detail);

    std::unique_ptr<MissionDetail> detail_;
    RowList rows_;
    std::vector<engine::Ref<TaskListNotifyMission>> rowMissions_;
    Row selected_;
    float detailBaseY_ = 0;
};

} // namespace quivane
