#include "Classes/pay/recharge/RechargeSelect.h"

#include "Classes/app/MenuManage.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "engine/base/Create.h"

namespace quivane {

RechargeSelect* RechargeSelect::node(MenuManage* manager) {
    return engine::create<RechargeSelect>(manager);
}

RechargeSelect::RechargeSelect(MenuManage* manager) : screens_(watchChain(manager)) {
    if (!manager) {
        ownScreens_ = std::make_unique<MenuManage>(this);
        screens_ = ownScreens_->watch();
        scheduleUpdate();
    }
}

bool RechargeSelect::init() {
    if (!openLayout("chongzhi/ui_chongzhi1.gui.xml"))
        return false;
    layout_.onTap("b1", {this, &RechargeSelect::openRecharge});
    // The other ways are not offered.
    layout_.onTap("b2", [] {});
    layout_.onTap("b3", [] {});
    return true;
}

void RechargeSelect::update(float seconds) {
    if (ownScreens_)
        ownScreens_->update(seconds);
}

void RechargeSelect::openRecharge() {
    MenuController* recharge = CardRecharge::node();
    MenuManage* screens = screens_.lock().get();
    // A build without a recharge screen opens nothing, and so hides nothing: hiding the top screen with
    // nothing to show over it would leave the player a stack whose top cannot be seen.
    if (!recharge || !screens)
        return;
    screens->setCurrentUnvisible(false);
    screens->setMenuController(recharge, false);
}

} // namespace quivane
