#pragma once

// The first-recharge offer: what a first recharge earns while the offer runs, the time it still runs, and
// the way to the recharge screen. The HUD's first-recharge icon opens it, counts the time down for it, and
// closes it when the time is up.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/firstrecharge/FirstRechargeMessages.h"
#include "quivanelab/g2d/Color.h"

#include <memory>

namespace qv_uiedit {
class UELabel;
}

namespace quivane {

class FirstRecharge final : public Screen, public OpenInstance<FirstRecharge> {
public:
    /// Made when missing; the caller opens it.
    static FirstRecharge* getInstance();
    /// The screen, or null.
    static FirstRecharge* instance() { return openInstance(); }

    /// Shows the time left as the HUD's icon has it. Nothing without the screen.
    static void setShowLeftTime(const std::string& shown, const qv::Color& colour);
    /// The offer has run out.
    static void focusCloseUI();

    ~FirstRecharge() override;
    bool init() override;

    void reqInfo();
    // The offer's pictures and texts are the layout's: neither a new info nor a frame redraws anything.
    void refreshShowData() {}
    void animUpdate(float) {}
    /// The last info, or null.
    const FirstRechargeInfoRespone* info() const { return info_.get(); }

private:
    /// The editions whose layout has the reward in a frame of its own.
    static bool framedEdition();
    void showAction();
    void showActionX();
    void onInfo(NetPackage& package);
    void openRecharge();
    void showRewardDetail();

    /// The layout's label "2", or null.
    qv_uiedit::UELabel* timeLeft_ = nullptr;
    std::unique_ptr<FirstRechargeInfoRespone> info_;
};

} // namespace quivane
