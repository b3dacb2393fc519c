#pragma once

// The kinds of NPC shop. Each takes its own currency, which decides the row of balances that the shop shows
// and the balance that it asks for on opening.

#include <cstdint>

namespace quivane {

enum class eNpcTradeType : int32_t {
    Ordinary = 0,
    Honour = 1,       ///< The battlefield's shop: honour medals and the battlefield score.
    Contribution = 2, ///< The guild's shop: the player's own contribution.
    Special = 3,      ///< A shop of one more currency, which only the server names.
    Coupon = 4,
    FromBag = 5, ///< Opened from the bag, with no NPC nearby; otherwise ordinary.
    Arena = 6,   ///< Arena medals and the arena score.
};

} // namespace quivane
