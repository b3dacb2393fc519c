#pragma once

// The rewards for logging in on days in a row: a strip of seven day marks with the days reached and today,
// and a list of the reward days with their items. The day that can be taken now has a claim button, which a
// successful claim turns into the claimed mark; once such a screen closes, the HUD's login-reward icon goes.
//
// The screen stays hidden until the server's list arrives. The HUD's "dl" icon opens it, and the world asks
// an open one to fetch the list again when the server reports a new reward.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/login/LoginRewardInfo.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <deque>
#include <vector>

namespace quivane {

class ItemShow;

class LoginRewardUI final : public Screen, public ui::ActionListener, public OpenInstance<LoginRewardUI> {
public:
    /// Autoreleased.
    static LoginRewardUI* create();
    /// `instance`: the open screen, or null.
    static LoginRewardUI* getLoginRewardInstance() { return openInstance(); }
    /// Shows the net wait and asks the server for the list.
    static void reqLoginRewardInfo();

    ~LoginRewardUI() override;

    bool init() override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    const LoginRewardInfoResponse& info() const { return info_; }
    /// Rows placed by the last drawing.
    int rowCount() const { return rows_; }
    bool rewardWaiting() const { return rewardWaiting_; }

private:
    void onInfo(NetPackage& package);
    void onInfoRefused(NetPackage& package);
    void onClaimed(NetPackage& package);
    void onClaimRefused(NetPackage& package);
    void forgetUnansweredClaims();
    void claim(const Layout::Component& button);

    void showUI();
    void showTopStart();
    void showItemList();
    engine::Node* createItem(int index, const LoginItemInfo& day);

    int rows_ = 0;
    bool rewardWaiting_ = true;
    LoginRewardInfoResponse info_;
    /// The strip's marks that the last drawing showed.
    std::vector<engine::Ref<LayoutView::Component>> stripMarks_;
    /// The canvases of the first row, the template itself, that the last drawing filled.
    size_t firstRowCells_ = 0;
    /// The cells that the last drawing made, each with the reward it shows.
    struct RewardCell {
        const ItemShow* cell = nullptr;
        LoginRewadItem reward;
    };
    std::vector<RewardCell> cells_;
    /// A row of the last drawing whose day may be claimed now.
    struct ClaimRow {
        engine::Ref<LayoutView::Component> button;
        engine::Ref<LayoutView::Component> mark;
        uint32_t dayId = 0;
    };
    std::vector<ClaimRow> claimRows_;
    /// A claim not yet answered. One that got no answer in the time a reply takes is no longer waited for.
    struct PendingClaim {
        explicit PendingClaim(uint32_t day) : dayId(day) { asked.start(); }
        uint32_t dayId;
        PendingRequest asked;
    };
    /// The days claimed and not yet answered, in the order asked. A list that comes meanwhile changes the
    /// rows, not what each answer is about.
    std::deque<PendingClaim> pendingClaims_;
};

} // namespace quivane
