/*
 * Reads the social list replies field by field into rows. The row readers pop in the order of the
 * body, so moving one line shifts every field after it. Both replies give a row count first, 16
 * bits wide for the friend list and blacklist and 32 bits for the enemy list.
 */
#include "Classes/social/friend/SocialListMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/community.h"

namespace quivane {
namespace {

ROLE_INFO readPlayerRow(NetPackage& package, bool withIntimacy) {
    ROLE_INFO row;
    row.roleId = package.popU32();
    row.nation = package.popU8();
    row.name = package.popString();
    row.online = package.popU8();
    row.profession = package.popU8();
    row.level = package.popU16();
    row.reservedText = package.popString();
    row.reservedByte = package.popU8();
    row.infoText = package.popString();
    row.offlineHours = package.popU32();
    row.vipLevel = package.popU8();
    // A blacklist row ends with the VIP level. Reading these 12 bytes (1 + 2 + 4 + 4 + 1) from it
    // would eat into the next row.
    if (withIntimacy) {
        row.intimacyShown = package.popU8();
        row.intimacyLevel = package.popU16();
        row.intimacy = package.popU32();
        row.intimacyNext = package.popU32();
        row.hallFlag = package.popU8();
    }
    return row;
}

ROLE_INFO readFoeRow(NetPackage& package) {
    ROLE_INFO row;
    row.roleId = package.popU32();
    row.profession = package.popU8();
    row.level = package.popU16();
    row.online = package.popU8();
    row.name = package.popString();
    row.infoText = package.popString();
    // Popped unsigned and turned signed, so 0xFFFFFFFF arrives as -1, a row without a time.
    row.foeSeconds = static_cast<int32_t>(package.popU32());
    return row;
}

} // namespace

PlayerListResponse::PlayerListResponse() : Response(msg::GetPlayerListReply) {}

void PlayerListResponse::read(NetPackage& package) {
    listKind = package.popU8();
    count = static_cast<int16_t>(package.popU16());
    const bool withIntimacy = listKind == kFriends;
    records = readElements(package, count,
                           [withIntimacy](NetPackage& rows) { return readPlayerRow(rows, withIntimacy); });
}

FoeListResponse::FoeListResponse() : Response(0) {}

void FoeListResponse::read(NetPackage& package) {
    records = readElements(package, static_cast<int32_t>(package.popU32()), readFoeRow);
}

} // namespace quivane
