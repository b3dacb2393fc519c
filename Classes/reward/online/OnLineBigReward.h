#pragma once

// The on-line time gift: a row of steps, each with its reward item and caption, the current one counting
// down or ready to be claimed. The countdown itself lives in the HUD's notification column, which opens this
// screen with the gift's state and time left and pushes the ticking time into the open one.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/online/OnLineBigRewardResponse.h"
#include "engine/base/Ref.h"

namespace quivane {

class OnLineBigReward final : public Screen, public OpenInstance<OnLineBigReward> {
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
    /// The step's item cell in the canvas, which takes the item's template id as its tag and its kind.
    void fillRewardCanvas(size_t index, LayoutView view, const std::string& canvas);
    void claim();
    void showReward(Layout::Component& canvas);

    engine::Ref<LayoutView::Component> countdownSlot_;
    uint8_t giftState_;
    int32_t secondsLeft_;
    std::vector<_RewardItemInfo> steps_;
};

} // namespace quivane
