/*
 * Keeps one static cache for the plaza, which readConfiguration() fills from locals only after the
 * whole reply has parsed and forgetRole() resets while carrying the search criteria over.
 */
#include "Classes/social/plaza/SquareCacheData.h"

#include "Classes/app/UserData.h"
#include "Classes/net/NetPackage.h"

namespace quivane {

SquareCacheData* SquareCacheData::getInstance() {
    static SquareCacheData cache;
    return &cache;
}

bool SquareCacheData::readConfiguration(NetPackage& package) {
    const uint32_t ownId = package.popU32();
    const uint8_t least = package.popU8();
    const uint8_t most = package.popU8();
    auto sexes = readList<uint8_t>(package, &NetPackage::popString);
    auto ages = readList<uint8_t>(package, &NetPackage::popString);
    auto regions = readList<uint8_t>(package, &NetPackage::popString);
    if (package.truncated())
        return false;
    setId(ownId);
    setNameLenMin(least);
    setNameLenMax(most);
    setSexData(std::move(sexes));
    setAgeData(std::move(ages));
    setRegionData(std::move(regions));
    userData().setSquareCacheFlag(1);
    return true;
}

// Moves a fresh object over this one, so a field added later is reset unless it is carried over
// here. userInfo is replaced too: a reference from getUserInfo() does not outlive this call.
void SquareCacheData::forgetRole() {
    SquareCacheData fresh;
    fresh.sex = sex;
    fresh.age = age;
    fresh.region = region;
    fresh.photo = photo;
    fresh.name = std::move(name);
    *this = std::move(fresh);
}

} // namespace quivane
