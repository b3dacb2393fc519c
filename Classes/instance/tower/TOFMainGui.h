#pragma once

// The tower of fate: a horizontal pager with a page for each group of floors, the day's free entries, and
// the marks of the extra and the progress rewards. A touched floor opens its detail. It asks for the
// tower's state on opening and shows nothing until the answer comes; the reward screens reach the open one
// through `getInstance` to refresh its marks.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

#include <memory>

namespace quivane {

class TOFResponseToGlobalInfo;

class TOFMainGui final : public Screen, public OpenInstance<TOFMainGui> {
public:
    static constexpr char kLayout[] = "mingyunzhita/ui_mtzt.gui.xml";

    /// Autoreleased.
    static TOFMainGui* create();
    /// `sm_pInstance`: the open main screen, or null.
    static TOFMainGui* getInstance() { return openInstance(); }

    TOFMainGui();

    bool init() override;

    /// Shows which of "wlqjl" (a progress reward waits) and "ylqjl" (none) applies.
    void refreshState();
    /// Before the first answer it does nothing.
    void setVisibleRewardBtn(bool taken);
    void updateOtherRewardBtn();
    /// Arrows, group name and page dots for the page on show; also the pager's move-complete callback.
    virtual void updatePage(engine::Node* unused = nullptr);

    const TOFResponseToGlobalInfo* info() const { return info_.get(); }
    int currentPage() const { return currentPage_; }

private:
    void onGlobalInfo(NetPackage& package);
    void createGui();
    void fillData();
    void openFloor(Layout::Component& canvas);
    void goToPage(Layout::Component& dot);

    std::unique_ptr<TOFResponseToGlobalInfo> info_;
    int currentPage_ = 0;
};

} // namespace quivane
