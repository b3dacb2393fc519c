#pragma once

// The leader boards: a frame of five tabs, each with its page of one board. A page is made on the first
// visit of its tab, and its board asked for once; a board that was refused or came without rows is asked
// for again at the next visit. The frame reads the replies and hands the rows to the pages, which draw them.
// The frame can ask for the pet-card board too, though nothing leads to it and nothing makes its page.
// Beside the tabs, "lizheng" opens the race to be first above the frame.
//
//     auto* boards = LeaderBoardContainer::create();
//     openScreenAbove(*this, boards);
//     if (boards) {
//         boards->InitPage(_LBTYPE::kLBPvpMatch);
//         boards->ShowPage(_LBTYPE::kLBPvpMatch);
//     }

#include "Classes/app/screen/Screen.h"
#include "Classes/instance/board/LeaderBoardMessages.h"

#include <array>
#include <memory>

namespace quivane {

class LBCapable;
class LBLegion;
class LBRiding;
class LBPetCard;
class LBBattle;
class LBPvpMatch;

/// The pages, by the numbers that the game's other screens and the server give them.
enum class _LBTYPE : int {
    kLBCapable = 1,  ///< power
    kLBLegion = 2,   ///< guilds
    kLBRiding = 3,   ///< mounts
    kLBPvpMatch = 5, ///< arena
    kLBBattle = 6,   ///< battle scores
};

class LeaderBoardContainer : public Screen {
public:
    /// Autoreleased; null without its layout. It starts on the page that the open activity hall chose (none
    /// where the choice names no board), else on the power board.
    static LeaderBoardContainer* create();

    bool init() override;

    /// Makes the page of that type on first use and asks for its board while it has none. A type without a
    /// page does nothing.
    void InitPage(_LBTYPE type);
    void InitPage(int type) { InitPage(_LBTYPE(type)); }
    /// Shows that page alone and selects its tab; a type without a page shows none.
    void ShowPage(_LBTYPE type);
    void ShowPage(int type) { ShowPage(_LBTYPE(type)); }
    void FirstPage(int type) { ShowPage(type); }
    /// Visits the page of the tab of that name; `component` is the tab that was touched, which it does not
    /// need.
    void ActivePage(const std::string& name, Layout::Component* component);

    // Each asks for one board.
    void GetCapable();
    void GetLegion();
    void GetRiding();
    void GetPVPMatch();
    void GetBattleScroe();
    void GetPetCard();

    LBCapable* capablePage() const { return capable_.get(); }
    LBLegion* legionPage() const { return legion_.get(); }
    LBRiding* ridingPage() const { return riding_.get(); }
    LBPvpMatch* pvpMatchPage() const { return pvpMatch_.get(); }
    LBBattle* battlePage() const { return battle_.get(); }
    /// The page on show, or null.
    engine::Node* shownPage() const;

private:
    void HandleGetCapable(NetPackage& package);
    void HandleGetLegion(NetPackage& package);
    void HandleGetRiding(NetPackage& package);
    void HandleGetPvpMatch(NetPackage& package);
    void HandleGetBattleScore(NetPackage& package);
    void HandleGetPetCardScore(NetPackage& package);
    template <typename Page> Page* pageOf(engine::Ref<Page>& page);
    std::array<engine::Node*, 6> pages() const;
    /// Unchecks every tab and hides every page.
    void hidePages();

    engine::Ref<LBCapable> capable_;
    engine::Ref<LBLegion> legion_;
    engine::Ref<LBRiding> riding_;
    engine::Ref<LBPvpMatch> pvpMatch_;
    engine::Ref<LBBattle> battle_;
    /// No tab leads to it, so it stays null.
    engine::Ref<LBPetCard> petCard_;
    /// Set by a reply with rows, cleared by one without.
    bool capableCame_ = false;
    bool legionCame_ = false;
    bool ridingCame_ = false;
    bool battleCame_ = false;
    /// The first arena board that came, rows or not.
    std::unique_ptr<PVPResponseToCharts> arenaBoard_;
};

} // namespace quivane
