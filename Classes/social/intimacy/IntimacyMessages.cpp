/*
 * Writes and reads the bodies of the two intimacy exchanges: an item's key brings back its
 * details, and its use on a friend brings back a text. The order of the pushes and pops is the
 * order of the body.
 */
#include "Classes/social/intimacy/IntimacyMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/intimacy.h"

namespace quivane {

IntimacyRequest::IntimacyRequest(uint32_t itemKey) : Request(msg::Intimacy), itemKey(itemKey) {}

void IntimacyRequest::write(NetPackage& package) const {
    package.pushDataToBody(itemKey);
}

IntimacyResponse::IntimacyResponse() : Response(msg::IntimacyReply) {}

void IntimacyResponse::read(NetPackage& package) {
    // The numbers take 4 + 2 + 1 + 2 + 4 = 13 bytes, with the name between the first two.
    itemKey = package.popU32();
    itemName = package.popString();
    iconId = package.popU16();
    quality = package.popU8();
    itemCount = package.popU16();
    intimacyPerItem = package.popU32();
}

IntimacyUsedRequest::IntimacyUsedRequest(uint32_t itemKey, uint16_t count, uint32_t friendRoleId)
    : Request(msg::IntimacyUsed), itemKey(itemKey), count(count), friendRoleId(friendRoleId) {}

void IntimacyUsedRequest::write(NetPackage& package) const {
    package.pushDataToBody(itemKey);
    package.pushDataToBody(count);
    package.pushDataToBody(friendRoleId);
}

IntimacyUsedResponse::IntimacyUsedResponse() : Response(msg::IntimacyUsedReply) {}

void IntimacyUsedResponse::read(NetPackage& package) {
    message = package.popString();
}

} // namespace quivane
