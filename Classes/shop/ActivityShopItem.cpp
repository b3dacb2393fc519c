/*
 * Reads one activity shop entry from a package, field by field in wire order.
 */
#include "Classes/shop/ActivityShopItem.h"

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"

namespace quivane {

ActivityShopItem::~ActivityShopItem() = default;

// The fixed fields take 31 bytes; the item follows them and has to be read last.
void ActivityShopItem::read(NetPackage& package) {
    goodsId = package.popU32();
    currency = package.popU8();
    price = package.popU32();
    limit = package.popU8();
    detailA = package.popU32();
    detailB = package.popU32();
    left = package.popU32();
    buyable = package.popU8() != 0;
    firstBound = package.popU32();
    secondBound = package.popU32();
    item = PropItemDisplay::readWithoutSlot(package);
}

} // namespace quivane
