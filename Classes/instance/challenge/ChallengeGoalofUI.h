#pragma once

// The challenge goals: the player's challenge missions, and for the one selected its description, four
// figures, whether it is done, and up to four reward items. It reads the missions when it opens and when a
// row is selected, and always opens on the first.

#include "Classes/app/screen/Screen.h"
#include "Classes/net/NetListeners.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <vector>

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class ChallengeGoalofUI : public Screen, public ui::ActionListener {
public:
    /// Null without its layout.
    static ChallengeGoalofUI* create();

    bool init() override;
    void itemAction(ui::UIComponent* component, ui::ActionEvent* event) override;

    /// The position of the mission shown, or -1 before any.
    int selected() const { return selected_; }
    /// The rows, the first being the layout's own.
    const std::vector<engine::Ref<engine::Node>>& rows() const { return rows_; }

private:
    void initDetail(size_t selected);
    void onRowTapped(Layout::Component& component);
    void selectedMission(size_t index);

    ui::UEPToggleButton* currentToggle = nullptr; ///< Of a row of this layout.
    std::vector<engine::Ref<engine::Node>> rows_;
    int selected_ = -1;
};

/// A layout of the challenge goals that shows and does nothing more: no touch reaches it.
class ChallengeShareofUI : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    /// Null without its layout.
    static ChallengeShareofUI* create();

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    /// Nothing reaches it: no surface has the screen as its listener.
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    using ui::UECompTouchListener::onTouchFromUEComp;
    /// It listens for no type; what reaches it anyway is only looked at.
    void onReceived(NetPackage& package) override;
    ui::UESurfaceNode* getSurface() const { return surface_.get(); }

private:
    engine::Ref<ui::UESurfaceNode> surface_;
};

} // namespace quivane
