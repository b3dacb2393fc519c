/*
 * Decodes the mystery shop's content from a package; the pops run in wire order, so moving one
 * shifts the fields after it.
 */
#include "Classes/shop/mystery/MysteryShopMessages.h"

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/shop.h"

namespace quivane {

MYSTERYSHOP_ITEM MYSTERYSHOP_ITEM::read(NetPackage& package) {
    MYSTERYSHOP_ITEM goods;
    // Kept as the raw byte, so that a value beyond the two named currencies survives as the third.
    goods.currency = package.popU8();
    goods.price = package.popU32();
    goods.sold = package.popU8() != 0;
    goods.item = PropItemDisplay::readWithoutSlot(package);
    return goods;
}

MySteryShopResponse::MySteryShopResponse() : Response(msg::MysteryShopInfoReply) {}

void MySteryShopResponse::read(NetPackage& package) {
    freeRefreshes = package.popU8();
    secondsToFreeRefresh = package.popU32();
    refreshPrice = package.popU32();
    goods = readList<uint8_t>(package, MYSTERYSHOP_ITEM::read);
}

} // namespace quivane
