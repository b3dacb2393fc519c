#include "Classes/avatar/other/PlayerInfoResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/player.h"

namespace quivane {
namespace {

PlayerInfoResponse::WornItem readWornItem(NetPackage& package) {
    PlayerInfoResponse::WornItem worn;
    worn.slot = package.popU16();
    worn.item = PropItemDisplay::readWithoutSlot(package);
    return worn;
}

constexpr size_t kMostItems = 255;

} // namespace

PlayerInfoResponse::PlayerInfoResponse() : Response(msg::PlayerInfoReply) {}

// u32 role id, string name, u8 gender, u8 profession, u8 nation, u32 power, u32 (unshown), u32 mount,
// u16 count x (u16 slot, item record), u16 level, u32 achievement points, u8 closed.
void PlayerInfoResponse::read(NetPackage& package) {
    const uint32_t readRoleId = package.popU32();
    std::string readName = package.popString();
    const uint8_t readGender = package.popU8();
    const uint8_t readProfession = package.popU8();
    const uint8_t readNation = package.popU8();
    const uint32_t readPower = package.popU32();
    const uint32_t readUnshown = package.popU32();
    const uint32_t readMountId = package.popU32();
    std::vector<WornItem> readItems = readList<uint16_t>(package, readWornItem);
    // Items are counted by an 8-bit index: those beyond it are read past and not kept.
    if (readItems.size() > kMostItems)
        readItems.resize(kMostItems);
    const uint16_t readLevel = package.popU16();
    const uint32_t readAchievements = package.popU32();
    const bool readClosed = package.popU8() == 1;
    if (package.truncated())
        return;
    roleId = readRoleId;
    name = std::move(readName);
    gender = readGender;
    profession = readProfession;
    nation = readNation;
    power = readPower;
    unshown = readUnshown;
    mountId = readMountId;
    items = std::move(readItems);
    level = readLevel;
    achievements = readAchievements;
    closed = readClosed;
}

} // namespace quivane
