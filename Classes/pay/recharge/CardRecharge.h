#pragma once

// The default recharge screen. Its first three tabs list the denominations of the prepaid cards that the game
// server takes, and choosing one asks for the card; the other three pay a fixed or typed amount through
// Umpay, Alipay or MO9, for which the server makes an order that the payment class of the shell carries
// out. It also shows the player's way to the next VIP level.
//
// `node` is the one door to recharging: it opens the screen of the build's edition and channel.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pay/recharge/CardPane.h"
#include "Classes/pay/recharge/VipProgress.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class CardRecharge : public Screen, private qv::IMEListener {
public:
    // The tabs, by the index that is remembered.
    static constexpr uint8_t kUmpayTab = 3;
    static constexpr uint8_t kAlipayTab = 4;
    static constexpr uint8_t kMO9Tab = 5;
    static constexpr uint8_t kTabs = 6;
    /// Touches act from this frame on, so that the tap that opened the screen does not reach it.
    static constexpr int kFramesBeforeTouch = 10;

    /// The recharge screen of this build, autoreleased, for the caller to open; null where the edition has
    /// none. `manager` is given only to this, the default screen, as the stack of its card input.
    static MenuController* node(MenuManage* manager = nullptr);
    explicit CardRecharge(MenuManage* manager);
    ~CardRecharge() override;

    bool init() override;
    void update(float seconds) override;

    /// "b1", "b2", "b3", "b4", "b5", "b0"; empty for any other tab.
    static std::string getButtonNameByIndex(int tab);
    /// Digits only, from 1 to 1000.
    static bool checkInput(const std::string& amount);
    /// The label of that tab's toggle.
    std::string getChannelName(int tab) const;
    void setToggleButtonSelect(uint8_t tab);
    /// Shows the entries of that card type.
    void resetList(uint8_t list);

    /// Pays the amount on the selected payment tab.
    void paySDK(const std::string& amount);
    /// Each asks the game server for an order of that amount, which its reply hands to the payment class.
    void doAliPay(const std::string& amount);
    void doUmPay(const std::string& amount);
    void doMO9Pay(const std::string& amount);

    /// The tab used last, which the next recharge screen opens at: 0 until one was used.
    static void saveRechargeData(uint8_t tab);
    static int loadRechargeData();

    /// Draws the VIP figures again, after the server reported new ones.
    void updateVipInfo();
    /// Sizes the VIP bar and gives the hint to the next level. `next` is above 0.
    std::string updateVipExpBar(uint32_t current, uint32_t next, int level);

private:
    struct AmountInput {
        engine::Ref<qv::SimpleTextInput> field;
        const char* hint;
    };

    void onTapAfterStart(const std::string& name, Callback<> handler);
    void prepareInput(AmountInput& input, const char* name, const char* hint, int tag);
    void payTyped(const AmountInput& input);
    void payFixed(Layout::Component& button);
    void openCardInput(size_t index);
    void onCardList(NetPackage& package);
    /// With the card lists in, selects the tab used last.
    void initChannelList();
    /// After the request of an order: waits for its reply, and remembers the tab.
    void awaitOrder(MessageType reply, void (*answer)(NetPackage&));
    virtual void overTimeResult();
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;

    std::unique_ptr<MenuManage> ownScreens_;
    /// Its own chain, or the one that it was given, which may go first.
    std::weak_ptr<MenuManage> subScreens_;
    /// The frames since the last card recharge screen was made: one count serves them all.
    static inline int frames_ = 0;
    bool listReceived_ = false;
    uint8_t selectedTab_ = CardPane::kNone;
    CardPane cards_;
    VipProgress vip_;
    NetWait listWait_;
    AmountInput typed_{};
    AmountInput typedSecond_{};
};

/// Opens the build's recharge screen above the top of `stack`, or of the main stack; nothing where the
/// edition has none.
void openRecharge(MenuManage* stack = nullptr);

} // namespace quivane
