#pragma once

// The manor tab of the guild frame: three of the guild's figures and the buildings of its manor. A row's
// button asks for the building's upgrade; a success brings the number of guild rewards that may be
// published, which goes to the player's record and to the missions page, and the buildings are asked for
// again.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/legion/LegionAffairsMessages.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class LegionGetInfo;
class LegionNotifyCenter;

class LegionManor : public ui::UIComponent {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan12.gui.xml";

    /// The frame outlives the page, which it adds as its tab page. The page hears no guild notifications.
    static LegionManor* node(LegionGetInfo* frame, LegionNotifyCenter* centre = nullptr);

    explicit LegionManor(LegionGetInfo* frame);

    bool init() override;

    void LookManors();
    void UpdateManor(int id);

    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }
    size_t shownRows() const { return rows_.size(); }
    /// The buildings' rows, in the reply's order.
    LayoutView row(size_t index) const { return rows_.row(index); }

    void HandleLookManors(NetPackage& package);
    void HandlerUpdateManor(NetPackage& package);
    /// Shows the kept figures and lays the buildings' rows out anew, from the top.
    void ShowPage();
    /// Adds a building's row, tagged `tag`, at `offset`.
    LayoutView CreateLegionItem(int tag, engine::Size templateSize, float offset,
                                const _DemesneInfoStu& building);

private:
    void onUpgradeTap(size_t row);

    Layout layout_;
    Replies replies_;
    engine::WeakRef<LegionGetInfo> frame_; ///< The frame that holds this page; it may go first.
    std::array<uint32_t, 3> figures_{};
    std::vector<_DemesneInfoStu> buildings_;
    RowList rows_;
};

} // namespace quivane
