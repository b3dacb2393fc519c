/*
 * Reads the two reward lists of the offer, first then second, as they follow each other in the
 * answer.
 */
#include "Classes/reward/firstrecharge/FirstRechargeMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

auto FirstRechargeInfoRespone::FirstRechargeRewardItem::read(NetPackage& package) -> FirstRechargeRewardItem {
    // Nine bytes an item, 2 + 2 + 4 + 1, popped in the order written.
    return {.firstValue = package.popU16(),
            .secondValue = package.popU16(),
            .rewardId = package.popU32(),
            .lastValue = package.popU8()};
}

void FirstRechargeInfoRespone::read(NetPackage& package) {
    firstRewards = readList<uint8_t>(package, FirstRechargeRewardItem::read);
    // The list's length is read as one byte, so at most 255 items come and the cast loses nothing.
    firstCount = uint8_t(firstRewards.size());
    secondRewards = readList<uint8_t>(package, FirstRechargeRewardItem::read);
    secondCount = uint8_t(secondRewards.size());
}

} // namespace quivane
