#pragma once

// All that the client learns of one item's awakening in one reply: where the item stands, what its present
// awakening grants, and for each of the four directions whether it is refused, what it costs and what it
// would grant.

#include "Classes/item/WakeRecords.h"
#include "Classes/net/AbstractMessage.h"

#include <array>

namespace quivane {

struct WakeItemInfo {
    std::string name;
    uint16_t aux16 = 0; ///< Kept; nothing shows it.
    uint8_t aux8 = 0;   ///< Kept; nothing shows it.
    uint16_t plusLevel = 0;
    /// 0 before the first awakening, then 1 to 4; 5 lets any direction go on from the present state.
    uint8_t curDirection = 0;
    uint8_t wakeState = 0; ///< 0 to 4.
};

/// A material that a step costs.
struct WakingNeed {
    static WakingNeed read(NetPackage& package);

    uint32_t itemId = 0; ///< Its template.
    std::string name;
    uint16_t icon = 0;
    uint8_t quality = 0;
    // Four bytes each on the wire, of which the low two count.
    uint16_t have = 0;
    uint16_t need = 0;
};

class WakeMaterialsResponse : public Response {
public:
    static constexpr int kDirections = 4;

    WakeMaterialsResponse();

    /// The body of a reply that was not refused. Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    /// Direction 0 is the first awakening, which takes direction 1's entry; null for any other number.
    const std::string* refuseTextOf(int direction) const;
    const std::vector<WakingNeed>* needsOf(int direction) const;
    /// Of directions 1 to 4; null for any other number.
    const WakeBlock* directionBlock(int direction) const;
    /// 0 is `current`, 1 to 4 the directions; null for any other index.
    const WakeBlock* block(int index) const;

    WakeItemInfo itemInfo;
    WakeBlock current;
    std::array<std::string, kDirections> refuseTexts;
    std::array<std::vector<WakingNeed>, kDirections> needs; ///< Of directions 1 to 4.
    std::array<WakeBlock, kDirections> directions;
};

} // namespace quivane
