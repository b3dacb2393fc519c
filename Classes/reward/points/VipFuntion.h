#pragma once

// The VIP's repairs from afar: the fee, and the repair itself, asked of the smith of the player's nation
// wherever the player stands.

namespace quivane {

class VipFuntion {
public:
    // Each also opens the network-wait indicator.
    static void requestRepair();
    static void sendRepair();
};

} // namespace quivane
