/*
 * Holds the shop panel as its child and shares the goods with it. If init cannot make the panel it
 * fails too, so node never gives a screen without a shop.
 */
#include "Classes/shop/npc/NpcTrade.h"

#include "Classes/item/PackMessages.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {

NpcTrade* NpcTrade::node(Npc* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type) {
    // Null ends here because the id is read through the pointer; the other overload passes a null
    // id on to the panel.
    return npc ? node(npc->getUnitId(), goods, chain, type) : nullptr;
}

NpcTrade* NpcTrade::node(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type) {
    return engine::create<NpcTrade>(npc, goods, chain, type);
}

NpcTrade::NpcTrade() = default;

NpcTrade::~NpcTrade() {
    // The panel goes before the goods that it shows.
    removeAllChildren();
}

bool NpcTrade::init(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type) {
    // May be null: the panel then asks the server and keeps the answer itself, and this stays
    // null.
    goods_ = goods;
    shop_ = NpcTradeUI::getNpcTradeUI(npc, goods, chain, type);
    if (!shop_)
        return false;
    addChild(shop_);
    return true;
}

void NpcTrade::setClosedEvent() {
    setClosed();
}

void NpcTrade::itemAction(ui::UIComponent* source, ui::ActionEvent*) {
    // Of the widgets that fire actions, a container carries a name.
    const auto* component = dynamic_cast<ui::UIContainer*>(source);
    if (component && component->getName() == "close")
        setClosedEvent();
}

} // namespace quivane
