#pragma once

// The screen that holds the NPC shop panel when a shop is opened at an NPC. It keeps the goods that the NPC
// menu received for as long as the shop is open.

#include "Classes/app/MenuController.h"
#include "Classes/shop/npc/NpcTradeType.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class Npc;
class NpcPackResponse;
class NpcTradeUI;

class NpcTrade : public MenuController, public ui::ActionListener {
public:
    /// Null when the shop cannot be opened.
    static NpcTrade* node(Npc* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type);
    static NpcTrade* node(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type);

    NpcTrade();
    ~NpcTrade() override;

    bool init(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type);

    void setClosedEvent() override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void setNpc(Npc*) {}

    NpcTradeUI* getShop() const { return shop_; }

private:
    engine::Ref<NpcPackResponse> goods_;
    NpcTradeUI* shop_ = nullptr; ///< A child.
};

} // namespace quivane
