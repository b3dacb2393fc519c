#pragma once

// The activity shop's notice. The role is told as it enters that the shop is open only when the realm says
// so, and the HUD keeps its usual icons otherwise.

namespace sample {

struct ActivityShopNotice {
    static constexpr bool kPerRole = true;
    bool announced = false;
};

} // namespace sample
