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

OrderFormItem OrderFormItem::read(NetPackage& package) {
    OrderFormItem order;
    order.orderId = package.popUnitId();
    order.item = PropItemDisplay::readWithoutSlot(package);
    order.remainingTime = package.popU32();
    order.publisherName = package.popString();
    order.secondValue = package.popU32();
    order.quantity = package.popU32();
    order.unitPrice = package.popU32();
    order.firstFlag = package.popU8();
    order.orderValue = package.popU8();
    return order;
}

} // namespace quivane
