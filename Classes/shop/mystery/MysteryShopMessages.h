#pragma once

// The content of the mystery shop: its goods, which are bought once each, and when its set may be renewed.

#include "Classes/net/AbstractMessage.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <vector>

namespace quivane {

class PropItemDisplay;

/// One goods of the mystery shop.
struct MYSTERYSHOP_ITEM {
    enum Currency : uint8_t { kDiamonds = 0, kGold = 1 }; ///< Any other value is the third currency.

    static MYSTERYSHOP_ITEM read(NetPackage& package);

    uint8_t currency = kDiamonds;
    uint32_t price = 0;
    bool sold = false;
    engine::Ref<PropItemDisplay> item;
};

class MySteryShopResponse : public Response {
public:
    MySteryShopResponse();
    /// A short body leaves the goods empty; the caller asks the package whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint8_t freeRefreshes = 0;
    uint32_t secondsToFreeRefresh = 0; ///< 0 when it is ready.
    uint32_t refreshPrice = 0;
    std::vector<MYSTERYSHOP_ITEM> goods; ///< In slot order.
};

} // namespace quivane
