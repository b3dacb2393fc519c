#pragma once

// The end of a battlefield match over the map: an animation of the outcome, then both sides' tables with the
// player's own row marked and the best player of the winning side, and the way out of the battlefield. The
// game menu keeps the one layer until the player leaves the battlefield's map, so that it outlives a
// rebuilt menu.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/RowList.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class BattlefieldResultResponse;
struct BattlefieldResultInfo;

class BattlefieldResult : public ui::UIComponent, public OpenInstance<BattlefieldResult, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "zhanchang/ui_zhanchang_jieshu.gui.xml";

    /// The layer, or null.
    static BattlefieldResult* getInstance() { return openInstance(); }
    /// Makes the layer when there is none, and gives it; null without its layout. The caller retains it.
    static BattlefieldResult* initBattlefieldResult();
    /// Drops the caller's reference and forgets the layer.
    static void releaseNode();
    /// Autoreleased; null without its layout.
    static BattlefieldResult* node();

    bool init() override;
    /// Replaces both tables, and plays the outcome's animation, at whose end the tables show.
    void initUI(const BattlefieldResultResponse& reply);

private:
    void onResult(NetPackage& package);
    void playOutcome(uint8_t outcome);
    void animFinishCall();
    void fillTable(RowList& table, const std::vector<BattlefieldResultInfo>& rows, bool firstIsBest);
    static void getPlayerListItem(LayoutView row, const BattlefieldResultInfo& info, bool best);
    void leave();

    Layout layout_;
    Replies replies_;
    RowList firstSide_;
    RowList secondSide_;
};

} // namespace quivane
