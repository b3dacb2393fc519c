#include "Classes/reward/activity/LimitAchieveRecords.h"

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/activity.h"

namespace quivane {
namespace {

/// A row's reward count is sent in four bytes, signed: none below 1, else only its low byte counts.
constexpr int64_t rewardCount(int32_t count) {
    return count < 1 ? 0 : count & 0xFF;
}

LimitAchieveList readEntry(NetPackage& package) {
    LimitAchieveList entry;
    entry.id = package.popI32();
    entry.name = package.popString();
    entry.icon = package.popU16();
    return entry;
}

/// u32 template id, u32 count, u32 icon, u32 quality, string name; each number kept at its own width.
engine::Ref<PropItemDisplay> readReward(NetPackage& package) {
    auto item = engine::makeRef<PropItemDisplay>(false);
    item->templateId = package.popU32();
    item->count = uint16_t(package.popU32());
    item->iconId = uint16_t(package.popU32());
    item->quality = uint8_t(package.popU32());
    item->name = package.popString();
    return item;
}

/// u8 state, string title, u32 seconds left, u32 id, u32 reward count and the rewards.
LimitActhieveItem readRow(NetPackage& package) {
    LimitActhieveItem row;
    row.state = package.popU8();
    row.title = package.popString();
    const int32_t seconds = package.popI32();
    row.secondsLeft = row.state == LimitActhieveItem::kRunning ? seconds : 0;
    row.id = package.popI32();
    row.rewards = readElements(package, rewardCount(package.popI32()), readReward);
    return row;
}

} // namespace

LimitAchieveListResponse::LimitAchieveListResponse() : Response(msg::GetLimitHuoDongListReply) {}

void LimitAchieveListResponse::read(NetPackage& package) {
    auto read = readElements(package, package.popI32(), readEntry);
    if (!package.truncated())
        entries = std::move(read);
}

LimitAchieveInfoResponse::LimitAchieveInfoResponse() : Response(msg::GetLimitHuoDongInfoReply) {}

void LimitAchieveInfoResponse::read(NetPackage& package) {
    // The row count is sent in four bytes, of which only the low byte is kept, whatever the others hold.
    auto read = readElements(package, uint8_t(package.popU32()), readRow);
    if (!package.truncated())
        rows = std::move(read);
}

} // namespace quivane
