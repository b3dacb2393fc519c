#pragma once

// The guild dungeon's ranking, as the server sent it: medals for the first three, the player's own row in
// its colour, and the player's own rank below.

#include "Classes/app/screen/Screen.h"
#include "Classes/instance/board/RankingRows.h"

namespace quivane {

class LegionUndercityRankResponse;

class LegionUndercityRankUI : public Screen {
public:
    static constexpr const char* kLayout = "paihangbang/ui_phb_juntuanzudui.gui.xml";

    /// Null when the layout is missing. Without a reply the layout shows unfilled.
    static LegionUndercityRankUI* node(engine::Ref<LegionUndercityRankResponse> reply);
    bool init(engine::Ref<LegionUndercityRankResponse> reply);
    void setClosedEvent() override { setClosed(); }

    /// The medal of ranks 1 to 3 is `getRankIcon(rank + 19)`.
    static ui::UIComponent* getRankIcon(int frame) { return ranking::medal(frame); }
    const RankingRows& rows() const { return rows_; }

private:
    void showRows();

    engine::Ref<LegionUndercityRankResponse> reply_;
    RankingRows rows_;
};

} // namespace quivane
