#pragma once

// What the plaza keeps for the whole process: the configuration that the server sends (the own plaza id,
// the bounds of a plaza name and the option texts of the card's attributes), the criteria of the last
// successful search and the own profile. All of it belongs to the role in play and is dropped when the
// player leaves for the login screens, so the next role asks for its own. Nothing of it is written to disk.

#include "Classes/social/plaza/SquareRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

class SquareCacheData {
public:
    static SquareCacheData* getInstance();

    /// Stores the body of the configuration reply `msg::SquareCacheDataRqReply` whole; a short one changes
    /// nothing. True when read.
    bool readConfiguration(NetPackage& package);

    /// Drops everything the last role left: the configuration (so the plaza asks the server again and learns
    /// the new role's own id), the search criteria and the own profile.
    void forgetRole();

    bool isRegistered() const { return id != 0; }
    bool dataCached() const { return !sexData.empty() && !ageData.empty() && !regionData.empty(); }

    SquarePlayerInfo& getUserInfo() { return *userInfo; }

    uint32_t id = 0; ///< The own plaza id; 0 while the player has no profile.
    uint8_t nameLenMin = 2;
    uint8_t nameLenMax = 10;
    std::vector<std::string> sexData;
    std::vector<std::string> ageData;
    std::vector<std::string> regionData;

    // The criteria of the last successful search: option indexes, the photo toggle and a name.
    uint8_t sex = 0;
    uint8_t age = 0;
    uint8_t region = 0;
    uint8_t photo = 1;
    std::string name;

    std::unique_ptr<SquarePlayerInfo> userInfo = std::make_unique<SquarePlayerInfo>();
};

} // namespace quivane
