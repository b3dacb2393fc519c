#pragma once

// The activity rankings: five lists behind five tabs, each asked of the server the first time its tab is
// shown and kept while the frame is open. Open it with `openScreen(RankMainUI::node())`.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/rank/ActiveRankInfoResponse.h"
#include "engine/base/Ref.h"

#include <array>
#include <memory>

namespace quivane {

class RankDescInfo;

class RankMainUI final : public Screen, public OpenInstance<RankMainUI> {
public:
    static constexpr int kPages = 5;

    /// Autoreleased.
    static RankMainUI* node();
    /// The open frame, or null.
    static RankMainUI* getInstance() { return openInstance(); }

    bool init() override;

    /// The player's rank on the shown page; 0 when the player is not on it.
    uint32_t getRank() const { return shownRank_; }
    int currentPage() const { return page_; }
    /// Null while that page has not come.
    RankDescInfo* pageView(int page) const;

private:
    void createUI();
    void showPage();
    void onTab(LayoutView::Component& tab);
    void onRanking(NetPackage& package);

    int page_ = 1;
    std::array<engine::Ref<RankDescInfo>, kPages> pages_;
    std::array<uint32_t, kPages> ownRanks_{};
    uint32_t shownRank_ = 0;
    /// The pages asked for whose lists have not come.
    AskedInTurn<int> asked_;
    /// The last list that came; each replaces the one before.
    std::unique_ptr<ActiveRankInfoResponse> lastReply_;
};

} // namespace quivane
