#pragma once

// The list replies of the auction house and its settings, and the way its lists show time left.

#include "Classes/shop/AuctionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// A page of the orders the player published.
class MyPublishResponse : public Response {
public:
    MyPublishResponse();
    void read(NetPackage& package) override;

    uint32_t pageCount = 0;
    uint32_t pageIndex = 0; ///< From 0.
    std::vector<OrderFormItem> orders;
};

/// A page of the orders that others published and the player may supply. No pages means no orders.
class PublishedOrderResponse : public Response {
public:
    PublishedOrderResponse();
    void read(NetPackage& package) override;

    uint32_t pageCount = 0;
    uint32_t pageIndex = 0;
    std::vector<OrderFormItem> orders;
};

/// A page of the goods a purchase order can be published for.
class OrderListResponse : public Response {
public:
    OrderListResponse();
    void read(NetPackage& package) override;

    uint32_t pageCount = 0;
    uint32_t pageIndex = 0;
    std::vector<engine::Ref<PropItemDisplay>> goods;
};

/// What the market may be searched by, and its rates.
struct MarketSettings {
    struct Named {
        uint8_t id = 0;
        std::string name;
    };
    struct Category {
        uint8_t id = 0;
        std::string name;
        std::vector<std::string> levels; ///< Each a decimal number as text.
        std::vector<Named> types;
    };

    /// Reads the body of a settings reply. Ask the package afterwards whether it was `truncated()`.
    static MarketSettings read(NetPackage& package);
    /// A count, then the categories. The purchase-order board's settings end with them too.
    static std::vector<Category> readCategories(NetPackage& package);

    uint8_t listPercent = 0;
    uint8_t feePercent = 0;
    uint8_t listingLimit = 0; ///< The most listings a player may have.
    std::vector<Named> qualities;
    std::vector<Category> categories;
};

/// Time left on a listing or an order, given in minutes, as the auction lists show it: whole hours, or "<1"
/// below one.
std::string remainingTimeText(uint32_t minutes);

} // namespace quivane
