#pragma once

// What the purchase-order board may be narrowed by, and its rates.

#include "Classes/shop/auction/AuctionReplies.h"

namespace quivane {

struct SupplySettings {
    /// Reads the body of a settings reply. Ask the package afterwards whether it was `truncated()`.
    static SupplySettings read(NetPackage& package);

    /// Of an order's total.
    uint8_t feePercent = 0;
    uint8_t mostOwnOrders = 0;
    /// Each with its grades, a number at the start of each name, and its types.
    std::vector<MarketSettings::Category> categories;

    /// 0 for a position past the end.
    uint8_t categoryId(size_t category) const;
    uint8_t typeId(size_t category, size_t type) const;
};

} // namespace quivane
