#pragma once

// A choice of ways to recharge. Only its first, the recharge screen of the build, is open to the player.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class RechargeSelect : public Screen {
public:
    /// Opens the recharge screen in `manager`, or in a stack of its own. Autoreleased; null without its
    /// layout.
    static RechargeSelect* node(MenuManage* manager = nullptr);
    explicit RechargeSelect(MenuManage* manager);

    bool init() override;
    void update(float seconds) override;

private:
    void openRecharge();

    std::unique_ptr<MenuManage> ownScreens_;
    /// Its own chain, or the one that it was given, which may go first.
    std::weak_ptr<MenuManage> screens_;
};

} // namespace quivane
