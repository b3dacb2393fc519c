#pragma once

// How an item's detail pop-up reports to the screen that opened it, which must outlive the pop-up.

#include <cstdint>
#include <string>

namespace quivane {

class ItemDetailListener {
public:
    /// After each command of a link or a confirm box, and from some functions with values of their own.
    virtual void detailButtonClick(const std::string& command, int32_t value) = 0;

protected:
    ~ItemDetailListener() = default;
};

class ItemMarketListener {
public:
    /// 0 to sell the item, 1 to search for it, or the template id of a published order.
    virtual void setsupplyID(uint32_t value) = 0;

protected:
    ~ItemMarketListener() = default;
};

class CActivityShopListener {
public:
    /// `count` of the offer at position `index` have been bought.
    virtual void updataCoinAndDiamond(int32_t count, int32_t index) = 0;

protected:
    ~CActivityShopListener() = default;
};

} // namespace quivane
