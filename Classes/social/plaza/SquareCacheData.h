#pragma once

// What the plaza keeps for the whole process: the configuration that the server sends (the own plaza id,
// the bounds of a plaza name and the option texts of the card's attributes), the criteria of the last
// successful search and the own profile. All of it belongs to the role in play and is dropped when the
// player leaves for the login screens, so the next role asks for its own. Nothing of it is written to disk.

#include "Classes/social/plaza/SquareRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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

    uint32_t getId() const { return id; }
    void setId(uint32_t value) { id = value; }
    uint8_t getNameLenMin() const { return nameLenMin; }
    void setNameLenMin(uint8_t value) { nameLenMin = value; }
    uint8_t getNameLenMax() const { return nameLenMax; }
    void setNameLenMax(uint8_t value) { nameLenMax = value; }
    const std::vector<std::string>& getSexData() const { return sexData; }
    void setSexData(std::vector<std::string> value) { sexData = std::move(value); }
    const std::vector<std::string>& getAgeData() const { return ageData; }
    void setAgeData(std::vector<std::string> value) { ageData = std::move(value); }
    const std::vector<std::string>& getRegionData() const { return regionData; }
    void setRegionData(std::vector<std::string> value) { regionData = std::move(value); }
    uint8_t getSex() const { return sex; }
    void setSex(uint8_t value) { sex = value; }
    uint8_t getAge() const { return age; }
    void setAge(uint8_t value) { age = value; }
    uint8_t getRegion() const { return region; }
    void setRegion(uint8_t value) { region = value; }
    uint8_t getPhoto() const { return photo; }
    void setPhoto(uint8_t value) { photo = value; }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    /// Replaces the own profile with a copy of `info`.
    void setUserInfo(const SquarePlayerInfo& info) { *userInfo = info; }
};

} // namespace quivane
