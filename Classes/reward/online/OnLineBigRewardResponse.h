#pragma once

// The steps of the on-line time gift as the server lists them: a reward item and a caption each, and which
// step is the one being counted down.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

struct _RewardItemInfo {
    enum State : uint8_t {
        kUpcoming = 0,
        /// Shown in the screen's own components of its position, not in its slot.
        kOwnComponents = 1,
        kCurrent = 2,
    };

    /// u32 template id, u32 icon, u8 quality, i16 count, u8 kind, name, caption, u8 state.
    static _RewardItemInfo read(NetPackage& package);

    uint32_t templateId = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    int16_t count = 0;
    uint8_t kind = 0;
    std::string name;
    std::string caption;
    uint8_t state = kUpcoming;
};

/// The reply to the step list. Its own type is that of the request.
class OnLineBigRewardResponse : public RefusableResponse {
public:
    explicit OnLineBigRewardResponse(bool success);
    /// A u16 count and the steps; for a refused reply only the server's text.
    void read(NetPackage& package) override;

    int32_t count = 0;
    std::vector<_RewardItemInfo> steps;
};

} // namespace quivane
