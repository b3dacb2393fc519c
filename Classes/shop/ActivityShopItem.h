#pragma once

// One entry of the activity shop: what it sells, for which currency, and how many may still be bought.

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace quivane {

class NetPackage;
class PropItemDisplay;

class ActivityShopItem : public engine::Object {
public:
    enum class Currency : uint8_t { Gold = 1, Diamonds = 2, Third = 3 };
    enum class Limit : uint8_t { None = 0, Daily = 1, Permanent = 2, ServerWide = 3 };

    explicit ActivityShopItem(bool = false) {}
    ~ActivityShopItem() override;

    /// The caller asks the package whether it was `truncated()`.
    void read(NetPackage& package);

    uint32_t goodsId = 0; ///< Sent when the entry is bought.
    uint8_t currency = 0; ///< A `Currency`.
    uint32_t price = 0;
    uint8_t limit = 0;    ///< A `Limit`.
    uint32_t detailA = 0; ///< Carried to the item detail.
    uint32_t detailB = 0;
    uint32_t left = 0; ///< Purchases left under the limit.
    bool buyable = false;
    uint32_t firstBound = 0;
    uint32_t secondBound = 0;
    engine::Ref<PropItemDisplay> item;
};

} // namespace quivane
