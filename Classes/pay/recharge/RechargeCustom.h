#pragma once

// The recharge screen of the channels whose stores sell the game's currency as products. On Amazon a product
// button starts the store's purchase, and its receipt goes to the game server; on Wegame the game server
// first makes an order, which the channel's payment then carries.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pay/SdkBridges.h"

#include <string>

namespace quivane {

class RechargeCustom : public Screen, public Sdk2GameBridge_Recharge {
public:
    /// Product buttons are named with this at the start; their "userData" is the store's product id.
    static constexpr std::string_view kProductPrefix = "tolvar.recharge.item";

    /// Autoreleased; null for a build of another channel.
    static RechargeCustom* create();
    RechargeCustom();

    bool init() override;
    /// The layout of the build's channel; empty for another channel.
    static std::string getXmlPath();

    void rechargeFinishAmazonSdk(const std::string& purchaseToken, const std::string& userId) override;

private:
    void buy(Layout::Component& button);
    void onOrder(NetPackage& package);
    void onOrderRefused(NetPackage& package);
    /// The product of each Wegame order still unanswered. The order reply names no product, so each reply
    /// pays the product that its own order was for, even where a later touch has asked for another
    /// meanwhile.
    AskedInTurn<std::string> pendingProducts_;
};

} // namespace quivane
