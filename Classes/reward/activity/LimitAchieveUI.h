#pragma once

// The achievements of one limited-time activity, shown inside the activity hall: a row for each, with its
// reward items, the time it has left while it runs, and a claim button once it is achieved.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"

#include <map>
#include <memory>

namespace ui {
class UEPFileNode;
}

namespace quivane {

class LimitAchieveInfoResponse;

class LimitAchieveUI : public Screen {
public:
    static LimitAchieveUI* node(int32_t activityId);

    explicit LimitAchieveUI(int32_t activityId);
    ~LimitAchieveUI() override;

    bool init() override;

    /// "{0%d}" days, hours and minutes from a day on; else hours, minutes and seconds. Empty from 0 down.
    static std::string secondToMinute(int32_t seconds);

    int32_t getActivityId() const { return activityId_; }
    /// Null, or 0, for a row that is not there.
    ui::UEPFileNode* getSaveTimeNode(int row) const;
    float getSaveTime(int row) const;

private:
    void createUI();
    void clearRows();
    bool fillRow(LayoutView row, size_t index);
    void remainTimeUpdate(float seconds);
    void showTime(int row, int32_t seconds);
    void setSaveTimeNode(int row, ui::UEPFileNode* node);
    void setSaveTime(int row, float seconds);

    void onRows(NetPackage& package);
    void onClaimed(NetPackage& package);
    void claim(Layout::Component& button);
    void openRewardDetail(Layout::Component& canvas);

    int32_t activityId_;
    std::unique_ptr<LimitAchieveInfoResponse> info_;
    std::map<int, engine::Ref<ui::UEPFileNode>> rowNodes_;
    std::map<int, float> secondsLeft_;
    /// The copies of the row template; the first row is the template itself.
    std::vector<engine::Ref<engine::Node>> copies_;
    int32_t claimedRowId_ = -1;
    /// The rows whose claims wait for their answers: an answer names no row, and one that comes once its wait
    /// has run out answers an older claim than the last.
    AskedInTurn<int32_t> claimsAsked_;
    /// Whether a list has filled the template row.
    bool templateFilled_ = false;
    /// What the template's "condition" says in the layout, before a countdown writes over it.
    std::string templateCondition_;
};

} // namespace quivane
