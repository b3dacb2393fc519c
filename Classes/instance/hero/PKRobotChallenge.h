#pragma once

// The hall of heroes' challenge tab: three rows of up to five robots with a reward chest each, the player's
// title and its progress, the duels left, and the time to the next free change of robots. From here the
// player opens a robot's info, claims a row's chest, looks at what a chest holds, and asks for new robots.

#include "Classes/instance/hero/PKRobotRecords.h"
#include "Classes/instance/hero/PKRobotTab.h"

#include <memory>

namespace quivane {

class PKRobotChallenge : public PKRobotTab {
public:
    static constexpr char kLayoutFile[] = "yinlingdian/ui_yinglingdian3.gui.xml";
    /// Row r of the list carries the tag kFirstRowTag + r.
    static constexpr int kFirstRowTag = 255;

    /// Autoreleased.
    static PKRobotChallenge* node();

    bool init() override;
    void initUI() override;
    void update(float seconds) override;

    /// For the guide: the button of the robot in that column of that row, named "zy" + (col + 1) as its
    /// scripts expect. Null before the list is drawn.
    qv_uiedit::UEComponent* getRobotWithIndex(int row, int col) const;

    /// Null until the first list has come.
    const PKRobotChallengeResponse* reply() const { return reply_.get(); }
    /// Row 0, 1 or 2 of the list; an empty view before it is drawn.
    LayoutView row(int row) const;

private:
    void onChallenge(NetPackage& package);
    void onAward(NetPackage& package);
    void onRefreshTerms(NetPackage& package);
    void createUI();
    void setRobotData();
    void updateRobotUI(const PKRobotGroup& group, LayoutView row);
    void updateButton(const PKRobotGroup& group, LayoutView row) const;
    /// The row's chest is claimed.
    void awarkButton(uint8_t row);
    void setOtherData();
    void updateTime();

    void touchRobot(int col, LayoutView::Component& button);
    void claim(LayoutView::Component& button);
    void showChest(LayoutView::Component& chest);
    void getRobotInfo(int row, int col);
    void getRefreshInfo();
    void sendRefreshInfo();

    std::unique_ptr<PKRobotChallengeResponse> reply_;
    float tickAccumulator = 0;
};

} // namespace quivane
