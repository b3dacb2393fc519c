/*
 * Builds the chest and activity records straight from the package. C++ evaluates a braced
 * initializer from left to right, so the fields are popped as written; changing their order would
 * misread everything behind them.
 */
#include "Classes/reward/points/ActiveRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

// The head's two values are popped once by the caller; the chest itself takes 14 bytes, 4 + 1 + 4
// + 1 + 4.
ActiveReward ActiveReward::read(NetPackage& package, uint32_t totalPoints, uint8_t chestCount) {
    return {.totalPoints = totalPoints,
            .chestCount = chestCount,
            .needPoints = package.popU32(),
            .state = package.popU8(),
            .iconId = package.popU32(),
            .spare = package.popU8(),
            .rewardId = package.popU32()};
}

ActiveListInfo ActiveListInfo::read(NetPackage& package, uint32_t activityCount) {
    return {.activityCount = activityCount,
            .activityId = package.popU32(),
            .name = package.popString(),
            .limit = package.popU8(),
            .progress = package.popU8(),
            .points = package.popU32(),
            .state = package.popU8(),
            .iconId = package.popU32(),
            .quality = package.popU8(),
            .rewardItemId = package.popU32(),
            .count = package.popU8(),
            .levelOrSeconds = package.popU32()};
}

} // namespace quivane
