/*
 * Reads item records from a package and copies them. The two static readers differ just in the
 * flag they construct the record with, which read() then obeys, so the flag has to be right before
 * reading starts. A clone takes over the fields and shares the detail.
 */
#include "Classes/item/PropItemDisplay.h"

#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

engine::Ref<PropItemDisplay> readItem(NetPackage& package, bool withSlot) {
    auto item = engine::makeRef<PropItemDisplay>(withSlot);
    item->read(package);
    return item;
}

} // namespace

engine::Ref<PropItemDisplay> PropItemDisplay::readWithSlot(NetPackage& package) {
    return readItem(package, true);
}

engine::Ref<PropItemDisplay> PropItemDisplay::readWithoutSlot(NetPackage& package) {
    return readItem(package, false);
}

void PropItemDisplay::read(NetPackage& package) {
    // Reading a slot that was not sent, or leaving out one that was, would shift all the fields
    // after it.
    if (hasSlot)
        slot = package.popI16();
    templateId = package.popU32();
    unitId = package.popUnitId();
    count = package.popU16();
    name = package.popString();
    kind = package.pop<ItemKind>();
    subtype = package.popU8();
    quality = package.popU8();
    iconId = package.popU16();
    aux16a = package.popU16();
    appearanceId = package.popU16();
    aux32a = package.popU32();
    functionFlags = package.popU32();
    singleBuy = package.popU16();
    salePrice = package.popU32();
    refineLevel = package.popU16();
    // Exactly 1 means yes; a byte of 0 or 2 gives false.
    discardable = package.popU8() == 1;
}

engine::Ref<PropItemDisplay> PropItemDisplay::clone() const {
    auto copy = engine::makeRef<PropItemDisplay>(hasSlot);
    // The cast assigns the ItemFields part alone and leaves the copy's engine::Object base as
    // constructed.
    static_cast<ItemFields&>(*copy) = *this;
    copy->detailInfo_ = detailInfo_;
    return copy;
}

void PropItemDisplay::setDetailInfo(PropItemDetailInfoReponse* detail) {
    detailInfo_ = detail;
}

} // namespace quivane
