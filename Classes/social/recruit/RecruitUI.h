#pragma once

// The recruit rewards: the player's own recruit code that newcomers enter, the level at which a recruit
// counts, how many count so far, and a strip of rewards, each unlocked at a number of recruits and claimed
// by its button. One request on opening; a claim changes only its row.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/social/recruit/RecruitMessages.h"

#include <vector>

namespace quivane {

// The class-wide `recruitInstance` is the slot of `OpenInstance`: the last made screen, while it lives.
class RecruitUI : public Screen, public OpenInstance<RecruitUI> {
public:
    /// Autoreleased, initialised, and the class-wide instance until it goes.
    static RecruitUI* node();
    /// The last made screen while it exists, else null.
    static RecruitUI* getInstance() { return openInstance(); }

    bool init() override;
    void setClosedEvent() override { setClosed(); }

    void reqRecruit();
    void reqGetRecruitReward(int32_t needed);

    const std::vector<_RecruitReward>& rewards() const { return rewards_; }

private:
    void HandleRecruit(NetPackage& package);
    void HandleGetRecruitReward(NetPackage& package);
    void ShowItem();
    void claim(Layout::Component& button);
    void openRewardDetail(Layout::Component& icon);
    /// Row 0 is the template itself; row i a copy whose tag is i + 1.
    LayoutView rewardRow(int index) const;

    std::string ownCode_;
    uint16_t succLevel_ = 0;
    uint16_t currRecruitNum_ = 0;
    int claimedRow_ = -1;
    /// The needed number of the reward asked for, until its answer: a list that comes while the claim is out
    /// may move it.
    int32_t claimedNeed_ = -1;
    std::vector<_RecruitReward> rewards_;
};

} // namespace quivane
