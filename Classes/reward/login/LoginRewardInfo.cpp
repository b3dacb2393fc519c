#include "Classes/reward/login/LoginRewardInfo.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

constexpr uint32_t kRewardBytes = 12;
constexpr uint32_t kLeastDayBytes = 9;

} // namespace

LoginRewadItem LoginRewadItem::read(NetPackage& package) {
    LoginRewadItem item;
    item.rewardId = package.popU32();
    item.count = package.popU16();
    item.iconId = package.popU32();
    item.quality = package.popU8();
    item.rewardKind = package.popU8();
    return item;
}

LoginItemInfo LoginItemInfo::read(NetPackage& package) {
    LoginItemInfo day;
    day.dayId = package.popU32();
    // A count that the rest of the body cannot hold marks the package at once, so the 16-bit counter always
    // reaches what is left: a package holds far fewer than 65536 rewards.
    const uint32_t count = package.checkCount(package.popU32(), kRewardBytes);
    for (uint16_t each = 0; each < count && !package.truncated(); ++each)
        day.rewards.push_back(LoginRewadItem::read(package));
    day.state = package.popU8();
    return day;
}

void LoginRewardInfoResponse::read(NetPackage& package) {
    days.clear();
    loginDays = package.popU32();
    const uint32_t count = package.checkCount(package.popU32(), kLeastDayBytes);
    for (uint32_t left = count; left > 0 && !package.truncated(); --left)
        days.push_back(LoginItemInfo::read(package));
    if (package.truncated())
        days.clear();
}

} // namespace quivane
