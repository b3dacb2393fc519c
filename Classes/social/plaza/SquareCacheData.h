#pragma once

// What the plaza keeps for the whole process: the configuration that the server sends (the own plaza id,
// the bounds of a plaza name and the option texts of the card's attributes), the criteria of the last
// successful search and the own profile. The configuration and the profile belong to the role in play and
// are dropped when the player leaves for the login screens, so the next role asks for its own; the criteria
// stay for the process. Nothing of it is written to disk.

#include "Classes/social/plaza/SquareRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quivane {

class NetPackage;

class SquareCacheData : public SquareRecord {
public:
    static SquareCacheData* getInstance();

    SquareCacheData() = default;
    SquareCacheData(SquareCacheData&&) = default;
    SquareCacheData& operator=(SquareCacheData&&) = default;
    virtual ~SquareCacheData() = default;

    /// Stores the body of the configuration reply `msg::SquareCacheDataRqReply` whole; a short one changes
    /// nothing. True when read.
    bool readConfiguration(NetPackage& package);

    /// Drops what belongs to the last role: the configuration (so the plaza asks the server again and learns
    /// the new role's own id) and the own profile. The criteria of the last successful search stay; the
    /// criteria dialog checks them against the options that come.
    void forgetRole();

    bool isRegistered() const { return id != 0; }
    bool dataCached() const { return !sexData.empty() && !ageData.empty() && !regionData.empty(); }

    virtual SquarePlayerInfo& getUserInfo() { return *userInfo; }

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

    virtual uint32_t getId() const { return id; }
    virtual void setId(uint32_t value) { id = value; }
    virtual uint8_t getNameLenMin() const { return nameLenMin; }
    virtual void setNameLenMin(uint8_t value) { nameLenMin = value; }
    virtual uint8_t getNameLenMax() const { return nameLenMax; }
    virtual void setNameLenMax(uint8_t value) { nameLenMax = value; }
    virtual const std::vector<std::string>& getSexData() const { return sexData; }
    virtual void setSexData(std::vector<std::string> value) { sexData = std::move(value); }
    virtual const std::vector<std::string>& getAgeData() const { return ageData; }
    virtual void setAgeData(std::vector<std::string> value) { ageData = std::move(value); }
    virtual const std::vector<std::string>& getRegionData() const { return regionData; }
    virtual void setRegionData(std::vector<std::string> value) { regionData = std::move(value); }
    virtual uint8_t getSex() const { return sex; }
    virtual void setSex(uint8_t value) { sex = value; }
    virtual uint8_t getAge() const { return age; }
    virtual void setAge(uint8_t value) { age = value; }
    virtual uint8_t getRegion() const { return region; }
    virtual void setRegion(uint8_t value) { region = value; }
    virtual uint8_t getPhoto() const { return photo; }
    virtual void setPhoto(uint8_t value) { photo = value; }
    virtual const std::string& getName() const { return name; }
    virtual void setName(std::string value) { name = std::move(value); }
    /// Replaces the own profile with a copy of `info`.
    virtual void setUserInfo(const SquarePlayerInfo& info) { *userInfo = info; }
};

} // namespace quivane
