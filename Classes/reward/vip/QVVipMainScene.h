#pragma once

// The VIP screen. Its level page shows the player's VIP level, the recharge still needed for the next one,
// the privileges and gifts of the current level and, a level at a time, those of the others. Its tabs put the
// privilege panel or the monthly card panel in place of the level page; the gift bags open over it. The
// player's standing itself lives in `VipState`, whether the screen is open or not.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/ProgressBars.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/vip/VipMessages.h"
#include "Classes/reward/vip/VipState.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>
#include <optional>

namespace quivane {

class QVVipMainScene final : public Screen,
                             public VipState,
                             public ui::ActionListener,
                             public OpenInstance<QVVipMainScene> {
public:
    /// The tag of the level page among the screen's children.
    static constexpr int kLevelPageTag = 67;
    /// The gift slots of each half of the level page.
    static constexpr size_t kGiftSlots = 4;

    /// Made on the first call with `create`, which the caller then opens. Null when it is not there.
    static QVVipMainScene* getInstance(bool create);

    QVVipMainScene();

    bool init() override;
    /// Runs each frame from the start; the page has nothing to do in it.
    void update(float seconds) override;
    void setClosedEvent() override;
    /// The screen is on top again: it asks for its figures anew.
    void goBack(int backType, int backFlag) override;
    /// A box's "cancel" closes the screen; its "ok" leaves it open.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// Redraws the level page after the figures changed.
    void updateVipState();
    /// The level page's tabs, as the panels leave them when they hand back.
    void setButtonState();
    /// Shows the level page again, from a panel's "vip" tab.
    void showLevelPage();

    // The gift-bag panel tells which bag the player chose, and has that level's gifts marked.
    void setIndex(int index) { chosenGift_ = index; }
    void modifyItem();

    ui::UESurfaceNode* getEdit() const { return getSurface(); }

    /// The last level reply, or null.
    const QVVIPLevelResponse* levelReply() const { return levelReply_.get(); }
    bool hasClaimableBag() const { return hasClaimableBag_; }

private:
    void openPrivileges();
    void openMonthCards();
    void openGiftBags();
    void openRecharge();
    void closeAll();

    void onLevel(NetPackage& package);
    void onGiftBags(NetPackage& package);

    void drawAfterReceived();
    void showProcessSchedule();
    void writeHint(uint32_t diamonds, uint32_t nextDiamonds);
    /// `color` is not used: each line's markup gives its own.
    void drawScrollPanText(const char* pane, const std::vector<std::string>& lines, Rgb color, bool withKinds,
                           const std::vector<QVVIPLevelResponse::NextPrivilegeDetailed>& kinds);
    /// The highest level's words in the browsed pane's text block; `orMake` makes the block when it is
    /// missing.
    void showMaximumInBrowsedPane(bool orMake);
    void drawGifts(size_t firstSlot, const std::vector<QVVIPLevelResponse::VipGiftBagDetailed>& gifts);
    void showAllVipInfo();
    void showAllVipItem();
    void modifyTitle();
    void showNextVipInfo(int direction);
    void showLeftRightButton(int mode);
    void showGiftDetail(int slot);

    std::vector<QVVIPLevelResponse::NextPrivilegeDetailed> getVipDetailed(size_t index) const;
    std::vector<QVVIPLevelResponse::VipGiftBagDetailed> getVipItem(size_t index) const;
    size_t levelCount() const;

    std::unique_ptr<QVVIPLevelResponse> levelReply_;
    bool hasClaimableBag_ = false;
    std::optional<int> chosenGift_;
    ProgressBars bar_;
};

} // namespace quivane
