/*
 * Reads and writes the recruit reward messages. A list answer first passes the refusal check, then
 * gives the player's code, level and count, followed by the rewards. A claim sends back just the
 * number of recruits its reward needs.
 */
#include "Classes/social/recruit/RecruitMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/recruit.h"

namespace quivane {
namespace {

// The fewest bytes one reward takes: its fixed fields and an empty name.
constexpr uint32_t kLeastRewardSize = 2 + 4 + 1 + 4 + 3 + 2 + 1;

// The fields must be popped in this order, which is their order in the package.
_RecruitReward readReward(NetPackage& package) {
    _RecruitReward reward;
    reward.neededNum = package.popU16();
    // The id takes four bytes in the package but only its low 16 bits are kept, so 65537 would
    // become 1.
    reward.iconId = static_cast<uint16_t>(package.popU32());
    reward.quality = package.popU8();
    reward.templateId = package.popU32();
    reward.itemName = package.popString();
    reward.itemCount = package.popU16();
    reward.state = package.popU8();
    return reward;
}

} // namespace

RecruitRequest::RecruitRequest() : Request(msg::Recruit) {}

RecruitResponse::RecruitResponse(bool success) : RefusableResponse(msg::RecruitReply, success) {}

void RecruitResponse::read(NetPackage& package) {
    // After a refusal the remaining fields keep their defaults and the reward list stays empty.
    if (!readRefusal(package))
        return;
    ownCode_ = package.popString();
    succLevel_ = package.popU16();
    currRecruitNum_ = package.popU16();
    rewards_ = readElements(package, package.popCount<uint16_t>(kLeastRewardSize), readReward);
    // Counts the rewards actually read, so it agrees with the list.
    itemNums_ = uint16_t(rewards_.size());
}

GetRecruitRewardRequset::GetRecruitRewardRequset() : Request(msg::GetRecruitReward) {}

void GetRecruitRewardRequset::write(NetPackage& package) const {
    package.pushDataToBody(needNum_);
}

GetRecruitRewardResponse::GetRecruitRewardResponse(bool success)
    : RefusableResponse(msg::GetRecruitRewardReply, success) {}

} // namespace quivane
