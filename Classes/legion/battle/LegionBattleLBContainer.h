#pragma once

// The guild battle's two rankings, of the fighters and of their guilds, behind two tabs. Each page is asked
// for the first time its tab is shown, and kept while the window is open; a ranking that was refused or came
// without rows is asked for again at the next showing. Open it with
// `openScreen(LegionBattleLBContainer::create())`.

#include "Classes/app/screen/Screen.h"
#include "Classes/instance/board/RankingRows.h"
#include "Classes/legion/battle/LegionBattleMessages.h"
#include "quivanelab/ui/UICompoment.h"

#include <array>

namespace quivane {

enum _LEGIONLBTYPE : int { kLegionLBPerson = 0, kLegionLBLegion = 1 };

/// One ranking: its rows and the line with the player's own rank. It has no size of its own.
class LegionBattleLeaderBoard : public qv::UICompoment {
public:
    /// Autoreleased; null for another kind, or without its layout.
    static LegionBattleLeaderBoard* create(_LEGIONLBTYPE kind);

    explicit LegionBattleLeaderBoard(_LEGIONLBTYPE kind) : qv::UICompoment(0, 0), kind_(kind) {}

    bool init() override;

    void GetPageNode(const std::vector<_LeginBattle>& rows, int32_t ownRank);
    void ShowRank(int32_t ownRank);
    /// Appends the row of one record, a copy of the template tagged `index`, at (x, y); `size` is the
    /// template's.
    LayoutView CreateLegionItem(int index, engine::Size size, float x, float y, const _LeginBattle* row,
                                bool own);
    /// The medal of a place's frame (20 to 22), or an empty 32 x 32 component for frame 0. Autoreleased.
    static ui::UIComponent* GetIcon(int frame) { return ranking::medal(frame); }

    _LEGIONLBTYPE kind() const { return kind_; }
    const RankingRows& rows() const { return rows_; }
    const OwnRankLine& line() const { return line_; }
    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }

private:
    _LEGIONLBTYPE kind_ = kLegionLBPerson;
    Layout layout_;
    RankingRows rows_;
    OwnRankLine line_;
};

class LegionBattleLBContainer : public Screen {
public:
    /// Autoreleased; null without its layout. It opens on the fighters' ranking.
    static LegionBattleLBContainer* create();

    bool init() override;

    /// Makes the page on first use, and asks for its rows while the window holds none.
    void InitPage(_LEGIONLBTYPE kind);
    /// Shows that page alone and selects its tab.
    void ShowPage(_LEGIONLBTYPE kind);
    void GetPersonLB();
    void GetLegionLB();

    /// Null until its tab was first shown.
    LegionBattleLeaderBoard* page(_LEGIONLBTYPE kind) const { return pages_[kind].get(); }

private:
    void HandleGetPerson(NetPackage& package);
    void HandleGetLegion(NetPackage& package);
    void applyRanking(_LEGIONLBTYPE kind, LegionBattleRankingResponse& reply, NetPackage& package);

    std::array<engine::Ref<LegionBattleLeaderBoard>, 2> pages_;
    /// The rows of each ranking's last good reply, and the player's rank on it.
    std::array<std::vector<_LeginBattle>, 2> rows_;
    std::array<int32_t, 2> ownRanks_{};
};

} // namespace quivane
