#pragma once

// What the server offers for fetching the packages that the start-up left out, and what the player may do
// about it now.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

struct SlicedDownItem {
    uint32_t itemId = 0; ///< The template, for the item's details.
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t kind = 0; ///< Of the reward, for the item's details.
    std::string name;

    static SlicedDownItem read(NetPackage& package);
};

class SlicedDownRewardDetail {
public:
    enum State : uint8_t { kMayDownload = 0, kMayClaim = 1 };

    /// Replaces what it held. A short body leaves it empty; `package.truncated()` tells.
    void read(NetPackage& package);
    void clearItems() { items_.clear(); }

    bool isDownloadAccess() const { return state_ == kMayDownload; }
    bool isClaimAccess() const { return state_ == kMayClaim; }
    const std::vector<SlicedDownItem>& items() const { return items_; }

private:
    /// Neither access until a reply has said otherwise.
    uint8_t state_ = 0xff;
    std::vector<SlicedDownItem> items_;
};

} // namespace quivane
