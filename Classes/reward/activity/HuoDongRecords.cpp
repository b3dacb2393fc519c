#include "Classes/reward/activity/HuoDongRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

/// u32 action id, u32 icon id, u16 count, u8 quality.
_AWARD_ITEM readAwardItem(NetPackage& package) {
    _AWARD_ITEM item;
    item.actionId = package.popI32();
    item.iconId = package.popI32();
    item.count = package.popU16();
    item.quality = package.popU8();
    return item;
}

} // namespace

// u32 id, u16 icon, strings name, intro, tips and extra text, u8 kind, string time text, u8 spare,
// u8 max count, u8 count, u16 button picture, string reward text, u32 and u32 amounts, u8 item count and the
// items, u8 mark, u8 countdown state, u32 seconds left, u32 second time.
LIST_INFO LIST_INFO::read(NetPackage& package) {
    LIST_INFO entry;
    entry.id = package.popI32();
    entry.icon = package.popU16();
    entry.name = package.popString();
    entry.intro = package.popString();
    entry.tips = package.popString();
    entry.extraText = package.popString();
    entry.kind = package.popU8();
    entry.timeText = package.popString();
    entry.spare = package.popU8();
    entry.maxCount = package.popU8();
    entry.count = package.popU8();
    entry.buttonPicture = package.popU16();
    entry.rewardText = package.popString();
    entry.award.firstAmount = package.popI32();
    entry.award.secondAmount = package.popI32();
    entry.award.items = readList<uint8_t>(package, readAwardItem);
    entry.award.itemCount = uint8_t(entry.award.items.size());
    entry.mark = package.popU8();
    entry.countdownState = package.popU8();
    entry.secondsLeft = package.popI32();
    entry.secondTime = package.popI32();
    return entry;
}

} // namespace quivane
