#pragma once

// The players who asked to join the guild, as its leader and deputy see them on the member page: each with
// name, profession, level and whether online; one approval at a time, or all of them approved or refused at
// once. A handled row goes as soon as its request is sent. From here the joining requirements are set.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/legion/LegionRecords.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace quivane {

class LegionMembers;

class LegionCheck : public ui::UIComponent {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan7.gui.xml";

    static LegionCheck* node(LegionMembers* page);

    explicit LegionCheck(LegionMembers* page);

    bool init() override;
    /// Takes the handled rows out before each drawing.
    void visit() override;

    void CheckPage();
    void Approve(int row);
    void AllApprove();
    void AllRefuse();

    const std::vector<ME>& applications() const { return applications_; }

private:
    void HandleCheck(NetPackage& package);
    void HandleApprove(NetPackage& package);
    void HandleAllApproved(NetPackage& package);
    void HandleAllRefused(NetPackage& package);
    void removeHandledRows();

    Layout layout_;
    Replies replies_;
    Layout::Component* pane_ = nullptr;
    std::vector<ME> applications_;
    std::vector<engine::Ref<engine::Node>> rows_;
    std::vector<int> handledRows_;
    /// Kept, though nothing here needs it.
    engine::WeakRef<LegionMembers> page_; ///< The page that opened this; it may go first.
};

} // namespace quivane
