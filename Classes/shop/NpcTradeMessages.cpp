/*
 * Writes the bodies of three requests to an NPC: buy, sell one item, sell in bulk. Pushes follow
 * wire order, and the NPC's id leads each body.
 */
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

// Both lists start empty and the flag false; they are filled in before the request is written.
NpcQuickSaleRequest::NpcQuickSaleRequest(UnitIdRef npc) : Request(msg::NpcQuickSale), npcId(npc.value()) {}

// Each list is preceded by a one-byte count, sent even when zero: kinds {1, 3}, no grades and
// rubbish set give 2, 1, 3, 0, 1 after the id.
void NpcQuickSaleRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
    package.pushDataToBody(static_cast<uint8_t>(kinds.size()));
    for (uint8_t kind : kinds)
        package.pushDataToBody(kind);
    package.pushDataToBody(static_cast<uint8_t>(grades.size()));
    for (uint8_t grade : grades)
        package.pushDataToBody(grade);
    package.pushDataToBody(static_cast<uint8_t>(rubbish ? 1 : 0));
}

} // namespace quivane
