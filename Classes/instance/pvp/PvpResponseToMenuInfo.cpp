#include "Classes/instance/pvp/PvpResponseToMenuInfo.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/pvp.h"

namespace quivane {

PvpResponseToMenuInfo::PvpMenuInfo PvpResponseToMenuInfo::PvpMenuInfo::read(NetPackage& package) {
    PvpMenuInfo entry;
    entry.entryKind = package.popU8();
    entry.caption = package.popString();
    entry.maxTeamSize = package.popU8();
    entry.minLevel = package.popU16();
    entry.maxLevel = package.popU16();
    entry.iconId = package.popU8();
    return entry;
}

PvpResponseToMenuInfo::PvpResponseToMenuInfo() : Response(msg::PvpArenaMenuReply) {}

// Body: string talk, u8 count, the entries, u8 stat A, u8 stat B, u32 value.
void PvpResponseToMenuInfo::read(NetPackage& package) {
    std::string talk = package.popString();
    auto entries = readList<uint8_t>(package, PvpMenuInfo::read);
    const uint8_t a = package.popU8();
    const uint8_t b = package.popU8();
    const uint32_t value = package.popU32();
    if (package.truncated())
        return;
    npcTalk = std::move(talk);
    menuItems = std::move(entries);
    statA = a;
    statB = b;
    statValue = value;
}

} // namespace quivane
