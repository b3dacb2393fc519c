#pragma once

// Another player as the server describes them for a look at their character: who they are, what they wear
// in each equipment and fashion slot, and the mount they ride.

#include "Classes/item/PropItemDisplay.h"

#include <string>
#include <vector>

namespace quivane {

class NetPackage;

class PlayerInfoResponse {
public:
    struct WornItem {
        uint16_t slot = 0; ///< 1 to 12 equipment, 13 to 20 fashion.
        engine::Ref<PropItemDisplay> item;
    };

    /// False, changing nothing, when the body is short.
    bool read(NetPackage& package);

    uint32_t roleId = 0;
    std::string name;
    uint8_t gender = 0;
    uint8_t profession = 0;
    uint8_t nation = 0;
    uint32_t power = 0;
    uint32_t unshown = 0;
    uint32_t mountId = 0;
    std::vector<WornItem> items;
    uint16_t level = 0;
    uint32_t achievements = 0;
    /// The player takes no social approaches.
    bool closed = false;
};

} // namespace quivane
