#pragma once

// The battlefields that the player may queue for, with the line that the list screen shows above them.

#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

struct BattlefieldInfo {
    static BattlefieldInfo read(NetPackage& package);

    uint8_t battlefieldId = 0; ///< What the join request carries.
    std::string name;
    uint8_t teamSizeLimit = 0; ///< A leader may queue a team of at most this many.
    uint16_t minLevel = 0;     ///< The player's level must lie between the two, both included.
    uint16_t maxLevel = 0;
    uint8_t iconKind = 0;
};

class BattlefieldListResponse : public Response {
public:
    BattlefieldListResponse();
    void read(NetPackage& package) override;

    std::string text;
    std::vector<BattlefieldInfo> battlefields;
    // Shown only when the list is opened from the activity window.
    uint8_t firstCount = 0;
    uint8_t secondCount = 0;
    uint32_t number = 0;
};

} // namespace quivane
