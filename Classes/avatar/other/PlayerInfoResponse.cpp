#include "Classes/avatar/other/PlayerInfoResponse.h"

#include "Classes/net/NetPackage.h"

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

// u32 role id, string name, u8 gender, u8 profession, u8 nation, u32 power, u32 (unshown), u32 mount,
// u16 count x (u16 slot, item record), u16 level, u32 achievement points, u8 closed.
bool PlayerInfoResponse::read(NetPackage& package) {
    PlayerInfoResponse read;
    read.roleId = package.popU32();
    read.name = package.popString();
    read.gender = package.popU8();
    read.profession = package.popU8();
    read.nation = package.popU8();
    read.power = package.popU32();
    read.unshown = package.popU32();
    read.mountId = package.popU32();
    read.items = readList<uint16_t>(package, readWornItem);
    // Items are counted by an 8-bit index: those beyond it are read past and not kept.
    if (read.items.size() > kMostItems)
        read.items.resize(kMostItems);
    read.level = package.popU16();
    read.achievements = package.popU32();
    read.closed = package.popU8() == 1;
    if (package.truncated())
        return false;
    *this = std::move(read);
    return true;
}

} // namespace quivane
