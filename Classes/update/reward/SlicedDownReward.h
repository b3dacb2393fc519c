#pragma once

// The window that rewards a player for fetching the packages that the start-up left out: it shows the reward,
// and offers either the download or, once everything is on the device, the claim.

#include "Classes/app/screen/Screen.h"
#include "Classes/update/reward/SlicedDownRewardDetail.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class SlicedDownReward final : public Screen, public ui::ActionListener {
public:
    /// Null when the layout or one of its buttons is missing.
    static SlicedDownReward* create();

    bool init() override;

    void reqRewardDetail();
    void reqClaimReward();
    /// Null changes nothing.
    void onUpdateUI(const SlicedDownRewardDetail* detail);

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    void onDetail(NetPackage& package);
    void onClaimed(NetPackage& package);
    void offerDownload();

    SlicedDownRewardDetail detail_;
    /// The holders and names of the items that the layout has, in order.
    std::vector<std::string> cells_;
    std::vector<std::string> names_;
};

} // namespace quivane
