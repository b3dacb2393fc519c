/*
 * Reads and writes the messages about the guild itself, field by field in wire order. Replies
 * derived from `LegionResponse` fill themselves in `readBody`, while those derived directly from
 * `Response` override `read`. Values stay in the message object for its receiver, except the count
 * of rewards that may be published: the replies about the player's own guild and a newly founded
 * one put it straight into `UserData`.
 */
#include "Classes/legion/LegionMessages.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

/// Of the player's position, the leader's.
constexpr uint8_t kLeader = 0;

/// Where a request once carried an NPC's id.
void pushZeroField(NetPackage& package) {
    package.pushUnitId(nullptr);
}

// Does nothing while there is no user data, so a reply can be read at that time too.
void setRewardPublishCount(uint8_t count) {
    if (UserData* user = MainController::userData.get())
        user->setlegionRewardCanPublishCount(count);
}

TE readListedLegion(NetPackage& package) {
    TE legion;
    legion.guildId = package.popUnitId();
    // The second name comes first here; `LLookResponse` reads the two in the opposite order.
    legion.secondName = package.popString();
    legion.name = package.popString();
    legion.level = package.popU8();
    legion.memberCount = package.popU16();
    legion.memberLimit = package.popU16();
    legion.requiredLevel = package.popU8();
    legion.secondRequirement = package.popI32();
    legion.joinState = package.popU8();
    return legion;
}

} // namespace

void GetLegionsResponse::read(NetPackage& package) {
    guildId = package.popUnitId();
    // Nothing follows a null id, so reading on would run past the body. Name, position and rights
    // are reset because the object may hold the values of an earlier read.
    if (guildId.isNull()) {
        guildName.clear();
        position = 255;
        rights = 255;
        return;
    }
    guildName = package.popString();
    position = package.popU8();
    // Two bytes on the wire, of which the low one is kept: 0x0104 becomes 4. Popping a single byte
    // would shift the publish count behind it.
    rights = uint8_t(package.popU16());
    const uint8_t publishCount = position == kLeader ? package.popU8() : 0;
    // Tested after the pop, so that a missing count byte is noticed and a count from a packet cut
    // short does not reach `UserData`.
    if (position == kLeader && !package.truncated())
        setRewardPublishCount(publishCount);
}

void LGetLegionUpdateResponse::read(NetPackage& package) {
    guildId = package.popUnitId();
    guildName = package.popString();
    position = package.popU8();
    rights = package.popU16();
    changeKind = package.popU8();
    // The byte is popped for position 0 only; otherwise the count keeps what it had, which is 0 in
    // a new object.
    if (position == kLeader)
        rewardPublishCount = package.popU8();
}

void LLegionUpdateResponse::readBody(NetPackage& package) {
    kind = package.popU8();
    value = package.popU32();
}

void LPreCreateResponse::readBody(NetPackage& package) {
    cost = package.popU32();
}

void LCreateRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
    package.pushString(guildName);
}

void LCreateResponse::readBody(NetPackage& package) {
    guildId = package.popUnitId();
    guildName = package.popString();
    position = package.popU8();
    rights = package.popU16();
    const uint8_t publishCount = package.popU8();
    if (!package.truncated())
        setRewardPublishCount(publishCount);
}

void LTableRequest::write(NetPackage& package) const {
    pushZeroField(package);
    package.pushDataToBody(page);
    package.pushDataToBody(pageSize);
}

void LTableResponse::readBody(NetPackage& package) {
    ownValue = package.popU32();
    pageCount = package.popU16();
    pageNumber = package.popU16();
    // The list is read with `uint8_t` here, where the member and applicant lists use `uint16_t`;
    // the two are not interchangeable.
    legions = readList<uint8_t>(package, readListedLegion);
}

void LJoinRequest::write(NetPackage& package) const {
    pushZeroField(package);
    package.pushUnitId(guildId);
}

void LLookRequest::write(NetPackage& package) const {
    pushZeroField(package);
    package.pushUnitId(guildId);
}

void LLookResponse::readBody(NetPackage& package) {
    legion.name = package.popString();
    legion.secondName = package.popString();
    legion.level = package.popU8();
    legion.memberCount = package.popU16();
    legion.memberLimit = package.popU16();
    legion.publicText = package.popString();
}

void LGetInfoResponse::read(NetPackage& package) {
    LegionResponse::read(package);
    // The flag follows a refusal's text, so the base class has to read first. Result 255 has no
    // such byte, and `showInBox` keeps its value. With result 3, a flag of 1 gives true, and 0 or
    // 2 gives false.
    if (!isSuccess() && result_ != kRefusalWithoutFlag)
        showInBox = package.popU8() == 1;
}

void LGetInfoResponse::readBody(NetPackage& package) {
    legion.guildId = package.popUnitId();
    legion.name = package.popString();
    legion.level = package.popU8();
    legion.position = package.popU8();
    legion.memberCount = package.popU16();
    legion.memberLimit = package.popU16();
    legion.announcement = package.popString();
    for (int32_t& figure : legion.figures)
        figure = package.popI32();
}

void LDeclarResponse::read(NetPackage& package) {
    declaration = package.popString();
    editable = package.popBool();
}

void LModifyDeclarRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
    package.pushString(declaration);
}

void LModifyDeclarResponse::read(NetPackage& package) {
    text = package.popString();
}

void LModifyAnnounRequest::write(NetPackage& package) const {
    package.pushString(announcement);
}

void LModifyAnnounResponse::readBody(NetPackage& package) {
    announcement = package.popString();
}

void LDisbandRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
    package.pushUnitId(guildId);
}

} // namespace quivane
