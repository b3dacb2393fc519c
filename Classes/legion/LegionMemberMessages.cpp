/*
 * Reads the member list, the applicants and an invitation passed on by the server, and writes the
 * page request, the invited player's name and the answer to an invitation. Members and applicants
 * share the record `ME` but not a wire layout, so each has its own reader.
 */
#include "Classes/legion/LegionMemberMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

constexpr uint32_t kAccepts = 0;
constexpr uint32_t kRefuses = 1;

ME readMember(NetPackage& package) {
    ME member;
    member.roleId = package.popI32();
    member.name = package.popString();
    member.profession = package.popU8();
    member.level = package.popU8();
    member.position = package.popU8();
    // These two bytes lie between the position and the online flag; leaving them out would shift
    // every later field.
    member.spare = package.popU16();
    member.online = package.popU8();
    member.firstFilterValue = package.popU32();
    member.secondFilterValue = package.popU32();
    member.hoursOffline = package.popI32();
    member.vipLevel = package.popU8();
    return member;
}

// The online flag follows the level directly here. The position, hours offline and VIP level are
// not read and keep the defaults of `ME`.
ME readApplicant(NetPackage& package) {
    ME applicant;
    applicant.roleId = package.popI32();
    applicant.name = package.popString();
    applicant.profession = package.popU8();
    applicant.level = package.popU8();
    applicant.online = package.popU8();
    return applicant;
}

} // namespace

void LMembersRequest::write(NetPackage& package) const {
    package.pushDataToBody(page);
    package.pushDataToBody(pageSize);
}

void LMembersResponse::readBody(NetPackage& package) {
    pageCount = package.popU16();
    pageNumber = package.popU16();
    memberTotal = package.popU16();
    membersOnline = package.popU16();
    members = readList<uint16_t>(package, readMember);
}

void LCheckResponse::readBody(NetPackage& package) {
    applicants = readList<uint16_t>(package, readApplicant);
}

void LInviteJoinRequest::write(NetPackage& package) const {
    package.pushString(roleName);
}

void LNotifyInviteResponse::readBody(NetPackage& package) {
    invite.guildId = package.popUnitId();
    invite.number = package.popU32();
    invite.text = package.popString();
    invite.seconds = package.popI32();
    invite.valid = 1;
}

// The id and the number go back as they came, followed by 0 for yes or 1 for no; the text and the
// seconds are not returned.
void LInviteJoinCallBackRequest::write(NetPackage& package) const {
    package.pushUnitId(invite.guildId);
    package.pushDataToBody(invite.number);
    package.pushDataToBody(accepted ? kAccepts : kRefuses);
}

} // namespace quivane
