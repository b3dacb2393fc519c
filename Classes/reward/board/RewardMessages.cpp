/*
 * Unpacks the reward board's replies field by field in the order they arrive, and packs its
 * requests the same way. Each reply first passes `readRefusal`, which decides whether a body
 * follows; lists are then built by handing an entry's static `read` to `readList`.
 */
#include "Classes/reward/board/RewardMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

_PKReward _PKReward::read(NetPackage& package) {
    return {.pkTypeId = package.popU32(),
            .pictureId = package.popU32(),
            .canAwardNum = package.popU8(),
            .overNum = package.popU8(),
            .totalNum = package.popU8()};
}

_SUBReward _SUBReward::read(NetPackage& package) {
    // Initialisers in braces run from first to last, so the order here is the order on the wire;
    // moving a line shifts every later field.
    return {.subTypeId = package.popU32(),
            .itemId = package.popU32(),
            .iconId = package.popU32(),
            .quality = package.popU8(),
            .count = package.popU16(),
            .itemKind = package.popU8(),
            .title = package.popString(),
            .description = package.popString(),
            .progressNow = package.popU32(),
            .progressGoal = package.popU32(),
            .state = package.popU8(),
            .shownNumber = package.popU32()};
}

void SUBRewardRequest::write(NetPackage& package) const {
    package.pushDataToBody(typeId_);
}

void EntryRequest::write(NetPackage& package) const {
    package.pushDataToBody(pkTypeId_);
    package.pushDataToBody(subTypeId_);
}

void PKRewardResponse::read(NetPackage& package) {
    // On a refusal `categories` stays empty and `totalPoint` 0.
    if (!readRefusal(package))
        return;
    categories = readList<uint16_t>(package, _PKReward::read);
    totalPoint = package.popU32();
}

void SUBRewardResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    package.popU32();
    // The four bytes popped just before are not kept, but must be consumed or the three counts
    // would be read out of them.
    canAwardNum = package.popU8();
    overNum = package.popU8();
    totalNum = package.popU8();
    entries = readList<uint16_t>(package, _SUBReward::read);
}

void UpdateResResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    resTip = package.popString();
    resLv = int32_t(package.popU32());
}

} // namespace quivane
