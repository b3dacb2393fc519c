#pragma once

// The on-line time gift: a row of steps, each with its reward item and caption, the current one counting
// down or ready to be claimed. The countdown itself lives in the HUD's notification column, which opens this
// screen with the gift's state and time left and pushes the ticking time into the open one.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/online/OnLineBigRewardResponse.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class ItemShow;

class OnLineBigReward final : public Screen, public ui::ActionListener, public OpenInstance<OnLineBigReward> {
public:
    enum GiftState : uint8_t {
        kCounting = 0,
        kClaimable = 1,
    };

    /// Autoreleased.
    static OnLineBigReward* node(uint8_t giftState, int secondsLeft);
    /// The open screen, or null.
    static OnLineBigReward* getInstance() { return openInstance(); }
    /// "01:02:05" from an hour on, "02:05" below.
    static std::string countdownText(int seconds);

    OnLineBigReward(uint8_t giftState, int secondsLeft);

    bool init() override;

    /// Kept for the next drawing of the steps.
    void setTime(int seconds) { secondsLeft_ = seconds; }
    /// Shows the time left on the step that counts down.
    void setShowTime2(const std::string& text);
    /// Makes the step that counted down claimable. The gift state stays.
    void setGetReward2();

    const std::vector<_RewardItemInfo>& steps() const { return steps_; }
    uint8_t giftState() const { return giftState_; }

private:
    void HandleLookOnLineReward(NetPackage& package);
    void HandleGetOnLineReward(NetPackage& package);
    void ShowItemList2();
    void showStepInSlot(size_t index, LayoutView slot);
    void showStepInOwnComponents(size_t index);
    ItemShow* itemCell(size_t index, engine::Size size);
    void claim();
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    engine::Ref<LayoutView::Component> countdownSlot_;
    uint8_t giftState_;
    int32_t secondsLeft_;
    std::vector<_RewardItemInfo> steps_;
};

} // namespace quivane
