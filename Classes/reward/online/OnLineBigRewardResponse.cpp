/*
 * Turns the step list's reply into records by popping each field in wire order. A refused reply
 * ends after readRefusal and leaves steps and count as they were.
 */
#include "Classes/reward/online/OnLineBigRewardResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/reward.h"

namespace quivane {
namespace {

/// The fixed fields and the two empty strings.
constexpr uint32_t kLeastStepBytes = 19;

} // namespace

_RewardItemInfo _RewardItemInfo::read(NetPackage& package) {
    _RewardItemInfo step;
    step.templateId = package.popU32();
    step.iconId = package.popU32();
    step.quality = package.popU8();
    step.count = package.popI16();
    step.kind = package.popU8();
    step.name = package.popString();
    step.caption = package.popString();
    step.state = package.popU8();
    return step;
}

OnLineBigRewardResponse::OnLineBigRewardResponse(bool success)
    : RefusableResponse(msg::ReqOnLineRewardItemList, success) {}

void OnLineBigRewardResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    const uint16_t announced = package.popU16();
    // The announced number is first checked against 19 bytes a step: 13 for the fixed fields and 6
    // for two empty strings.
    steps = readElements(package, package.checkCount(announced, kLeastStepBytes), _RewardItemInfo::read);
    // Taken from the steps really read, not from the announced number.
    count = int32_t(steps.size());
}

} // namespace quivane
