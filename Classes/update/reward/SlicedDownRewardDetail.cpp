#include "Classes/update/reward/SlicedDownRewardDetail.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

constexpr uint8_t kNoAccess = 0xff;

} // namespace

// u32 template, u32 icon, u8 quality, u16 count, u8 kind, string name
SlicedDownItem SlicedDownItem::read(NetPackage& package) {
    SlicedDownItem item;
    item.itemId = package.popU32();
    item.iconId = package.popU32();
    item.quality = package.popU8();
    item.count = package.popU16();
    item.kind = package.popU8();
    item.name = package.popString();
    return item;
}

// u8 state, u16 count, the items
void SlicedDownRewardDetail::read(NetPackage& package) {
    clearItems();
    state_ = kNoAccess;
    const uint8_t state = package.popU8();
    auto items = readList<uint16_t>(package, SlicedDownItem::read);
    if (package.truncated())
        return;
    state_ = state;
    items_ = std::move(items);
}

} // namespace quivane
