/*
 * Decodes the battlefield list reply in two stages: the whole body goes into locals, entry by
 * entry through BattlefieldInfo::read, and moves into the record only once the package has proved
 * long enough.
 */
#include "Classes/instance/battlefield/BattlefieldListResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/pvp.h"

namespace quivane {

// The pops follow the order of the fields in the body, so they can't be rearranged. A short entry
// goes unnoticed here; the caller checks truncated() after the last field.
BattlefieldInfo BattlefieldInfo::read(NetPackage& package) {
    BattlefieldInfo info;
    info.id = package.popU8();
    info.name = package.popString();
    info.teamSizeLimit = package.popU8();
    info.minLevel = package.popU16();
    info.maxLevel = package.popU16();
    info.iconKind = package.popU8();
    return info;
}

BattlefieldListResponse::BattlefieldListResponse() : Response(msg::GetBattlefieldListReply) {}

// Body: string text, u8 count, the battlefields, u8 first count, u8 second count, u32 number.
void BattlefieldListResponse::read(NetPackage& package) {
    std::string readText = package.popString();
    auto readBattlefields = readList<uint8_t>(package, BattlefieldInfo::read);
    const uint8_t first = package.popU8();
    const uint8_t second = package.popU8();
    const uint32_t readNumber = package.popU32();
    if (package.truncated())
        return;
    text = std::move(readText);
    battlefields = std::move(readBattlefields);
    firstCount = first;
    secondCount = second;
    number = readNumber;
}

} // namespace quivane
