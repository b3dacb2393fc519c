#pragma once

// The activity points page of the reward hub. It lists the day's activities, how often each was done, the
// points it is worth and its reward, with a button that leads to where it is played; two of them count down
// instead. Beside the list a bar fills with the player's points towards four reward chests. Touching a chest
// or a reward shows what it holds; nothing is claimed here.

#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/points/ActiveRecords.h"

#include <string>
#include <vector>

namespace ui {
class UEPFileNode;
}

namespace quivane {

class CActiveUI : public Screen {
public:
    /// Four chests have a place in the layout; any more are left out.
    static constexpr size_t kChestPlaces = 4;
    /// However much the activities are worth together, the bar is full at this.
    static constexpr uint32_t kMostPoints = 110;

    /// Autoreleased; null when its layout is missing.
    static CActiveUI* create();

    bool init() override;
    void update(float seconds) override;

    /// "00:00:00", with as many digits of hours as it takes.
    static std::string secondToTimeFormat(int32_t seconds);

    uint32_t pointsMaximum() const { return pointsMaximum_; }
    float barHeight() const;

private:
    void setActiveInof(NetPackage& package);
    void createActiveList();
    /// Row `index`, counted from 1, of the list.
    void addActiveListInfo(const ActiveListInfo& info, ui::UEPFileNode* row, int index);
    void showActiveReward();
    void drawActiveValueNum();
    /// The chest's spare byte means nothing to this page.
    void drawActiveIcon(int slot, int iconId, uint8_t spare, int rewardId);
    void drawActiveExpBar(int totalPoints);
    void showTime();

    void openDetail(Layout::Component& canvas);
    void changeTo(int activityId, int level);
    void onWayToEquipment(NetPackage& package);

    std::vector<ActiveReward> chests_;
    std::vector<ActiveListInfo> activities_;
    RowList rows_;
    /// While the answer to the way to better equipment is awaited.
    PendingRequest wayAsked_;
    /// Where the bar's top edge lies when it is full.
    float barTop_ = 0;
    int barFullHeight_ = 0;
    uint32_t pointsMaximum_ = 0;
    float countdown1_ = 0;
    float countdown2_ = 0;
    engine::Ref<Layout::Component> countdownLabel1_;
    engine::Ref<Layout::Component> countdownLabel2_;
    /// The chests' marks that the last list showed, and whether it wrote the total.
    std::vector<std::string> shownMarks_;
    bool totalShown_ = false;
};

} // namespace quivane
