#pragma once

// A page of offers of the coin exchange, where gold is sold for diamonds.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

#include <cstdint>
#include <vector>

namespace quivane {

/// One page of offers, the open ones or the player's own. Both lists read into this one type.
class ExchangeListResponse : public Response {
public:
    struct Offer {
        UnitId id;
        uint32_t gold = 0;     ///< What the offer sells.
        uint32_t diamonds = 0; ///< The price of the whole offer.
        uint32_t seconds = 0;
        uint8_t mark = 0; ///< Kept; nothing shows it.
    };

    ExchangeListResponse();
    /// Reads a list body from the read position. Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint32_t totalPages = 0;
    uint32_t page = 0; ///< From 0.
    std::vector<Offer> offers;
};

} // namespace quivane
