#pragma once

// The list of battlefields that the player may queue for, with the text above it and, for the list opened
// from the activity hall, two counts and a number that the list screen shows.

#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

struct BattlefieldInfo {
    uint8_t id = 0; ///< What the join request carries.
    std::string name;
    uint8_t teamSizeLimit = 0;
    uint16_t minLevel = 0; ///< Both bounds included.
    uint16_t maxLevel = 0;
    uint8_t iconKind = 0;

    static BattlefieldInfo read(NetPackage& package);
};

class BattlefieldListResponse : public Response {
public:
    BattlefieldListResponse();

    /// Reads the body of a reply with result 0 or 2. A short body leaves the record as it was.
    void read(NetPackage& package) override;

    /// The screen that shows the list takes the records.
    std::vector<BattlefieldInfo> takeBattlefields() { return std::move(battlefields); }

    std::vector<BattlefieldInfo> battlefields;
    std::string text;
    uint8_t firstCount = 0;
    uint8_t secondCount = 0;
    uint32_t number = 0;
};

} // namespace quivane
