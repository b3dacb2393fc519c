#pragma once

// The recharge screen of the channels whose stores sell the game's currency as products. On Amazon a product
// button starts the store's purchase, and its receipt goes to the game server; on Wegame the game server
// first makes an order, which the channel's payment then carries.

#include "Classes/app/screen/Screen.h"
#include "Classes/pay/SdkBridges.h"

#include <cstdint>
#include <deque>
#include <optional>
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
    /// The product of the oldest order still unanswered, taken off the list; none when none waits.
    std::optional<std::string> takePendingProduct();

    struct PendingProduct {
        std::string product;
        /// The connection it was asked on: a connection that has closed answers none of its orders.
        uint32_t connection = 0;
    };
    /// The product of each Wegame order still unanswered, oldest first. The order reply names no product,
    /// and the server answers the orders in the order they were asked for, so each reply pays the product
    /// that its own order was for, even where a later touch has asked for another meanwhile.
    std::deque<PendingProduct> pendingProducts_;
};

} // namespace quivane
