/*
 * Decodes one roulette reward; each pop consumes bytes, so their order is the message's format.
 */
#include "Classes/reward/roulette/RouletteInfo.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

RouletteInfo RouletteInfo::read(NetPackage& package) {
    RouletteInfo reward;
    reward.rewardId = package.popU32();
    reward.iconId = package.popU16();
    reward.quality = package.popU8();
    // A count of 300 becomes 44.
    reward.count = uint8_t(package.popU16());
    reward.name = package.popString();
    return reward;
}

} // namespace quivane
