#include "Classes/reward/monthcard/MonthCardInfo.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

MonthCardInfo MonthCardInfo::read(NetPackage& package) {
    // Only a byte of 1 holds or has claimed: the server may send other values for neither.
    return {.cardId = package.popU32(),
            .iconId = package.popU32(),
            .quality = package.popU8(),
            .owned = package.popU8() == 1,
            .remainSeconds = package.popI32(),
            .dailyAmount = package.popI32(),
            .claimedToday = package.popU8() == 1,
            .descriptions = readList<uint8_t>(package, &NetPackage::popString)};
}

} // namespace quivane
