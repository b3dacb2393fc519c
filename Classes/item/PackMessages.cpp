/*
 * Reads and writes the bodies of the container messages. Fields are taken strictly in wire order,
 * and counted lists build their elements through the small readers at the top. A bag reply yields
 * a `Pack` only when slots are open and the body was complete.
 */
#include "Classes/item/PackMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/net/messages/shop.h"

namespace quivane {
namespace {

constexpr int16_t kStandInSize = 80;

// Slot, badge and flag come ahead of the record, so they are held until the record exists to take
// them.
engine::Ref<PropItemDisplay> readGoodsItem(NetPackage& package) {
    const uint8_t slot = package.popU8();
    const uint16_t badgeIconId = package.popU16();
    const bool flag = package.popU8() == 1;
    auto item = PropItemDisplay::readWithoutSlot(package);
    item->slot = slot;
    item->badgeIconId = badgeIconId;
    item->npcPackFlag = flag;
    return item;
}

engine::Ref<Pack> readGoodsPage(NetPackage& package) {
    auto pack = engine::makeRef<Pack>(0, Pack::Kind::Equipment);
    pack->setName(package.popString());
    pack->setPackId(package.popU32());
    pack->setPackSize(package.popU8());
    // One byte serves as both the page's size and its number of records. The new pack has no
    // listeners yet, so these additions are reported to nobody.
    for (const auto& item : readElements(package, pack->getPackSize(), readGoodsItem))
        pack->updateItem(Pack::Change::Add, item);
    return pack;
}

// A braced list is evaluated from left to right, so the order of the members here is the order on
// the wire.
SimpleItem_UnitId readSimpleItem(NetPackage& package) {
    return {.unitId = package.popUnitId(),
            .quality = package.popU8(),
            .count = package.popU16(),
            .iconId = package.popU16(),
            .slot = package.popI16()};
}

} // namespace

PacksackResponse::PacksackResponse(bool holdsContainer)
    : Response(msg::GetPacksackReply), fromWire(holdsContainer) {}

void PacksackResponse::read(NetPackage& package, Pack::Kind kind) {
    if (!fromWire) {
        text = package.popString();
        return;
    }
    capacity = package.popU16();
    openSize = package.popU16();
    itemCount = package.popU16();
    // With no open slot the records are not read, and `pack` stays null.
    if (openSize == 0)
        return;

    // The records are read before the container is made, so a body cut short leaves `pack` null
    // rather than half filled. The three numbers above are set by then all the same.
    const auto items = readElements(package, itemCount, PropItemDisplay::readWithSlot);
    if (package.truncated())
        return;
    pack = engine::makeRef<Pack>(static_cast<int16_t>(openSize), kind);
    for (const auto& item : items)
        pack->setItem(item->slot, item);
}

void PacksackResponse::readTest(Pack::Kind kind) {
    // A refusal has no container to stand in for.
    if (!fromWire)
        return;
    capacity = kStandInSize;
    openSize = kStandInSize;
    itemCount = 0;
    pack = engine::makeRef<Pack>(kStandInSize, kind);
}

NpcPackRequest::NpcPackRequest(UnitIdRef npc) : Request(msg::NpcPack), npcId(npc.value()) {}

void NpcPackRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
}

NpcPackResponse::NpcPackResponse() : Response(msg::NpcPackReply) {}

void NpcPackResponse::read(NetPackage& package) {
    packs = readList<uint8_t>(package, readGoodsPage);
}

void ItemListResponse::read(NetPackage& package) {
    items = readList<uint8_t>(package, readSimpleItem);
}

} // namespace quivane
