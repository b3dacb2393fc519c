#pragma once

// The missions tab of the guild frame: the guild's missions as rows, and beside them the detail of the one
// selected, which a `MissionDetail` fills, with its action button (accept, hand in, go, or publish as a guild
// reward) and its abandon button. The page asks for the list when it opens and whenever the detail passes
// on a change of the player's missions.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/quest/detail/MissionDetail.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>
#include <optional>

namespace qv_uiedit {
class UELabel;
}

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class LegionGetInfo;
class LegionNotifyCenter;
class TaskListNotifyMission;

class LegionMission : public ui::UIComponent,
                      public MissionDetailDataLisener,
                      public OpenInstance<LegionMission> {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan14.gui.xml";
    /// The detail frame moves this far to the left when the mission has no item rewards.
    static constexpr float kNoRewardsShift = 111;
    /// Lists of up to this many missions start at the top; longer ones keep their place.
    static constexpr size_t kRowsThatFit = 4;
    using Row = std::optional<size_t>;

    /// The frame outlives the page, which it adds as its tab page. The page hears no guild notifications.
    static LegionMission* node(LegionGetInfo* frame, LegionNotifyCenter* centre = nullptr);
    /// The open missions page, or null.
    static LegionMission* getInstance();

    explicit LegionMission(LegionGetInfo* frame);

    bool init() override;
    /// The number of guild rewards that may still be published. It lives in the player's record, where the
    /// callers store it; the page has nothing that shows it.
    void setLegionRewardCanPublishCount(uint8_t) {}

    void reqMissList();
    /// Empties a detail, its parts given as the detail fills them: the goal's text (when given), the two
    /// reward slots, the first amount's icon and text, the fourth's, and the story, whose children go.
    static void clearDetail(qv_uiedit::UELabel* goal, Layout::Component* reward1, Layout::Component* reward2,
                            Layout::Component* amount1Icon, qv_uiedit::UELabel* amount1,
                            Layout::Component* amount4Icon, qv_uiedit::UELabel* amount4,
                            Layout::Component* story);
    void onRecivedDetailData(MessageType type, uint16_t result, const Response* response) override;

    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }
    Row selectedRow() const { return selected_; }
    size_t rowCount() const { return missions_.size(); }
    LayoutView row(size_t index) const { return rows_.row(index); }

    /// Lays the rows out anew from the kept list; the selection keeps its place.
    void refreshList();
    /// Selects the row of that toggle and asks for the detail of the mission it carries; without a toggle the
    /// list is cleared.
    void changeSelectFocus(ui::UEPToggleButton* toggle);
    /// Takes the rows and the selection away, and hides the detail and its buttons.
    void clearRender();

private:
    void HandleMissionList(NetPackage& package);
    void makeLayoutCurrent() const;
    /// The toggle of the selected row, or null.
    ui::UEPToggleButton* selectedToggle() const;

    Layout layout_;
    Replies replies_;
    ConfirmBoxes boxes_;
    engine::WeakRef<LegionGetInfo> frame_; ///< The frame that holds this page; it may go first.
    /// Whether a list has come, granted or refused: `missions_` is the last one's.
    bool listCame_ = false;
    std::vector<engine::Ref<TaskListNotifyMission>> missions_;
    std::unique_ptr<MissionDetail> detail_;
    RowList rows_;
    Row selected_;
    float detailX_ = 0;
};

} // namespace quivane
