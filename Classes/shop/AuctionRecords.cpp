/*
 * Fills a listing and a purchase order from a package, one pop per field. The pops run in wire
 * order, so statement order and pop widths together are the format.
 */
#include "Classes/shop/AuctionRecords.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/market.h"

namespace quivane {

AuctionItemInfoReponse::AuctionItemInfoReponse() : Response(msg::OnSaleInfoReply) {}

void AuctionItemInfoReponse::read(NetPackage& package) {
    listingId = package.popUnitId();
    item = PropItemDisplay::readWithoutSlot(package);
    remainingTime = package.popU32();
    sellerName = package.popString();
    price = package.popU32();
    listValue = package.popU8();
    secondCurrency = package.popBool();
    refineLevel = package.popU8();
    marker = package.popU8();
}

// After the name come three 32-bit values and two bytes, where a listing has one 32-bit value and
// four single-byte pops.
void OrderFormItem::read(NetPackage& package) {
    orderId = package.popUnitId();
    item = PropItemDisplay::readWithoutSlot(package);
    remainingTime = package.popU32();
    publisherName = package.popString();
    secondValue = package.popU32();
    quantity = package.popU32();
    unitPrice = package.popU32();
    firstFlag = package.popU8();
    orderValue = package.popU8();
}

} // namespace quivane
