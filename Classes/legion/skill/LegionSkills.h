#pragma once

// The skills tab of the guild frame: four of the guild's figures and one list of the skills that the guild
// may research, then of those that a member may study. A row's button asks the server for the research or
// the study; after a success the list is asked for again and rebuilt where it stands.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "Classes/legion/LegionAffairsMessages.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace ui {
class UEPFileNode;
}

namespace quivane {

class LegionGetInfo;
class LegionNotifyCenter;

class LegionSkills : public ui::UIComponent, public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan12.gui.xml";

    /// The frame outlives the page, which it adds as its tab page.
    static LegionSkills* node(LegionGetInfo* frame, LegionNotifyCenter* centre);

    LegionSkills(LegionGetInfo* frame, LegionNotifyCenter* centre);
    ~LegionSkills() override;

    bool init() override;
    /// The page hears the guild's notifications and needs none of them.
    void onUIHandler(_LegionUIType, int) override {}

    void lookSkills();
    void researchSkill(int id);
    void studySkill(int id);

    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }
    size_t shownRows() const { return rows_.size(); }
    /// The research rows, then the study rows; the buildings on the manor page.
    LayoutView row(size_t index) const { return rows_.row(index); }

private:
    void HandleLookSkills(NetPackage& package);
    void researchSkillUpdate(NetPackage& package);
    void studySkillUpdate(NetPackage& package);
    /// The reply to a research or a study.
    template <class Reply> void skillWorkDone(NetPackage& package);
    void ShowPage();
    /// Each adds a row of the template's size, tagged `tag`, at the running offset, which it then passes.
    /// Null when the template cannot be copied.
    ui::UEPFileNode* CreateReseachItem(int tag, engine::Size templateSize, float& offset,
                                       const _ResSkillInfo& skill);
    ui::UEPFileNode* CreateStudyItem(int tag, engine::Size templateSize, float& offset,
                                     const _StuSkillInfo& skill);
    /// Places a row built from the template at the running offset and passes it.
    ui::UEPFileNode* addAt(Layout::Component* row, engine::Size templateSize, float& offset);
    void onResearchTap(size_t row);
    void onStudyTap(size_t row);

    Layout layout_;
    Replies replies_;
    engine::WeakRef<LegionGetInfo> frame_; ///< The frame that holds this page; it may go first.
    LegionNotifyCenter* centre_;
    std::array<uint32_t, 4> figures_{};
    std::vector<_ResSkillInfo> research_;
    std::vector<_StuSkillInfo> study_;
    RowList rows_;
};

} // namespace quivane
