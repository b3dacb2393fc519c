#pragma once

// Another player as the server describes them for a look at their character: who they are, what they wear
// in each equipment and fashion slot, and the mount they ride.

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

class NetPackage;

class PlayerInfoResponse : public Response {
public:
    struct WornItem {
        uint16_t slot = 0; ///< 1 to 12 equipment, 13 to 20 fashion.
        engine::Ref<PropItemDisplay> item;
    };

    PlayerInfoResponse();
    /// A short body marks the package and changes nothing.
    void read(NetPackage& package) override;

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
