#pragma once

// The reward board, a page of the reward hub. On the left, the categories of rewards, each with the number
// of entries ready to claim and of those finished; on the right, the entries of the chosen one, each in
// progress, ready to claim, claimed, or waiting for a package to be fetched. Above them the player's
// achievement points fill a bar, beside the button that opens the achievement ranking.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/board/AchievementMessages.h"
#include "Classes/reward/board/RewardMessages.h"

#include <memory>
#include <optional>
#include <vector>

namespace quivane {

class JiangliUI : public Screen {
public:
    /// `preselectedRow` counts the categories from 1; any other row selects none. `second` is kept for the
    /// server's sake.
    static JiangliUI* node(int32_t preselectedRow, int32_t second);

    JiangliUI(int32_t preselectedRow, int32_t second);

    bool init() override;
    /// The hub's tabs close the page.
    void setClosedEvent() override {}

    static void reqPKReward();
    static void reqSubReward(uint32_t pkTypeId);
    static void reqGetReward(uint32_t pkTypeId, uint32_t subTypeId);
    static void reqUpdateRes(uint32_t pkTypeId, uint32_t subTypeId);

    /// The row of the chosen category, or none.
    std::optional<size_t> selectedCategory() const { return selected_; }
    int claimableCategories() const { return claimableCategories_; }

private:
    void HandlePKReward(NetPackage& package);
    void HandleSubReward(NetPackage& package);
    void HandleGetReward(NetPackage& package);
    void HandleUpdateRes(NetPackage& package);
    void onPoints(NetPackage& package);
    void onRanking(NetPackage& package);

    void ShowPKReward();
    void ShowSubReward();
    void ShowAchievent();

    void choose(size_t row);
    void claim(size_t row);
    void askForPackage(size_t row);
    void openDetail(size_t row);
    void openRanking();
    void fetchPackage(int32_t level);
    uint32_t selectedTypeId() const;
    /// The entries of the category of that type, as `reqSubReward` asks for them; `afterClaim` when they
    /// are a claim's refresh.
    void askEntries(uint32_t pkTypeId, bool afterClaim = false);
    /// The row of the category of that type; the chosen row first.
    std::optional<size_t> rowOfType(uint32_t pkTypeId) const;

    int32_t preselectedRow_ = 0;
    int32_t second_ = 0;
    /// From a claim until its yes, the entries that follow it, or the end of their wait: only those of the
    /// claimed category count as the claim's. After the yes, its refresh counts.
    PendingRequest claimPending_;
    uint32_t claimedType_ = 0;
    /// The category of each claim that waits for its answer, which names none.
    AskedInTurn<uint32_t> claimsAsked_;
    bool scrollToTop_ = false;
    /// The pet cards' leader board answers with the ranking's type, so a reply is this page's only while its
    /// own request is out.
    PendingRequest rankingAsked_;
    std::optional<size_t> selected_;
    struct EntriesAsked {
        uint32_t pkTypeId = 0;
        bool afterClaim = false;
    };
    /// Each request for entries that waits: the entries name none, and those that come once their wait has
    /// run out answer a category chosen before the last. Each yes asks for its own refresh, so that two yeses
    /// back to back both count.
    AskedInTurn<EntriesAsked> entriesAsked_;
    uint32_t points_ = 0;
    bool pointsCame_ = false; ///< Until then "txt3" and the bar keep the layout's.
    uint32_t totalPoints_ = 0;
    std::unique_ptr<AchievementResponse> ranking_;
    int claimableCategories_ = 0;
    std::vector<_PKReward> categories_;
    std::vector<_SUBReward> entries_;
    /// The category whose entries are shown: a claim or a fetch names it with the entry, even while the
    /// entries of a category chosen since have not come.
    uint32_t entriesType_ = 0;
    RowList categoryRows_;
    RowList entryRows_;
    /// The points bar's whole size, as the layout gives it.
    uint16_t barWidth_ = 0;
    uint16_t barHeight_ = 0;
};

} // namespace quivane
