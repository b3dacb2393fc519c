#include "Classes/shop/NpcTradeMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/npctrade.h"

namespace quivane {

NpcBuyRequest::NpcBuyRequest(UnitIdRef npc, UnitIdRef goods, uint16_t count)
    : Request(msg::NpcBuy), npcId(npc.value()), goodsId(goods.value()), count(count) {}

void NpcBuyRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
    package.pushUnitId(goodsId);
    package.pushDataToBody(count);
}

NpcSaleRequest::NpcSaleRequest(UnitIdRef npc, UnitIdRef item, uint16_t count)
    : Request(msg::NpcSale), npcId(npc.value()), itemId(item.value()), count(count) {}

void NpcSaleRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
    package.pushUnitId(itemId);
    package.pushDataToBody(count);
}

} // namespace quivane
