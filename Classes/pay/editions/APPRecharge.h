#pragma once

// The recharge screen of the App Store and international editions. The player picks a product, the store
// completes the purchase and hands over a receipt, and the game server checks the receipt.

#include "Classes/app/screen/Screen.h"
#include "Classes/pay/RegionalAdapters.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

class APPRecharge : public Screen {
public:
    /// The open screen, or null.
    static inline APPRecharge* p_appRecharge = nullptr;

    /// Null for a code without a layout.
    static APPRecharge* node();
    static APPRecharge* getInstance() { return p_appRecharge; }
    /// Empty for a code without one.
    static std::string getXmlPath(int channelCode);
    /// What the store sells under a product button of that name in that edition, as "tolvar60_819".
    static std::string productId(const std::string& buttonName, int16_t channelCode);

    ~APPRecharge() override;
    bool init() override;

    /// Has the game server check a receipt for the product last chosen.
    void RechargeRequest(const std::string& receipt);
    /// Turns the touch of every child of the main root on or off: off while a purchase is under way.
    void setCurrEnable(bool enabled);
    int32_t amount() const { return amount_; }
    /// From a product's press on this screen until the store answers.
    bool purchasePending() const { return purchasePending_; }

    /// Lets the store tell of transactions that end while no screen is open.
    static void initObserver();
    static void setTransactionCallBackFun();
    static void initAddTransactionObserver();
    static void finishTransacQueue(const std::string& transactionId);
    static void releaseObj();

private:
    void onTapped(LayoutView::Component& component);
    void onChecked(NetPackage& package);

    /// Every screen built and not yet destroyed, the last built last. A box of the world may open one over
    /// another.
    static inline std::vector<APPRecharge*> built_;

    std::unique_ptr<Sdk_AppStore> store_ = std::make_unique<Sdk_AppStore>();
    int32_t amount_ = 0;
    int16_t channelCode_ = 0;
    bool purchasePending_ = false;
};

// The store's answers to a purchase.

/// The purchase went through; the receipt goes to the game server.
void TransactionCallBackFun(const char* receipt);
/// The store refused or limited the purchase.
void LimitCallBack();

} // namespace quivane
