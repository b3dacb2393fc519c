#pragma once

// What the item detail pop-up keeps of an offer of the activity shop.

#include "engine/base/Object.h"

#include <cstdint>

namespace quivane {

class tActivityShopIemDetail : public engine::Object {
public:
    enum Currency : uint8_t { kGold = 1, kDiamonds = 2, kThird = 3 };
    enum Limit : uint8_t { kUnlimited = 0, kDaily = 1, kPermanent = 2, kServerWide = 3 };

    bool isLimited() const { return limitType != kUnlimited; }

    uint32_t offerId = 0;
    uint8_t currency = 0;
    uint32_t unitPrice = 0;
    uint8_t limitType = kUnlimited;
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    uint32_t remaining = 0; ///< Purchases left under the limit.
    bool canBuy = true;
};

} // namespace quivane
