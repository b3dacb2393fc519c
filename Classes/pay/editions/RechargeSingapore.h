#pragma once

// The South-East Asia edition's recharge screen. It pays three ways: by MOL card or wallet after the game
// server has made an order, through Google Play, whose result the game server checks, and by a store
// purchase, whose receipt the game server checks. At most one is open.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pay/RegionalAdapters.h"

#include <string>

namespace quivane {

class RechargeSingapore : public Screen, public InAppPurchaseListener {
public:
    /// The open screen, or null.
    static inline RechargeSingapore* pRechargeSingapore = nullptr;

    /// Null while one is open, and for a code without a layout.
    static RechargeSingapore* node();
    static RechargeSingapore* getInstance() { return pRechargeSingapore; }
    /// Empty for a code without one.
    static std::string getXML(int channelCode);
    /// The currency of a MOL payment; empty where MOL takes none.
    static std::string getLanguage();

    bool init() override;
    ~RechargeSingapore() override;

    void purchaseListener(const std::string& receipt, const std::string& extra) override;
    /// The price in dollars of the product last chosen; empty for one without a price.
    std::string getMoney() const;
    const std::string& orderId() const { return orderId_; }

private:
    void buyInStore(LayoutView::Component& button);
    void pay(LayoutView::Component& button);
    void onOrder(NetPackage& package);
    void onOrderRefused(NetPackage& package);
    /// The game server's verdict on a Google Play purchase is logged either way.
    void onChecked(NetPackage& package);

    std::string orderId_;
    std::string amount_;
    std::string payMethod_;
    std::string productId_;

    /// A MOL order that the server has yet to answer: how it is to be paid.
    struct PendingOrder {
        std::string payMethod;
        std::string amount;
    };
    /// The order reply names only the order, so each reply pays as its own request asked, even where a
    /// later touch has chosen another way or amount meanwhile.
    AskedInTurn<PendingOrder> pendingOrders_;
};

} // namespace quivane
