/*
 * Decodes the battlefield list reply in body order: the text, the entries through
 * BattlefieldInfo::read, then the two counts and the number.
 */
#include "Classes/instance/pvp/BattlefieldListResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/pvp.h"

namespace quivane {

BattlefieldInfo BattlefieldInfo::read(NetPackage& package) {
    // Braced initialisers run from left to right, so these pops follow the body; moving one would
    // give fields each other's bytes.
    return {.battlefieldId = package.popU8(),
            .name = package.popString(),
            .teamSizeLimit = package.popU8(),
            .minLevel = package.popU16(),
            .maxLevel = package.popU16(),
            .iconKind = package.popU8()};
}

BattlefieldListResponse::BattlefieldListResponse() : Response(msg::GetBattlefieldListReply) {}

void BattlefieldListResponse::read(NetPackage& package) {
    text = package.popString();
    battlefields = readList<uint8_t>(package, BattlefieldInfo::read);
    firstCount = package.popU8();
    secondCount = package.popU8();
    number = package.popU32();
}

} // namespace quivane
