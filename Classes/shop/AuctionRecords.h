#pragma once

// The records of the auction house that other screens show: a listing and a purchase order.

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/AbstractMessage.h"

#include <string>

namespace quivane {

/// One auction listing. The market reads them one after another out of its list replies.
class AuctionItemInfoReponse : public Response {
public:
    AuctionItemInfoReponse();
    /// Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    UnitId listingId;
    engine::Ref<PropItemDisplay> item;
    uint32_t remainingTime = 0;
    std::string sellerName;
    uint32_t price = 0;
    uint8_t listValue = 0;
    bool secondCurrency = false; ///< Priced in the second currency.
    uint8_t refineLevel = 0;
    uint8_t marker = 0;
};

/// One purchase order.
struct OrderFormItem {
    /// Fills the row from the package's read position. Ask the package afterwards whether it was
    /// `truncated()`.
    void read(NetPackage& package);

    UnitId orderId;
    engine::Ref<PropItemDisplay> item;
    uint32_t remainingTime = 0;
    std::string publisherName;
    uint32_t secondValue = 0;
    uint32_t quantity = 0; ///< Still wanted.
    uint32_t unitPrice = 0;
    uint8_t firstFlag = 0;
    uint8_t orderValue = 0;
};

} // namespace quivane
